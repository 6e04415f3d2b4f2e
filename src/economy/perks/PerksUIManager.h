#pragma once

#include "economy/experience/ThiefGuildManager.h"
#include "engine/ui/Image.h"

#include <vector>

namespace magpie {

class Button;

/// The parts of the perk screen, which also shows the guild's figures.
class PerkUIHandler : public ThiefGuildManager {
public:
    Ref<Object> perkDetailPanel; ///< Carries the `PerkDetailUIManager`.
    Sprite lockedImage, unLockedImage;
    /// In the order of the perk lists. Each has an `Image` on its own object for the two sprites.
    std::vector<Ref<Button>> lockPerkButtons, stealthPerkButtons;
};

/// Shows which perks are bought, and opens their details.
class PerksUIManager : public PerkUIHandler {
public:
    void CheckLockedStateOfLockPerks();
    void CheckLockedStateOfStealthPerks();
    void OpenLockPerkDetailPanel(int perkID);
    void OpenStealthDetailPanel(int perkID);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Perks>
    void MarkBought(const Perks& perks, const std::vector<Ref<Button>>& buttons) const;
};

} // namespace magpie
