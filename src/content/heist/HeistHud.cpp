#include "content/heist/HeistHud.h"

#include "content/economy/EconomyScreens.h"
#include "content/sound/Sounds.h"
#include "economy/backpack/InventoryUIManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

#include "content/ui/HudControls.h"
#include "content/ui/LevelScreens.h"
#include "content/ui/Parts.h"
#include "engine/Core.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/flow/PanelHooks.h"
#include "heist/goals/Countdowns.h"
#include "heist/missions/StepTutorials.h"
#include "heist/reticle/CrossHairController.h"
#include "heist/watchers/Laser.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "menus/panels/LevelLists.h"
#include "menus/tutorials/Help.h"

namespace magpie::content {

using namespace ui;

namespace {

constexpr Color kGlass = theme::kPanel.WithAlpha(0.78f);
constexpr float kTopBar = 72;
constexpr float kClockDigits = 84; ///< The countdown's "mm:ss" beside its dial.
// Lessons and help stand in three columns below the top bar, the loot button and the news of an objective, so that
// none covers another whichever show together.
constexpr float kLessonsTop = 188;
constexpr float kLessonWidth = 420;

struct Controls {
    Object& canvas;
    Object& stick;
    Object& lookPad;
    Object& jump;
    TouchButton& steal;
    Button& pause;
};

/// The back key pauses, as the button does.
Button& BuildPauseButton(GamePlayManager& level, Object& canvas, const Placement& at) {
    Button& pause = BindBackKey(IconButton(canvas, "Paused", icons::kPause, at));
    pause.onClick.Add(level, &GamePlayManager::Paused);
    return pause;
}

Controls BuildControls(GamePlayManager& level) {
    Object& canvas = ScreenCanvas("Controls", theme::order::kControls);
    LookPad& pad = LookArea(canvas);
    Joystick& stick = MoveStick(canvas);
    stick.reportsUse = JoystickLessonPending;
    TouchButton& jump = JumpButton(canvas);
    TouchButton& steal = OfferButton(canvas, "PickItem", icons::kGrab, "Steal");
    steal.Owner().SetActive(false);
    Button& pause =
        BuildPauseButton(level, canvas, At(kTopRight, {-theme::kMargin, -theme::kMargin}, Vec2{theme::kTouchSize}));
    // Under the objective line, out of the way of both thumbs.
    IconButton(canvas, "OpenInventoryPanel", icons::kBackpack,
               At(kTopLeft, {theme::kMargin, -theme::kMargin - kTopBar - 16}, Vec2{theme::kTouchSize}))
        .onClick.Add(level, &GamePlayManager::OpenInventoryPanel);
    level.controlCanvas = canvas;
    return {canvas, stick.Owner(), pad.Owner(), jump.Owner(), steal, pause};
}

/// Colours the torch button's icon by whether the torch is on.
class TorchIcon final : public Component {
public:
    Ref<Object> torch;
    Ref<Image> icon;

    void OnLateUpdate() override {
        if (torch && icon) icon->color = torch->ActiveSelf() ? theme::kAction : theme::kText;
    }
};

/// Hides its object a while after it shows: for news that should not stay in the way.
class Toast final : public Component {
public:
    float seconds = 4;

    void OnEnable() override { StartSequence(HideLater()); }

private:
    Sequence HideLater() {
        co_await Seconds(seconds);
        Owner().SetActive(false);
    }
};

/// Keeps the reticle's info box for what has a name and a price: a civilian or a truck's cab would show an empty
/// box, or the last item's.
class ItemsOnlyInfo final : public Component {
public:
    Ref<CrossHairController> aim;

    void OnLateUpdate() override {
        const auto& hit = aim->hit;
        // A reticle that is put away, as in a cut-scene or at the wheel, takes its box with it.
        if (!aim->ActiveAndEnabled() ||
            (aim->isHitingTarget && hit && hit->collider && !hit->collider->Owner().Get<ItemInfoHandler>()))
            Owner().SetActive(false);
    }
};

/// Copies a text when its object shows.
class EchoText final : public Component {
public:
    Ref<Text> from, to;

