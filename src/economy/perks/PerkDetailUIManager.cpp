/*
 * Fills the detail panel for one perk, compares its requirements with the player's levels and
 * points, and sells it. Loading sets one of two perk pointers, and later steps reach the perk
 * through Shown, which is null when neither is set. A check leaves behind a count and flags of
 * what is missing: BuyPerk refuses on the count, and PerkReward grants by the flags. The panel
 * listens for the reward only while it is enabled.
 */
#include "economy/perks/PerkDetailUIManager.h"

#include "economy/EconomyHooks.h"
#include "economy/Feedback.h"
#include "economy/experience/PerkPointsManager.h"
#include "economy/experience/XPManager.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {
namespace {

// SetLevel is handed the difference, not the target: a track at 2 raised to 5 passes 3. A track
// already at the level or above is left alone.
void RaiseTo(XPTrack& track, int level) {
    if (track.GetLevel() < level) track.SetLevel(level - track.GetLevel());
}

} // namespace

void PerkDetailUIManager::LoadLockPerkData(int perkID) {
    stealthPerk = nullptr;
    lockPerk = InventoryItemsManager::instance->GetLockPerk(perkID);
    if (lockPerk) Load(lockPerk->lockPickSkillValue);
}

void PerkDetailUIManager::LoadStealthPerk(int perkID) {
    // Shown and Skill prefer lockPerk, so a lock perk left here would hide the stealth perk being
    // loaded.
    lockPerk = nullptr;
    stealthPerk = InventoryItemsManager::instance->GetStealthPerk(perkID);
    if (stealthPerk) Load(stealthPerk->stealthSkillValue);
}

void PerkDetailUIManager::CheckRewardedVideo() {
    // Needs a fresh reqCount and a buy button already switched, which is why Load sets the button
    // before it checks.
    const bool offered = reqCount == 1 && RewardVideoLoaded() && buyButton->Owner().ActiveSelf();
    if (offered) DevGameConstants::REWARD_TYPE = eRewardType::OnPerkRequirement;
    SetShown(*videoButton, offered);
}

void PerkDetailUIManager::BuyPerk() {
    const Perk* perk = Shown();
    // The tutorial can press the button while it is hidden.
    if (!perk || InventoryItemsManager::instance->CheckPerkBuyStatus(perk->name)) return;
    CheckShown();
    if (reqCount > 0) return lockedPanel->SetActive(true);

    // Read now, because closing the panel runs OnDisable, which clears lockPerk.
    const bool leadsTutorialOn = lockPerk != nullptr;
    InventoryItemsManager::instance->BuyPerk(perk->name);
    PerkPointsManager::instance->ConsumePerkPoints(perk->requiredPerkPoints);
    Owner().SetActive(false);
    EventHandler::OnPerkBuy.Send();
    if (leadsTutorialOn)
        if (auto* tutorial = Object::FindComponent<IPerkTutorial>()) tutorial->PlayTrainSkillsStep();
}

void PerkDetailUIManager::PerkReward() {
    const Perk* perk = Shown();
    if (!perk) return;
    PerkPointsManager& points = *PerkPointsManager::instance;
    // Tops up just the shortfall: a perk of 5 points with 3 in hand adds 2. The max gives 0 if the
    // points have come in since the check.
    if (perkPoints) points.AddPerkPoint(std::max(perk->requiredPerkPoints - points.GetPerkPoints(), 0));
    if (lockpickLevel || stealthLevel) RaiseTo(Skill(), perk->requiredSkillLevel);
    if (playerLevel) RaiseTo(*XPManager::instance->playerXP, perk->requiredPlayerLevel);
    CheckShown();
}

void PerkDetailUIManager::SetVisibilityofStatusImages(bool status) {
    for (const auto& image : {perkSkillStatusImage, perkLevelStatusImage, perkPointsStatusUImage})
        SetShown(*image, status);
}

void PerkDetailUIManager::OnEnable() {
    SetVisibilityofStatusImages(false);
    EventHandler::OnPerkRequirementReward.AddListener(*this, &PerkDetailUIManager::PerkReward);
    reqCount = 0;
}

void PerkDetailUIManager::OnDisable() {
    lockPerk = nullptr;
    stealthPerk = nullptr;
    EventHandler::OnPerkRequirementReward.RemoveListener(*this, &PerkDetailUIManager::PerkReward);
}

const Perk* PerkDetailUIManager::Shown() const {
    if (lockPerk) return lockPerk;
    return stealthPerk;
}

// Answers with stealth when no perk is loaded, so callers first make sure that Shown is not null.
XPTrack& PerkDetailUIManager::Skill() const {
    if (lockPerk) return *XPManager::instance->lockPickXP;
    return *XPManager::instance->stealthXP;
}

void PerkDetailUIManager::Load(int skillValue) {
    const Perk& perk = *Shown();
    perkNameText->text = perk.name;
    perkDiscription->text = perk.description;
    perkSkillRequired->text = std::to_string(perk.requiredSkillLevel);
    playerLevelText->text = std::to_string(perk.requiredPlayerLevel);
    upgradeToLevelText->text = std::to_string(skillValue);
    perkPointsText->text = std::to_string(perk.requiredPerkPoints);

    const bool bought = InventoryItemsManager::instance->CheckPerkBuyStatus(perk.name);
    SetShown(*buyButton, !bought);
    SetShown(*videoButton, false);
    if (!bought) CheckShown();
}

void PerkDetailUIManager::CheckShown() { lockPerk ? CheckLockPickRequirements() : CheckStealthRequirements(); }

void PerkDetailUIManager::CheckRequirements(bool& skillMissing) {
    const Perk* perk = Shown();
    if (!perk) return;
    reqCount = 0;
    // skillMissing refers to one of these two flags, so both are cleared before it is assigned,
    // and the other skill's flag stays false.
    lockpickLevel = stealthLevel = false;
    skillMissing = Mark(*perkSkillStatusImage, Skill().GetLevel(), perk->requiredSkillLevel);
    playerLevel = Mark(*perkLevelStatusImage, XPManager::instance->GetPlayerLevel(), perk->requiredPlayerLevel);
    perkPoints = Mark(*perkPointsStatusUImage, PerkPointsManager::instance->GetPerkPoints(), perk->requiredPerkPoints);
    SetVisibilityofStatusImages(true);
    CheckRewardedVideo();
}

// Having exactly what is needed counts as met. Skill 2 of 3, level 4 of 4 and points 1 of 0 leave
// reqCount at 1, the one count at which the video can be offered.
bool PerkDetailUIManager::Mark(Image& status, int have, int need) {
    const bool missing = have < need;
    status.sprite = missing ? redImage : greenImage;
    reqCount += missing;
    return missing;
}

} // namespace magpie
