/*
 * Builds the balance pills and the experience bar for a screen's header row. A pill starts as a
 * CurrencyPill, and the component that shows the balance is added to the object of the text which
 * that call returns, so text and binding share one object.
 */
#include "content/economy/ScreenParts.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/experience/PerkPointsManager.h"
#include "economy/experience/XPSystem.h"

namespace magpie::screens {

using namespace ui;

void SilverPill(Object& row) { CurrencyPill(row, icons::kDollar, parts::kSilver).Owner().Add<VirtualCurrencyText>(); }

void GoldPill(Object& row) {
    Text& amount = CurrencyPill(row, icons::kGem, theme::kAction, Sized(150, 56));
    amount.Owner().Add<VirtualCurrencyText>().virtualCurrencyType = eVirtualCurrencyType::Gold;
}

void PerkPointPill(Object& row) {
    CurrencyPill(row, icons::kStar, parts::kPerkColor, Sized(130, 56)).Owner().Add<PerkPointLoader>();
}

coinmanager& CoinPill(Object& row) {
    Text& amount = CurrencyPill(row, icons::kCoins, theme::kAction);
    auto& wallet = amount.Owner().Add<coinmanager>();
    wallet.showcointext = amount;
    amount.Owner().Add<ShowCurrency>().coinsScript = wallet;
    return wallet;
}

void NamedCurrencyPill(Object& row, std::string currencyName) {
    // Settled before the name is moved into the binding below. Only "gems" gets the gem look; any
    // other name is drawn as cash.
    const bool gems = currencyName == "gems";
    Text& amount = CurrencyPill(row, gems ? icons::kGem : icons::kCash, gems ? theme::kInfo : theme::kSuccess);
    auto& binding = amount.Owner().Add<CurrencyText>();
    binding.currencyName = std::move(currencyName);
    binding.textContainer = amount;
}

void ExperienceBar(Object& parent, const Placement& at, std::string type) {
    Object& view = Group(parent, "Experience", at);
    auto& binder = view.Add<XpTextBinder>();
    binder.type = std::move(type);
    // The label stops 22 above the bottom and the bar is 20 high, which leaves a gap of 2. In a
    // view 58 high the text gets 36.
    binder.text = Label(view, "", Inset(0, 0, 0, 22), Align::Left);
    binder.bar = ProgressBar(view, BottomBand(0, 20), theme::kInfo).fill;
}

} // namespace magpie::screens
