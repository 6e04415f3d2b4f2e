#pragma once

#include "ads/formats/RewardedVideoManger.h"
#include "framework/DevBehaviour.h"

namespace magpie {
namespace DevArchitecture {

enum class eVirtualCurrencyType { Silver, Gold };

/// Where silver and gold are stored, and what a new player starts with.
class VirtualCurrencyHandler : public DevBehaviour {
public:
    int initailSilverValue = 0;
    int initialGoldValue = 0;
    std::string silver = "Silver"; ///< A preference key.
    std::string gold = "Gold";     ///< A preference key.

    // The stored balances. Storing one saves the preferences.

    int PLAYER_CURRENT_SILVER() const;
    void PLAYER_CURRENT_SILVER(int balance);
    int PLAYER_CURRENT_GOLD() const;
    void PLAYER_CURRENT_GOLD(int balance);
};

} // namespace DevArchitecture

using DevArchitecture::eVirtualCurrencyType;
using DevArchitecture::VirtualCurrencyHandler;

/// The silver and gold of the heist game; one in each scene. Balances have no lower bound, so check before you
/// subtract. Every change is saved and announced by `OnCurrencyUpdate`.
class VirtualCurrencyManager : public VirtualCurrencyHandler, public RewardWallet {
public:
    inline static Ref<VirtualCurrencyManager> instance;

    int currentSilver = 0;
    int currentGold = 0;

    void AddSilverCurrency(int amount);
    void SubtractSilverCurrency(int amount) { AddSilverCurrency(-amount); }
    void SaveSilverCurrency();
    /// Reloads the stored balance.
    void SetSilverCurrency() { currentSilver = PLAYER_CURRENT_SILVER(); }

    void AddGoldCurrency(int amount);
    void SubtractGoldCurrency(int amount) { AddGoldCurrency(-amount); }
    void SaveGoldCurrency();
    /// Reloads the stored balance.
    void SetGoldCurrency() { currentGold = PLAYER_CURRENT_GOLD(); }

    void AddRewardSilver(int amount) override { AddSilverCurrency(amount); }
    void OnCreate() override;
};

/// Hears of every change of a balance while enabled. It shows nothing itself: a display overrides the hook.
class VirtualCurrencyLoader : public DevBehaviour {
public:
    eVirtualCurrencyType virtualCurrencyType = eVirtualCurrencyType::Silver;

    virtual void UpdateVirtualCurrency() {}

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows a balance in the `Text` of its object.
class VirtualCurrencyText : public VirtualCurrencyLoader {
public:
    void UpdateVirtualCurrency() override;
    void OnEnable() override;
};

} // namespace magpie
