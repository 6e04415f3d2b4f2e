/*
 * Pays into and shows one shared coin balance, and limits the gift to one a calendar day. The
 * wallet functions work on the preference directly, while the component's `coins` is only the
 * figure shown last. Both claims run through `Claim`, which marks the day, pays, saves and then
 * updates the button and the dialog.
 */
#include "economy/currency/coinmanager.h"

#include "ads/startup/Tavrion.h"
#include "economy/Feedback.h"
#include "economy/currency/Money.h"
#include "economy/daily/DayMark.h"
#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace magpie {

int CoinWallet::Balance() { return Prefs::GetIntIn(kKey, -kMostMoney, kMostMoney, 0); }

int CoinWallet::Add(int amount) {
    // Does not save by itself; `TrySpend` and `Claim` do so after it.
    Prefs::SetInt(kKey, AddMoney(Balance(), amount));
    return Balance();
}

bool CoinWallet::TrySpend(int price) {
    // A price equal to the balance is accepted: 200 coins pay for 200 and leave 0.
    if (Balance() < price) return false;
    Add(-price);
    Prefs::Save();
    return true;
}

// Adding nothing creates the preference when it is missing.
void coinmanager::Showcoins() { Show(CoinWallet::Add(0)); }

bool coinmanager::GiftTakenToday() { return DayMark::IsToday(kGiftDayKey); }

void coinmanager::DoubleReward() {
    if (!Tavrion::Instance() || GiftTakenToday()) return OfferGift();
    const bool shown = ShowVideoIfReady([self = Ref{*this}] {
        // The video can outlast this component, so the reference is tested before the payment.
        if (self) self->Add_Double_coin();
    });
    if (!shown) video_not_available->SetActive(true);
}

void coinmanager::OnStart() {
    Show(Prefs::GetInt(CoinWallet::kKey, coins));
    OfferGift();
}

void coinmanager::Claim(int amount) {
    // A second tap, or a video that ends after the other claim, finds the day's gift gone.
    if (!GiftTakenToday()) {
        DayMark::SetToday(kGiftDayKey);
        Show(CoinWallet::Add(amount));
        Prefs::Save();
    }
    claim_Panel->SetActive(false);
    OfferGift();
}

void coinmanager::OfferGift() {
    if (giftButton) giftButton->interactable = !GiftTakenToday();
    if (claim_Panel && GiftTakenToday()) claim_Panel->SetActive(false);
}

void coinmanager::Show(int balance) {
    coins = balance;
    showcointext->text = std::to_string(coins);
}

} // namespace magpie
