/*
 * Keeps named whole-number balances in the preferences and tells bound components when one
 * changes. A write looks the currency up by name, stores the number and then sends its event; a
 * read goes back to the preferences, as no copy is held in memory. Bindings join a currency when
 * enabled and leave it when disabled.
 */
#include "economy/currency/CurrencyManager.h"

#include "engine/Core.h"
#include "engine/ui/Text.h"

namespace magpie {
namespace ZNGS {

int VirtualCurrency::value() const { return Prefs::GetInt(displayName); }

void VirtualCurrency::value(int amount) {
    Prefs::SetInt(displayName, amount);
    // Sent after the store, because a listener such as `CurrencyText` reads the amount back
    // through `value()`. Storing an equal amount is announced too.
    OnPropertyChanged("value");
}

bool VirtualCurrency::IsAvailable() const { return Prefs::Has(displayName); }

int CurrencyManager::GetValue(std::string_view name) {
    const VirtualCurrency* currency = Find(name);
    return currency ? currency->value() : 0;
}

void CurrencyManager::SetValue(std::string_view name, int value) {
    if (VirtualCurrency* currency = Find(name)) currency->value(value);
}

bool CurrencyManager::IsAvailable(std::string_view name) {
    const VirtualCurrency* currency = Find(name);
    return currency && currency->IsAvailable();
}

std::string CurrencyManager::GetCurrencyName(int id) const {
    // Ids are positions in the list of names: by default 0 finds "cash", 1 finds "gems" and 2
    // finds nothing.
    const auto currency = std::ranges::find(_virtualCurrencies, id, &VirtualCurrency::Id);
    return currency == _virtualCurrencies.end() ? std::string{} : currency->displayName;
}

void CurrencyManager::OnValueChangeRegister(std::string_view name, CurrencyBinding& handler) {
    VirtualCurrency* currency = Find(name);
    if (!currency) return;
    currency->PropertyChanged.AddListener(handler, &CurrencyBinding::ChangeEffect);
    handler.ChangeEffect(currency, {});
}

void CurrencyManager::OnValueChangeUnregister(std::string_view name, CurrencyBinding& handler) {
    if (VirtualCurrency* currency = Find(name))
        currency->PropertyChanged.RemoveListener(handler, &CurrencyBinding::ChangeEffect);
}

void CurrencyManager::OnCreate() {
    constexpr int kStartCash = 100;
    Singleton::OnCreate();
    // The size is read before the element is added, so ids count from 0. This loop must come
    // before the starting amounts, since `SetValue` ignores a name that is not in the list yet.
    for (const std::string& name : virtualCurrenciesNames)
        _virtualCurrencies.emplace_back(int(_virtualCurrencies.size()), name);
    // A stored "cash", even of 0, marks a player who has started before and keeps both balances as
    // they are.
    if (Prefs::Has("cash")) return;
    SetValue("cash", kStartCash);
    SetValue("gems", 0);
}

VirtualCurrency* CurrencyManager::Find(std::string_view name) {
    const auto currency = std::ranges::find(_virtualCurrencies, name, &VirtualCurrency::displayName);
    // The pointer leads into the deque itself, so a change through it reaches the real currency
    // and its listeners.
    return currency == _virtualCurrencies.end() ? nullptr : &*currency;
}

void CurrencyBinding::OnEnable() { CurrencyManager::Instance().OnValueChangeRegister(currencyName, *this); }

void CurrencyBinding::OnDisable() {
    // `Instance` would make a new manager while the game quits.
    if (CurrencyManager::instance) CurrencyManager::instance->OnValueChangeUnregister(currencyName, *this);
}

} // namespace ZNGS

void CurrencyText::ChangeEffect(const ZNGS::VirtualCurrency* sender, std::string_view /*propertyName*/) {
    textContainer->text = sender ? std::to_string(sender->value()) : "";
}

} // namespace magpie
