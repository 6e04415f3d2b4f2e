/*
 * Builds the two screens where the player pays to improve skills. Training puts two courses side
 * by side and hands their labels, bars and prices to one TrainingUIManager, while Skills stacks
 * rows that each carry a SkillEntity and collects them in a SkillsPanel. The code here lays out
 * the widgets, reads the prices from the tuning data and connects the clicks; the components
 * receive references to the widgets and work on them from then on. Each screen also has a notice
 * for a player who cannot pay.
 */
#include "content/economy/ScreenParts.h"
#include "content/economy/Tuning.h"
#include "economy/experience/XPSystem.h"
#include "framework/panels/UIHandler.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "menus/panels/MainPanel.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

/// One skill's half of the training screen.
struct Course {
    Gauge level, experience;
    Text &price, &rise;
    Button& train;
};

Course BuildCourse(Object& row, std::string title, char32_t icon, std::string operation) {
    Object& panel = Panel(row, title, Sized(0, 0));
    Object& column = Column(panel, Inset(36, 16, 36, 20), 16);
    Object& top = Group(column, "Top", Sized(0, 96));
    Emblem(top, icon, At(kLeft, {0, 0}, {88, 88}));
    // The title is moved from here, so it must not be read further down; the panel above has
    // already used it.
    Title(top, std::move(title), Inset(108, 0, 0, 0), Align::Left).fontSize = 38;

    const Gauge level = BuildGauge(column, "Level", Sized(0, 60), theme::kAction);
    // Scaling works about the pivot. With the pivot at the right edge, the punch makes the number
    // swell to the left and keeps its right end in place.
    level.value.Owner().Require<UiRect>().pivot = anchors::kRight;
    level.value.Owner().Add<TweenAnimation>().Define([](Object& text) { return Tweens::PunchScale(text, {}, 0.3f); });
    const Gauge experience = BuildGauge(column, "XP", Sized(0, 60), theme::kInfo);

    Text& price = Fact(column, "Price in silver", Sized(0, 48));
    price.color = theme::kAction;
    Text& rise = Heading(price.Owner(), "", Inset(0, 0, 96, 0), Align::Right);
    rise.fontSize = theme::kBodySize;
    auto& fade = rise.Owner().Add<TweenAnimation>();
    fade.playOnEnable = true;
    // Enabling the text is what starts the fade, which is why it is left inactive below. It takes
    // 2 seconds and begins slowly: InQuad has done a quarter of the change after 1 second, so a
    // full alpha is still 0.75 by then.
    fade.Define([&rise](Object&) { return Tweens::Fade(rise, 0, 2).SetEase(Ease::InQuad); });
    rise.Owner().SetActive(false);
    return {level, experience, price, rise,
            PrimaryButton(column, std::move(operation), "Train", Sized(0, theme::kTouchSize), icons::kTraining)};
}

SkillEntity& BuildSkillRow(Object& list, int index, std::string skillName, char32_t icon) {
    Object& panel = Panel(list, skillName, Sized(0, 150));
    auto& row = panel.Add<SkillEntity>();
    const Json prices = tuning::Progression()["skillPrices"];
    row.levelRequiredCoins = tuning::Numbers(prices["silver"]);
    row.levelRequireCash = tuning::Numbers(prices["gold"]);

    Emblem(panel, icon, At(kLeft, {24, 0}, {96, 96}));
    // Widths are shared out from the right edge: the button takes 28 to 248, the two amounts 270
    // to 410, and this group stops at 460. Widening one means moving its neighbors.
    Object& middle = Group(panel, "Progress", Inset(144, 24, 460, 28));
    row.nameText = Heading(middle, "", TopBand(0, 56), Align::Left);
    row.nameText->fontSize = 36;
    row.levelBar = ProgressBar(middle, BottomBand(0, 24)).fill;
    // Moves the name into the row, so from here on only row.skillName may be read, as the callback
    // below does.
    row.skillName = std::move(skillName);
    Text& level = Label(middle, "", TopBand(0, 56), Align::Right);
    KeepUpdated(middle, [&] {
        // The result is dereferenced at once, so whenever this runs there must be an XPSystem with
        // a record under exactly this name.
        const VirtualExperience& record = *XPSystem::Instance->GetValue(row.skillName);
        // The level is capped for display: a current level of 6 with a maximum of 5 reads "Level 5
        // of 5".
        level.text = fmt::format("Level {} of {}", std::min(record.currentLevel, record.maxLevels), record.maxLevels);
    });

    row.requiredCoinsText = Amount(panel, icons::kDollar, kSilver, At(anchors::kRight, {-270, 24}, {140, 40}));
    row.requiredCashText = Amount(panel, icons::kGem, theme::kAction, At(anchors::kRight, {-270, -24}, {140, 40}));
    row.trainbtn = PrimaryButton(panel, fmt::format("TrainButtonClick:{}", index), "Train",
                                 At(anchors::kRight, {-28, 0}, {220, theme::kTouchSize}), icons::kTraining);
    return row;
}

} // namespace

