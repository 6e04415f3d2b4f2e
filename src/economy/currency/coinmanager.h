#pragma once

#include "engine/core/Component.h"

namespace magpie {

class Button;
class Text;

/// The coins that the shops, the prison and the open world share. They live in one preference.
namespace CoinWallet {
inline constexpr const char* kKey = "CoinsValue";

int Balance();
/// Returns the new balance.
int Add(int amount);
/// Takes the price when the balance covers it, and saves it with whatever else this frame changes.
bool TrySpend(int price);
} // namespace CoinWallet

/// Shows the coin wallet, and pays the claims of its gift dialog: one gift a calendar day, by either claim.
class coinmanager : public Component {
public:
    static constexpr const char* kGiftDayKey = "CoinGiftDay";

    inline static Ref<coinmanager> ins;

    int coins = 0;
    Ref<Text> showcointext;
    Ref<Object> video_not_available;
    Ref<Object> claim_Panel;
    Ref<Button> giftButton; ///< Opens the gift dialog; greyed once today's gift is taken.

    static bool GiftTakenToday();

    void Showcoins();
    void Addcoin() { Claim(200); }
    /// Offers a video that pays `Add_Double_coin`.
    void DoubleReward();
    void Add_Double_coin() { Claim(400); }

    void OnCreate() override { ins = this; }
    void OnStart() override;

private:
    void Claim(int amount);
    void Show(int balance);
    void OfferGift();
};

/// Keeps a coin text up to date, whoever changes the wallet.
class ShowCurrency : public Component {
public:
    Ref<coinmanager> coinsScript;

    void OnUpdate() override { coinsScript->Showcoins(); }
};

} // namespace magpie