    void OnEnable() override { to->text = from->text; }
};

/// The current objective at the top left, for as long as the level runs. A tap shows it in full.
Text& BuildObjective(GamePlayManager& level, Object& hud) {
    Object& plate =
        Plate(hud, "ShowObjectivePanel", At(kTopLeft, {theme::kMargin, -theme::kMargin}, {420, kTopBar}), kGlass);
    Clickable(plate).onClick.Add(level, &GamePlayManager::ShowObjectivePanel);
    Emblem(plate, icons::kBullseye, At(kLeft, {10, 0}, {52, 52}));
    Text& text = HudLabel(plate, "", Inset(76, 6, 14, 6), Align::Left);
    text.fontSize = theme::kBodySize;
    return text;
}

/// The news of a new objective, which the level flow shows and the player may ignore.
void BuildAlert(GamePlayManager& level, Object& hud) {
    Object& alert = Plate(hud, "AlertPanel", At(kTop, {0, -theme::kMargin - kTopBar - 16}, {560, 64}),
                          theme::kAction.WithAlpha(0.92f));
    alert.Add<Toast>();
    Text& text = Heading(alert, "", Fill(8));
    text.color = theme::kNight;
    alert.SetActive(false);
    level.alertPanel = alert;
    level.alertMessage = text;
}

/// The alert meter at the top: green while unseen, draining to red in a watcher's view.
void BuildAlertBar(Object& hud, Object& player) {
    // Left of the countdown, so that a long objective has room even on a 4:3 screen.
    Object& plate =
        Plate(hud, "AlertBar", At(kTopRight, {-theme::kMargin - 180 - kClockDigits, -theme::kMargin}, {250, kTopBar}),
              kGlass);
    AlertMeter(plate, player, At(kLeft, {14, 0}, {40, 40}), Inset(62, 26, 18, 26));
}

/// The thief's health under the pause button, in a level whose lasers burn: full and red, it shrinks with each burn.
void BuildHealthBar(GamePlayManager& level, Object& hud) {
    if (Object::FindComponents<Laser>(Search::IncludeInactive).empty()) return;
    // Narrow, and at the right edge, so that the news in the middle of the top clears it even on a 4:3 screen.
    Object& plate = Plate(hud, "HealthBar",
                          At(kTopRight, {-theme::kMargin, -theme::kMargin - kTopBar - 8}, {176, kTopBar - 16}), kGlass);
    Icon(plate, icons::kHeart, At(kLeft, {14, 0}, {32, 32}), theme::kDanger);
    Image& track = parts::Shape(plate, "Track", Inset(56, 20, 16, 20), theme::kNight);
    Image& fill = parts::Shape(track.Owner(), "Fill", Fill(3), theme::kDanger);
    fill.fillMode = FillMode::LeftToRight;
    level.healthbar = fill;
    auto& burn = plate.Add<AudioSource>();
    burn.clip = ClipOf(Sound::LaserZap);
    burn.playOnEnable = false;
    level.hitsound = burn;
}

/// The countdown beside the pause button: a dial, and the time left as text, which turns red and ticks in the last ten
/// seconds. Its clock runs on an object of its own, off the canvases.
void BuildCountdown(Object& hud) {
    Object& plate =
        Plate(hud, "Countdown",
              At(kTopRight, {-theme::kMargin - 96, -theme::kMargin}, {kTopBar + kClockDigits, kTopBar}), kGlass);
    Text& digits = HudLabel(plate, "", Inset(12, 6, kTopBar - 4, 6), Align::Right);
    digits.fontSize = theme::kBodySize;
    Object& dial = Group(plate, "Dial", At(anchors::kRight, {0, 0}, Vec2{kTopBar}));
    Image& face = parts::Shape(dial, "Face", Fill(8), theme::kRaised);
    Image& left = parts::Shape(face.Owner(), "Left", Fill(3), theme::kAction);
    left.fillMode = FillMode::Radial;
    Object& hand = Group(dial, "Hand", Sized(4, 4));
    parts::Shape(hand, "Needle", At(kBottom, {0, 0}, {5, 24}), theme::kText);
    Icon(dial, icons::kClock, Sized(22, 22), theme::kNight);

    Object& clock = Object::Create("Countdown clock");
    auto& watch = clock.Add<StopWatch>();
    watch.pin = hand;
    watch.filBar = left;
    auto& text = clock.Add<TimeController>();
    text.timeText = digits;
    watch.clockText = text;
}

CrossHairController& BuildReticle(GamePlayManager& level, Object& hud, Controls& controls) {
    Object& reticle = Group(hud, "Reticle", Sized(34, 34));
    Image& ring = Icon(reticle, icons::kTarget, Fill(), theme::kText.WithAlpha(0.85f));
    auto& aim = reticle.Add<CrossHairController>();
    aim.crossHairImage = ring;
    aim.crossHairNormalColor = theme::kText.WithAlpha(0.85f);
    aim.crossHairHighlightedColor = theme::kAction;
    aim.hitLayer = layers::kRaycastDefault & ~layers::Mask(layers::kPlayer);

    Object& info = Plate(hud, "ItemInfo", At(kCenter, {0, -120}, {380, 96}), kGlass);
    aim.dialogueImage = info.Require<Image>();
    Object& well = Plate(info, "Picture", At(kLeft, {10, 0}, {76, 76}), theme::kRaised);
    aim.itemImage = Picture(well, {}, Fill(6));
    aim.itemNameText = HudLabel(info, "", Inset(100, 8, 12, 44), Align::Left);
    aim.itemPriceText = HudLabel(info, "", Inset(100, 46, 12, 8), Align::Left);
    aim.itemPriceText->color = theme::kAction;
    info.Add<ItemsOnlyInfo>().aim = aim;
    info.SetActive(false);

    aim.pickItemButton = controls.steal;
    controls.steal.onClick.Add([&aim, &level] {
        const bool taking = aim.selectedItem && aim.selectedItem->ActiveInHierarchy();
        aim.PickItem();
        // The guide to what is worth stealing comes with the first thing taken, once a save, unless that ended the
        // level.
        if (!taking || level.Decided() || Prefs::GetInt(kLootGuidePref) == 1) return;
        Prefs::SetInt(kLootGuidePref, 1);
        aim.ShowTutorial();
    });
    level.uiCanvas = hud;
    return aim;
}

Button& DialogButton(Object& row, std::string name, std::string text, char32_t icon, bool primary = false) {
    return primary ? PrimaryButton(row, std::move(name), std::move(text), kDialogButton, icon)
                   : SecondaryButton(row, std::move(name), std::move(text), kDialogButton, icon);
}

void BuildPause(GamePlayManager& level, Object& canvas, std::string message) {
    const LevelDialogParts pause = LevelDialog(canvas, "PausePanel", LevelNews::Paused, "Paused", std::move(message));
    pause.root.Add<PanelActive>("p");
    DialogButton(pause.buttons, "GotToMainMenu", "Menu", icons::kHome)
        .onClick.Add(level, &GamePlayManager::GotToMainMenu);
    DialogButton(pause.buttons, "RestartContract", "Restart", icons::kRestart)
        .onClick.Add(level, &GamePlayManager::RestartContract);
    // The back key that paused the level resumes it.
    BindBackKey(DialogButton(pause.buttons, "Resume", "Resume", icons::kPlay, true))
        .onClick.Add(level, &GamePlayManager::Paused);
    level.pausePanel = pause.root;
}

/// One result of the complete panel, which counts up and punches when it changes.
Text& ResultRow(Object& column, char32_t icon, Color color, std::string name) {
    Object& row = Plate(column, name, Sized(0, 36), theme::kRaised);
    Icon(row, icon, At(kLeft, {10, 0}, {26, 26}), color);
    Label(row, std::move(name), Inset(48, 2, 110, 2), Align::Left);
    Text& figure = Heading(row, "0", At(anchors::kRight, {-12, 0}, {100, 34}), Align::Right);
    figure.color = color;
    figure.Owner().Add<TextCounter>();
    figure.Owner().Add<TweenAnimation>().Define([](Object& text) {
        return Tweens::PunchScale(text, {.offset = Vec3{0.3f}, .vibrato = 6, .elasticity = 0.4f}, 0.4f).SetRealTime();
    });
    return figure;
}

void BuildComplete(GamePlayManager& level, Object& canvas) {
    const LevelDialogParts done = LevelDialog(canvas, "LevelCompletePanel", LevelNews::Complete, "Level Complete", "");
    done.root.Add<PanelActive>("c");
    Object& results = Column(done.body, Fill(), 4);
    level.playerXPText = ResultRow(results, icons::kStar, theme::kInfo, "Experience");
    level.currencyText = ResultRow(results, icons::kCoins, theme::kAction, "Silver");
    level.stealthXPText = ResultRow(results, icons::kHidden, theme::kSuccess, "Stealth");
    level.lockPickXPText = ResultRow(results, icons::kKey, theme::kMuted, "Lockpicking");

    DialogButton(done.buttons, "GotToMainMenu", "Menu", icons::kHome)
        .onClick.Add(level, &GamePlayManager::GotToMainMenu);
    DialogButton(done.buttons, "SellItemsOnBlackMarket", "Sell loot", icons::kCart)
        .onClick.Add(level, &GamePlayManager::SellItemsOnBlackMarket);
    Button& next = VideoButton(done.buttons, "OpenNextLevel", "Next level", kDialogButton);
    next.onClick.Add(level, &GamePlayManager::OpenNextLevel);
    Button& again = DialogButton(done.buttons, "RestartContract", "Play again", icons::kRestart, true);
    again.onClick.Add(level, &GamePlayManager::RestartContract);
    again.Owner().SetActive(false);
    level.levelCompletePanel = done.root;
    level.nextButton = next;
    level.restart = again.Owner();
}

void BuildFail(GamePlayManager& level, Object& canvas) {
    const LevelDialogParts fail =
        LevelDialog(canvas, "LevelFailPanel", LevelNews::Failed, "Job Failed", "The job is blown. Try it again?");
    fail.root.Add<PanelActive>("f");
    // An arrest says so; running out of time does not.
    level.onCaught.Add([title = Ref{fail.title}] { title->text = "Caught!"; });
    level.onRevived.Add([title = Ref{fail.title}] { title->text = "Job Failed"; });
    DialogButton(fail.buttons, "GotToMainMenu", "Menu", icons::kHome)
        .onClick.Add(level, &GamePlayManager::GotToMainMenu);
    DialogButton(fail.buttons, "RestartContract", "Retry", icons::kRestart, true)
        .onClick.Add(level, &GamePlayManager::RestartContract);
    VideoButton(fail.buttons, "WatchAd", "Revive", kDialogButton).onClick.Add(level, &GamePlayManager::WatchAd);
    level.levelFailPanel = fail.root;

    const LevelDialogParts revive =
        LevelDialog(canvas, "RevivePanel", LevelNews::Failed, "Out of luck", "Watch a video to carry on from here.");
    revive.root.Add<PanelActive>("r");
    DialogButton(revive.buttons, "CloseRevivePanel", "Give up", icons::kClose)
        .onClick.Add(level, &GamePlayManager::CloseRevivePanel);
    VideoButton(revive.buttons, "WatchAd", "Revive", kDialogButton).onClick.Add(level, &GamePlayManager::WatchAd);
    level.revivePanel = revive.root;
}

/// The level flow writes each objective into the line on the HUD, and the panel repeats it.
void BuildObjectivePanel(GamePlayManager& level, Object& canvas, Text& line) {
    const LevelDialogParts panel = LevelDialog(canvas, "ObjectivePanel", LevelNews::Objective, "Objective", "");
    auto& objective = panel.root.Add<Objective>();
    objective.text = line;
    auto& echo = panel.root.Add<EchoText>();
    echo.from = line;
    echo.to = panel.message;
    DialogButton(panel.buttons, "HideObjectivePanel", "Got it", icons::kCheck, true).onClick.Add([&level, &objective] {
        level.HideObjectivePanel();
        objective.close();
    });
    level.objectivePanel = panel.root;
}

/// Darkens the view while a level is decided, before its panel shows.
void BuildFade(GamePlayManager& level, Object& canvas) {
    Object& fade = Group(canvas, "FadeIn");
    fade.Add<Image>(theme::kNight.WithAlpha(0.55f));
    auto& group = fade.Add<CanvasGroup>();
    fade.Add<TweenAnimation>()
        .Define(
            [&group](Object&) { return Tweens::Fade(static_cast<CanvasGroup&>(group), 0, 1.2f).From().SetRealTime(); })
        .playOnEnable = true;
    fade.SetActive(false);
    level.fadeInPanel = fade;
}

/// On the very first story level, once: a word on what the job is, beside the steps of the tutorial. It goes by
/// itself, and it can be closed as soon as it has been seen.
void BuildGuidance(Object& canvas) {
    constexpr float kSkipAfter = 1.5f, kShownFor = 9;
    Object& guidance = Group(canvas, "Guidance", Fill());
    auto& manager = guidance.Add<GuidanceManager>();

    // Down the left, under the loot and hint buttons and above the first lesson: the top line that it points at is
    // just above it.
    Object& plate = Panel(guidance, "Mission1", At(kTopLeft, {theme::kMargin, -kLessonsTop}, {420, 150}), kGlass);
    plate.Add<Lesson>();
    SetTakesTouches(plate.Require<Image>(), false);
    Label(plate, "Your first job: do what the top line asks, out of the guards' light.",
          Inset(92, 10, 16, 16 + theme::kTouchSize), Align::Left);
    Object& house = Emblem(plate, icons::kHome, At(kTopLeft, {14, -12}, {64, 64})).Owner();
    house.SetActive(false);
    Button& skip = PrimaryButton(plate, "GuidanceSkip", "Got it", At(kBottomRight, {-12, 8}, {180, theme::kTouchSize}),
                                 icons::kCheck);
    skip.onClick.Add(manager, &GuidanceManager::_SkipButtonPressed);
    plate.SetActive(false);
    manager.missionArray = {plate};
    manager.house = house;
    manager.skipButton1 = skip.Owner();
    skip.Owner().SetActive(false);

    const auto guide = [](Object& root) -> GuidanceManager& { return root.Require<GuidanceManager>(); };
    ClipPtr clip = AnimationClip("anim1")
                       .Call(kSkipAfter, [guide](Object& root) { guide(root)._SetSkipButtonEnabled(true); })
                       .Call(kShownFor,
                             [guide](Object& root) {
                                 GuidanceManager& seen = guide(root);
                                 seen._SetSkipButtonEnabled(false);
                                 Switch(EntryAt(seen.missionArray, 0), false);
                             })
                       .Share();
    AnimatorGraph graph;
    graph.Base().State("Idle").State("anim1", clip);
    guidance.Add<Animator>(graph.Share());
}

/// The last step's button ends the lesson. Only the look step is for the look pad: a look round while the last step is
/// up would take that step, and its button, away, and the job would never start.
template <class Tutorial>
void WireLesson(Tutorial& tutorial, Button& gotIt, const Ref<Object>& steal, LookPad& pad) {
    gotIt.onClick.Add([lesson = Ref{tutorial}, steal] {
        Switch(steal, false);
        if (lesson) lesson->TutorialEnd();
    });
    pad.onDrag.Add([lesson = Ref{tutorial}] {
        if (lesson && lesson->NextStep == 1) lesson->NextStepStart(1);
    });
}

/// Three steps on the first play: move, look, then what stealing and being seen look like. The first-person scenes
/// keep their own lesson, under its own preference.
void BuildTutorial(Object& canvas, Controls& controls, bool firstPerson) {
    StepTutorial& tutorial = [firstPerson]() -> StepTutorial& {
        Object& root = Object::Create("Tutorial");
        if (firstPerson) return root.Add<FPSTutorial>();
        auto& heist = root.Add<ShortTutorial>();
        heist.tutorialpref = kHeistTutorialPref;
        return heist;
    }();
    tutorial.TutorialButtons = {controls.stick, controls.lookPad, controls.jump};
    // `below` keeps room at the bottom for a button.
    const auto step = [&canvas](std::string name, char32_t icon, std::string text, const Placement& at,
                                float below = 0) {
        Object& panel = Panel(canvas, std::move(name), at, kGlass);
        panel.Add<Lesson>();
        Emblem(panel, icon, At(kTopLeft, {14, -(at.size.y - below - 64) / 2}, {64, 64}));
        Label(panel, std::move(text), Inset(92, 10, 16, 10 + below), Align::Left);
        panel.SetActive(false);
        return Ref{panel};
    };
    const Ref<Object> move = step("TutorialMove", icons::kMove, "Push the stick to walk.",
                                  At(kBottomLeft, {theme::kMargin, theme::kBannerStrip + 220}, {420, 100}));
    // Down the right, above the action buttons: clear of the first job's note, a guard's word of help, the news of an
    // objective and the reticle with its item.
    const auto right = [](float height) {
        return At(kTopRight, {-theme::kMargin, -kLessonsTop - 12}, {kLessonWidth, height});
    };
    const Ref<Object> look = step("TutorialLook", icons::kSwipe, "Drag anywhere else to look around.", right(100));
    const Ref<Object> steal =
        step("TutorialSteal", icons::kGrab, "Aim at loot and press the amber hand. Keep out of the guards' light.",
             right(200), 86);
    Button& gotIt = PrimaryButton(*steal, "TutorialEnd", "Got it",
                                  At(kBottomRight, {-16, 14}, {200, theme::kTouchSize}), icons::kCheck);
    tutorial.tutorialPanels = {move, look, steal};
    LookPad& pad = controls.lookPad.Require<LookPad>();
    if (auto* lesson = tutorial.Owner().Get<FPSTutorial>())
        WireLesson(*lesson, gotIt, steal, pad);
    else
        WireLesson(tutorial.Owner().Require<ShortTutorial>(), gotIt, steal, pad);
    if (Prefs::GetInt(firstPerson ? FPSTutorial::kPreference : kHeistTutorialPref) != 1)
        controls.lookPad.SetActive(false);
}

} // namespace

CrossHairController& BuildHeistHud(GamePlayManager& level, Object& player, std::string firstLine, float reach) {
    Controls controls = BuildControls(level);
    Object& hud = ScreenCanvas("HUD", theme::order::kHud);
    Text& objective = BuildObjective(level, hud);
    objective.text = std::move(firstLine);
    BuildAlert(level, hud);
    BuildAlertBar(hud, player);
    BuildHealthBar(level, hud);
    BuildCountdown(hud);
    CrossHairController& reticle = BuildReticle(level, hud, controls);
    reticle.rayCastRange = reach;
    if (auto* meter = player.Get<PlayerDetectionCheck>(); meter && meter->flashLight) {
        TouchButton& torch =
            ActionButton(controls.canvas, "TorchTrigger", icons::kTorch, "Torch", ActionSlot(2), Key::T);
        torch.onClick.Add(*meter, &PlayerDetectionCheck::TorchTrigger);
        // The icon glows while the torch is on, whether the button or a light switch put it on.
        auto& glow = torch.Owner().Add<TorchIcon>();
        glow.torch = meter->flashLight;
        glow.icon = IconOf(torch);
    }
    // Over the banner, clear of the news at the top and of the lessons.
    Text& adTimer = HudLabel(hud, "", At(kBottom, {0, theme::kBannerStrip + 12}, {420, 32}));
    adTimer.Owner().SetActive(false);
    level.adtimerText = adTimer;

    Object& panels = ScreenCanvas("LevelPanels", theme::order::kDialog);
    BuildFade(level, panels);
    BuildPause(level, panels, "The house sleeps on. Take your time.");
    BuildComplete(level, panels);
    BuildFail(level, panels);
    BuildObjectivePanel(level, panels, objective);
    const screens::Screen<InventoryUIManager> loot = screens::Inventory(panels, "CloseInventoryPanel");
    level.inventoryPanel = loot.logic.Owner();
    loot.back.onClick.Add(level, &GamePlayManager::CloseInventoryPanel);
    const screens::Screen<TutorialStolableItems> guide = screens::LootGuide(panels, "CloseTutorialInventoryPanel");
    level.tutorialInventoryPanel = guide.logic.Owner();
    guide.back.onClick.Add(level, &GamePlayManager::CloseTutorialInventoryPanel);
    // Under the loot button; it shows only once the backpack holds something.
    const screens::BackpackParts backpack = screens::Backpack(
        controls.canvas,
        At(kTopLeft, {theme::kMargin, -theme::kMargin - kTopBar - 32 - theme::kTouchSize}, Vec2{theme::kTouchSize}),
        panels);
    backpack.open.onClick.Add(level, &GamePlayManager::OpenStolenItemsInventory);
    backpack.close.onClick.Add(level, &GamePlayManager::CloseStolenItemsInventory);
    BuildTutorial(hud, controls, player.Get<FirstPersonController>() != nullptr);
    BuildGuidance(hud);
    Markers().player = player;
    return reticle;
}

void BuildOutcomePanels(GamePlayManager& level, Object& controls, const Placement& pauseAt) {
    Object& panels = ScreenCanvas("LevelPanels", theme::order::kDialog);
    BuildFade(level, panels);
    BuildPause(level, panels, "The city waits. Take your time.");
    BuildPauseButton(level, controls, pauseAt);
    BuildFail(level, panels);
}

void BuildHintButton(GamePlayManager& level) {
    // Beside the loot button; a video shows the arrows that lead to the current target.
    IconButton(*level.controlCanvas, "ShowHint", icons::kHint,
               At(kTopLeft, {theme::kMargin + theme::kTouchSize + 12, -theme::kMargin - kTopBar - 16},
                  Vec2{theme::kTouchSize}))
        .onClick.Add(level, &GamePlayManager::ShowHint);
}

/// Off until switched on: a ring around the guard whose crossing tells the thief to back away.
Object& BuildCloseGuardWarning(Object& canvas, Vec3 guard) {
    constexpr float kTooClose = 6;
    Object& chain = Object::Create("Guard warnings");
    chain.SetActive(false);
    // Down the left, above the stick, where the first lesson stood: it is over once the thief walks with the stick.
    Object& note = Panel(canvas, "TooClose",
                         At(kBottomLeft, {theme::kMargin, theme::kBannerStrip + 210}, {kLessonWidth, 110}), kGlass);
    SetTakesTouches(note.Require<Image>(), false);
    Emblem(note, icons::kWarning, At(kLeft, {14, 0}, {64, 64}), theme::kDanger);
    Label(note, "Too close: he turns soon. Back into the dark.", Inset(92, 8, 16, 40), Align::Left);
    auto& countdown = note.Add<HelpPanel>();
    countdown.uiText = Label(note, "", At(kBottomLeft, {92, 8}, {300, 28}), Align::Left);
    note.SetActive(false);

    Object& step = chain.AddChild("Close to the guard", Flat(guard));
    step.SetActive(false);
    step.SetLayer(layers::kIgnoreRaycast);
    auto& ring = step.Add<BoxCollider>(Vec3{kTooClose, 3, kTooClose}, Vec3{0, 1.5f, 0});
    ring.isTrigger = true;
    auto& text = step.Add<HelpTriggerText>();
    text.Text = note;
    text.Trigger = ring;
    text.Info = "close to the guard";
    chain.Add<HelpController>().helpEvents = {text};
    return chain;
}

void AlertMeter(Object& plate, Object& player, const Placement& eye, const Placement& track) {
    Icon(plate, icons::kEye, eye, theme::kMuted);
    Image& bar = parts::Shape(plate, "Track", track, theme::kNight);
    Image& fill = parts::Shape(bar.Owner(), "Fill", Fill(3), theme::kSuccess);
    fill.fillMode = FillMode::LeftToRight;
    player.Require<PlayerDetectionCheck>().AlertbarFiller = fill;
}

void BuildGuardHelp(GamePlayManager& level, Vec3 at) {
    // Wide enough to show a few steps before the guard can see the player.
    constexpr float kReach = 17;
    // On the HUD, which a lock's close-up puts away. In the middle, between the first job's note and the lessons;
    // touches go through to the look pad: it explains, it does not stop the player.
    Object& panel = Panel(*level.uiCanvas, "GuardHelp", At(kTop, {0, -kLessonsTop}, {380, 150}), kGlass);
    panel.Add<Lesson>();
    SetTakesTouches(panel.Require<Image>(), false);
    Emblem(panel, icons::kEye, At(kLeft, {14, 0}, {64, 64}));
    Label(panel, "A guard walks here. Wait in the dark until he turns away.", Inset(92, 8, 16, 40), Align::Left);
    auto& help = panel.Add<HelpPanel>();
    help.hideDelay = 6;
    help.uiText = Label(panel, "", At(kBottomLeft, {92, 8}, {300, 28}), Align::Left);
    panel.SetActive(false);

    Object& zone = Object::Create("Guard help", Flat(at));
    zone.SetLayer(layers::kIgnoreRaycast);
    zone.Add<BoxCollider>(Vec3{kReach, 3, kReach}, Vec3{0, 1.5f, 0}).isTrigger = true;
    auto& trigger = zone.Add<HelpTrigger>();
    trigger.onLevelNo = {0};
    trigger.isInfinite = false;
    trigger.helpObjects = {panel};
    // The first level also warns a thief who creeps too close, once the guard has been explained.
    Object& warnings = BuildCloseGuardWarning(*level.uiCanvas, at);
    zone.Add<HelpTriggerEvent>().OnTrigger.Add(warnings, &Object::SetActive, true);
}

} // namespace magpie::content
