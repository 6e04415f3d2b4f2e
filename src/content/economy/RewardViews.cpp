/*
 * Builds the gifts and the energy display. The functions create the dialogs and buttons and store
 * them in the fields of the component that runs the rules: a wallet passed in by the caller, or a
 * daily reward or energy component made here. The dialogs start inactive. Only the energy pill
 * opens its own dialog; showing the others is left to their component or to the caller.
 */
#include "content/economy/ScreenParts.h"
#include "content/economy/Tuning.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

constexpr Placement kShared = Sized(0, theme::kTouchSize);

DialogParts DailyDialog(Object& holder) {
    return Notice(holder, "DailyRewardPanel", "Daily reward", "Welcome back! Today's gift opens one more level.",
                  icons::kCalendar);
}

} // namespace

Object& CoinGift(Object& parent, coinmanager& wallet) {
    // The amounts 200 and 400 are plain text here and on the buttons, not read from the wallet, so
    // they have to be kept in step with what it pays out.
    const DialogParts gift =
        Notice(parent, "ClaimPanel", "A gift from the guild",
               "One gift a day: take 200 coins, or watch a video and take twice as many.", icons::kGift);
    PrimaryButton(gift.buttons, "Addcoin", "Claim 200", kShared, icons::kCoins)
        .onClick.Add(wallet, &coinmanager::Addcoin);
    VideoButton(gift.buttons, "DoubleReward", "Claim 400", kShared).onClick.Add(wallet, &coinmanager::DoubleReward);
    // The click handlers above only call the wallet. It gets both panels, as nothing here hides
    // the gift or shows the notice.
    wallet.claim_Panel = gift.root;
    wallet.video_not_available = NoVideoNotice(parent).root;
    return gift.root;
}

Screen<DailyReward1t> DailyLevel(Object& parent) {
    // The component stands on an active group of its own with the dialog beneath it, so it can run
    // while the dialog is still hidden.
    auto& reward = Group(parent, "DailyReward").Add<DailyReward1t>();
    const DialogParts dialog = DailyDialog(reward.Owner());
    reward.DailyRwdPanel = dialog.root;
    Button& claim = PrimaryButton(dialog.buttons, "ClaimDailyReward", "Claim", kShared, icons::kGift);
    claim.onClick.Add(reward, &DailyReward1t::ClaimDailyReward);
    return {reward, claim};
}

Screen<DailyRewardNew> DailyTemplateLevel(Object& parent) {
    auto& reward = Group(parent, "DailyReward").Add<DailyRewardNew>();
    const DialogParts dialog = DailyDialog(reward.Owner());
    reward.DailyRewardPanel = dialog.root;
    Button& claim = PrimaryButton(dialog.buttons, "DailyRewardClaim", "Claim", kShared, icons::kGift);
    claim.onClick.Add(reward, &DailyRewardNew::DailyRewardClaim);
    // Claiming also hides the dialog through this second handler, which DailyLevel does not add.
    claim.onClick.Add(dialog.root, &Object::SetActive, false);
    return {reward, claim};
}

EnergyHandler& Energy(Object& row, Object& parent) {
    // The handler lives on an object of its own, outside `row` and `parent`, so hiding either of
    // them does not switch it off.
    auto& energy = Object::Create("Energy").Add<EnergyHandler>();
    const Json settings = tuning::Progression()["energy"];
    // Energy starts full at the configured maximum; both fields take the same value.
    energy.currentEnergy = energy.maxEnergy = settings["max"].Int();
    energy.energyRefillTime = settings["refillMinutes"].Int();
    energy.uncompletedEnergyValue = settings["uncompletedLevel"].Int();
    energy.completedEnergyValue = settings["completedLevel"].Int();
    energy.perSellEnergyPrice = settings["pointPrice"].Int();

    Object& pill = Group(row, "OpenEnergyPanel", Sized(170, theme::kTouchSize));
    // Both pills share one group and size. The handler gets the parent of each text as a panel, so
    // it can show the points and the waiting time separately.
    energy.energyText = CurrencyPill(pill, icons::kEnergy, theme::kSuccess, Sized(170, 56));
    energy.recoveryTimeText = CurrencyPill(pill, icons::kClock, theme::kSuccess, Sized(170, 56));
    energy.energyValuePanel = energy.energyText->Owner().Parent();
    energy.energyTimePanel = energy.recoveryTimeText->Owner().Parent();

    const DialogParts dialog = Dialog(parent, "EnergyPanel", "Energy", {560, 500});
    dialog.root.SetActive(false);
    Clickable(pill).onClick.Add(dialog.root, &Object::SetActive, true);
    AddDismiss(dialog, "CloseEnergyPanel");
    Object& list = Column(dialog.body, Fill(), 0);
    const auto fact = [&](const char* caption) -> Text& { return Fact(list, caption, Sized(0, 0)); };
    energy.energyPanelCurrentEnergyText = fact("Energy now");
    energy.energyPanelRemainingEnergyText = fact("Missing");
    energy.energyPanelRecoveryTimeText = fact("Next point in");
    energy.energyPanelPlayableEnergyText = fact("Needed for a level");
    energy.energyPanelPlayableEnergyPriceText = fact("Price of a level's energy");
    energy.energyPanelFullEnergyPriceText = fact("Price of a full refill");
    return energy;
}

} // namespace magpie::screens
