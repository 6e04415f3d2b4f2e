#pragma once

#include "framework/events/EventListener.h"
#include "framework/singletons/Singleton.h"

#include <deque>

namespace magpie {

class Text;

namespace ZNGS {

class CurrencyBinding;

/// A named amount in the preferences that announces its changes.
class VirtualCurrency {
public:
    VirtualCurrency(int id, std::string name) : displayName(std::move(name)), _id(id) {}
    virtual ~VirtualCurrency() = default;

    std::string displayName; ///< Also its preference key.
    /// Sent with this currency and the name of the property that changed.
    EventListener<const VirtualCurrency*, std::string_view> PropertyChanged;

    int Id() const { return _id; }
    int value() const;
    void value(int amount);
    bool IsAvailable() const;

protected:
    virtual void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Send(this, propertyName); }

private:
    int _id;
};

/// The named currencies, "cash" and "gems" among them. An unknown name or id reads as 0 and ignores changes.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    std::vector<std::string> virtualCurrenciesNames{"cash", "gems"};

    int GetValue(std::string_view name);
    int GetValue(int id) { return GetValue(GetCurrencyName(id)); }
    void SetValue(std::string_view name, int value);
    void SetValue(int id, int value) { SetValue(GetCurrencyName(id), value); }
    void AddValue(std::string_view name, int amount) { SetValue(name, GetValue(name) + amount); }
    bool IsAvailable(std::string_view name);
    std::string GetCurrencyName(int id) const;
    /// Also calls the handler at once, so that it shows the present value.
    void OnValueChangeRegister(std::string_view name, CurrencyBinding& handler);
    void OnValueChangeUnregister(std::string_view name, CurrencyBinding& handler);

    void OnCreate() override;

private:
    VirtualCurrency* Find(std::string_view name);

    std::deque<VirtualCurrency> _virtualCurrencies;
};

/// Follows one named currency while enabled.
class CurrencyBinding : public Component {
public:
    std::string currencyName;

    virtual void ChangeEffect(const VirtualCurrency* sender, std::string_view propertyName) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ZNGS

/// Shows a named currency as a number.
class CurrencyText : public ZNGS::CurrencyBinding {
public:
    Ref<Text> textContainer;

    void ChangeEffect(const ZNGS::VirtualCurrency* sender, std::string_view propertyName) override;
};

} // namespace magpie