OnwardScreen<TrainingUIManager> Training(Object& parent, std::string backName, std::string nextName) {
    const Frame frame = BuildFrame(parent, "Training", "Training", std::move(backName));
    PerkPointPill(frame.pills);
    SilverPill(frame.pills);
    auto& screen = frame.root.Add<TrainingUIManager>();
    const Json prices = tuning::Progression()["training"];
    // The bottom inset keeps a strip of kFooter free for the line about guild levels.
    Object& row = Row(frame.content, Inset(0, 0, 0, kFooter));

    const Course locks = BuildCourse(row, "Lock picking", icons::kKey, "TrainLockPickSkill");
    locks.train.onClick.Add(screen, &TrainingUIManager::TrainLockPickSkill);
    screen.lockpickLevelText = locks.level.value;
    screen.lockpickLevelProgressBar = locks.level.fill;
    screen.lockpickXPText = locks.experience.value;
    screen.lockpickXPProgressBar = locks.experience.fill;
    screen.lockPickTrainPriceText = locks.price;
    screen.lockPickTweenText = locks.rise;
    // A course has no price list as the skill rows do: the screen gets a base value and a factor
    // for each skill.
    screen.baseValueToTrainLockPick = prices["lockPick"]["base"].Int();
    screen.incrementFactorToTrainLockPick = prices["lockPick"]["factor"].Float();

    const Course stealth = BuildCourse(row, "Stealth", icons::kHidden, "TrainStealthSkill");
    stealth.train.onClick.Add(screen, &TrainingUIManager::TrainStealthSkill);
    screen.stealthLevelText = stealth.level.value;
    screen.steathLevelProgressBar = stealth.level.fill;
    screen.stealthXPText = stealth.experience.value;
    screen.steathXPProgressBar = stealth.experience.fill;
    screen.stealthTrainPriceText = stealth.price;
    screen.stealthTweenText = stealth.rise;
    screen.baseValueToTrainStealth = prices["stealth"]["base"].Int();
    screen.incrementFactorToTrainStealth = prices["stealth"]["factor"].Float();

    HudLabel(frame.content, "Training raises your guild level, and each guild level earns a perk point.",
             {kBottomLeft, kBottomRight, kBottomLeft, {8, 0}, {-330, theme::kTouchSize}}, Align::Left)
        .fontSize = 22;
    // No click action is added here to this button or to the back button; both are returned with
    // the screen.
    Button& next = OnwardButton(frame, std::move(nextName), "To the guild", icons::kArrowRight);

    const DialogParts notice = Notice(frame.root, "TrainingNoCashPanel", "Not enough silver",
                                      "The guild's teachers want their silver up front.", icons::kDollar);
    screen.trainingNoCashPanel = notice.root;
    screen.okButton = AddDismiss(notice, "ChangeNoCashPanelState:false");
    screen.videoButton = RewardButton(notice.buttons, "+1000 silver");
    return {screen, frame.back, next};
}

SkillsPanel& Skills(Object& parent, UIHandler& menu) {
    const Frame frame = BuildFrame(parent, "SkillsPanel", "Skills", "OnBackButtonClick");
    GoldPill(frame.pills);
    SilverPill(frame.pills);
    auto& panel = frame.root.Add<SkillsPanel>();
    panel.menu = menu;
    BindBackKey(frame.back).onClick.Add(panel, &SkillsPanel::OnBackButtonClick);

    Object& list = Column(frame.content, Fill());
    // Only the first entry spells out std::pair, and the others take their type from it. Each
    // index is the list's size before the push, so Stealth is 0, LockPick 1 and Tech 2, the same
    // as their places in SkillEntities. The names are also the keys to the XPSystem records.
    for (auto [name, icon] : {std::pair{"Stealth", icons::kHidden}, {"LockPick", icons::kKey}, {"Tech", icons::kChip}})
        panel.SkillEntities.push_back(BuildSkillRow(list, int(panel.SkillEntities.size()), name, icon));

    const DialogParts notice = Notice(frame.root, "TooExpensive", "Too expensive",
                                      "You need more silver and more gold than the lesson costs.", icons::kDollar);
    auto& short_ = notice.root.Add<NoEnoughPanel>();
    AddDismiss(notice, "CloseTooExpensive").onClick.Add(short_, &NoEnoughPanel::OnOk);
    SecondaryButton(notice.buttons, "OnStore", "Shop", Sized(0, theme::kTouchSize), icons::kCart)
        .onClick.Add(short_, &NoEnoughPanel::OnStore);
    // The way a refusal takes: the panel raises onRefused, this opens the notice, and the notice's
    // buttons call OnOk or OnStore on the NoEnoughPanel that sits on it.
    panel.onRefused.Add(notice.root, &Object::SetActive, true);
    return panel;
}

} // namespace magpie::screens
