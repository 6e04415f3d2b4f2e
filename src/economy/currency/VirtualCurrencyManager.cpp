/*
 * Holds the silver and gold balances in memory and copies each change to the preferences. An
 * addition is limited, stored, saved and then announced, so displays that read the manager's
 * fields on the event see the new number. The event carries no amount or currency type, so silver
 * and gold displays alike redraw on either change.
 */
#include "economy/currency/VirtualCurrencyManager.h"

#include "economy/currency/Money.h"
#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"

namespace magpie {

int VirtualCurrencyHandler::PLAYER_CURRENT_SILVER() const {
    return Prefs::GetIntIn(silver, -kMostMoney, kMostMoney, initailSilverValue);
}

void VirtualCurrencyHandler::PLAYER_CURRENT_SILVER(int balance) {
    Prefs::SetInt(silver, balance);
    Prefs::Save();
}

int VirtualCurrencyHandler::PLAYER_CURRENT_GOLD() const {
    return Prefs::GetIntIn(gold, -kMostMoney, kMostMoney, initialGoldValue);
}

void VirtualCurrencyHandler::PLAYER_CURRENT_GOLD(int balance) {
    Prefs::SetInt(gold, balance);
    Prefs::Save();
}

void VirtualCurrencyManager::AddSilverCurrency(int amount) {
    // The sum stops at the limit: 999,999,990 plus 50 gives 1,000,000,000. A subtraction arrives
    // here as a negative amount and may take the balance below zero.
    currentSilver = AddMoney(currentSilver, amount);
    SaveSilverCurrency();
}

void VirtualCurrencyManager::SaveSilverCurrency() {
    PLAYER_CURRENT_SILVER(currentSilver);
    EventHandler::OnCurrencyUpdate.Send();
}

void VirtualCurrencyManager::AddGoldCurrency(int amount) {
    currentGold = AddMoney(currentGold, amount);
    SaveGoldCurrency();
}

void VirtualCurrencyManager::SaveGoldCurrency() {
    PLAYER_CURRENT_GOLD(currentGold);
    EventHandler::OnCurrencyUpdate.Send();
}

void VirtualCurrencyManager::OnCreate() {
    // The manager created last takes over the shared reference, which displays use without a null
    // check.
    instance = this;
    SetSilverCurrency();
    SetGoldCurrency();
}

void VirtualCurrencyLoader::OnEnable() {
    EventHandler::OnCurrencyUpdate.AddListener(*this, &VirtualCurrencyLoader::UpdateVirtualCurrency);
}

void VirtualCurrencyLoader::OnDisable() {
    EventHandler::OnCurrencyUpdate.RemoveListener(*this, &VirtualCurrencyLoader::UpdateVirtualCurrency);
}

void VirtualCurrencyText::UpdateVirtualCurrency() {
    const VirtualCurrencyManager& purse = *VirtualCurrencyManager::instance;
    const bool silver = virtualCurrencyType == eVirtualCurrencyType::Silver;
    Owner().Require<Text>().text = std::to_string(silver ? purse.currentSilver : purse.currentGold);
}

void VirtualCurrencyText::OnEnable() {
    VirtualCurrencyLoader::OnEnable();
    // Subscribing sends nothing, so the present balance is drawn by hand. The manager must exist
    // by then.
    UpdateVirtualCurrency();
}

} // namespace magpie
