/*
 * Paints each perk button as bought or locked and opens the detail panel for a chosen perk. The
 * state is read from the inventory at creation and again on each OnPerkBuy received while enabled,
 * so the buttons keep no record of their own.
 */
#include "economy/perks/PerksUIManager.h"

#include "economy/EconomyHooks.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/perks/PerkDetailUIManager.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"

namespace magpie {

template <class Perks>
void PerksUIManager::MarkBought(const Perks& perks, const std::vector<Ref<Button>>& buttons) const {
    // Perk i belongs to button i. Surplus buttons are left as they are, while a perk without a
    // button makes at throw.
    for (std::size_t i = 0; i < perks.size(); ++i) {
        const bool bought = InventoryItemsManager::instance->CheckPerkBuyStatus(perks[i].name);
        buttons.at(i)->Owner().template Require<Image>().sprite = bought ? unLockedImage : lockedImage;
    }
}

void PerksUIManager::CheckLockedStateOfLockPerks() {
    MarkBought(InventoryItemsManager::instance->lockPickPerkAsset.lockPerks, lockPerkButtons);
}

void PerksUIManager::CheckLockedStateOfStealthPerks() {
    MarkBought(InventoryItemsManager::instance->stealthPerkAsset.stealthPerk, stealthPerkButtons);
}

void PerksUIManager::OpenLockPerkDetailPanel(int perkID) {
    // The panel is opened before it is loaded: its OnEnable zeroes the count of missing
    // requirements and hides the status images, which would undo an earlier load.
    perkDetailPanel->SetActive(true);
    perkDetailPanel->Require<PerkDetailUIManager>().LoadLockPerkData(perkID);
    if (auto* tutorial = Object::FindComponent<IPerkTutorial>()) tutorial->PlayUnlockPerkStep();
}

void PerksUIManager::OpenStealthDetailPanel(int perkID) {
    perkDetailPanel->SetActive(true);
    perkDetailPanel->Require<PerkDetailUIManager>().LoadStealthPerk(perkID);
}

void PerksUIManager::OnCreate() {
    CheckLockedStateOfLockPerks();
    CheckLockedStateOfStealthPerks();
}

void PerksUIManager::OnEnable() {
    PerkUIHandler::OnEnable();
    // The event does not say which perk was bought, so both lists are painted again.
    EventHandler::OnPerkBuy.AddListener(*this, &PerksUIManager::CheckLockedStateOfLockPerks);
    EventHandler::OnPerkBuy.AddListener(*this, &PerksUIManager::CheckLockedStateOfStealthPerks);
}

void PerksUIManager::OnDisable() {
    PerkUIHandler::OnDisable();
    EventHandler::OnPerkBuy.RemoveListener(*this, &PerksUIManager::CheckLockedStateOfLockPerks);
    EventHandler::OnPerkBuy.RemoveListener(*this, &PerksUIManager::CheckLockedStateOfStealthPerks);
}

} // namespace magpie
