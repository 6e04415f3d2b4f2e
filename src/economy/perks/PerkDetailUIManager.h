#pragma once

#include "economy/perks/Perk.h"
#include "engine/ui/Image.h"

namespace magpie {

class Button;
class Text;
class XPTrack;

/// The parts of a perk's detail panel.
class PerkDetailUIHandler : public DevBehaviour {
public:
    Ref<Object> lockedPanel; ///< Shown when a purchase is refused.
    // Each is set while that requirement is missing.
    bool perkPoints = false, playerLevel = false, stealthLevel = false, lockpickLevel = false;
    Ref<Text> perkNameText, perkDiscription, perkSkillRequired, playerLevelText, upgradeToLevelText, perkPointsText;
    Ref<Button> buyButton, closeButtun, videoButton;
    Ref<Image> perkSkillStatusImage, perkLevelStatusImage, perkPointsStatusUImage;
    Sprite greenImage, redImage;
};

/// Lists what a perk requires and sells it. When just one requirement is missing, a video can grant it.
class PerkDetailUIManager : public PerkDetailUIHandler {
public:
    // The perk on show: one of the two, or none while the panel is closed.
    const LockPerk* lockPerk = nullptr;
    const StealthPerk* stealthPerk = nullptr;
    int reqCount = 0; ///< Of missing requirements.

    void LoadLockPerkData(int perkID);
    void LoadStealthPerk(int perkID);
    void CheckLockPickRequirements() { CheckRequirements(lockpickLevel); }
    void CheckStealthRequirements() { CheckRequirements(stealthLevel); }
    void CheckRewardedVideo();
    void BuyPerk();
    /// Grants whatever is missing. Runs on `OnPerkRequirementReward`.
    void PerkReward();
    /// Kept without a caller: a trial of the perk reward, which no screen of this game offers.
    void TestPerkReward() { PerkReward(); }
    void SetVisibilityofStatusImages(bool status);

    void OnEnable() override;
    void OnDisable() override;

private:
    const Perk* Shown() const;
    XPTrack& Skill() const;
    void Load(int skillValue);
    void CheckShown();
    void CheckRequirements(bool& skillMissing);
    bool Mark(Image& status, int have, int need);
};

} // namespace magpie
