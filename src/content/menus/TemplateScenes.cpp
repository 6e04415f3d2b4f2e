// The small checkpoint game: its menu "Manu" and its level scene "GamePlay", both on the night street.

#include "content/menus/TemplateScenes.h"
#include "ads/hooks/AdsAnalyticsManager.h"
#include "ads/hooks/AdsPlugin.h"
#include "ads/hooks/RectangleHooks.h"
#include "ads/hooks/SceneHooks.h"

#include "ads/startup/Tavrion.h"
#include "content/ads/AdObjects.h"
#include "content/art/MeshBuilder.h"
#include "content/economy/EconomyObjects.h"
#include "content/economy/EconomyScreens.h"
#include "content/economy/ShopPreview.h"
#include "content/economy/Thieves.h"
#include "content/framework/FrameworkObjects.h"
#include "content/framework/MessagePanels.h"
#include "content/framework/Popups.h"
#include "content/menus/MenuParts.h"
#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/LevelScreens.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/helpers/DeveloperComponents.h"
#include "framework/messages/KavMessagingSystem.h"
#include "framework/scenes/SceneHooks.h"
#include "framework/sound/AudioController.h"
#include "kits/characters/FollowCamera.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "kits/tween/Tweens.h"
#include "menus/languages/FixedTexts.h"
#include "menus/template/TemplateGame.h"
#include "menus/template/TemplateMenu.h"
#include "menus/template/WatchVideoAdHandler.h"
#include "menus/tutorials/TutorialPages.h"

namespace magpie::content {

using namespace ui;
using namespace ZNGS;

namespace {

// The width of 0 leaves the width to the row of dialog buttons that holds the button; just the
// height is fixed.
constexpr Placement kShared = Sized(0, theme::kTouchSize);

/// The prices of the four thieves, who run the course for the store.
constexpr std::array<float, 4> kRunnerPrices{0, 150, 300, 500};

// Uses two sources, one for clicks on the object itself and one for music on a child. Silencing
// the music or setting its volume therefore leaves the clicks as they are.
void AddAudio(Sound music) {
    Object& audio = Object::Create("Audio");
    AudioController& controller = audio.Add<AudioController>();
    controller.clickAudio = audio.Add<AudioSource>();
    controller.clickAudio->clip = ClipOf(Sound::Button);
    // The game's music, which the music switch of the settings silences.
    AudioSource& loop = audio.AddChild("Music").Add<AudioSource>();
    loop.clip = ClipOf(music);
    loop.loop = loop.playOnEnable = true;
    loop.volume = 0.5f;
    controller.BackGroundMusic = loop;
}

/// The offer of a video, which really plays one.
WatchVideoAdHandler& VideoOffer(Object& canvas) {
    // Title and text are built empty, since the offer serves several uses. The handler gets both
    // fields below, so that the wording can be set for the occasion.
    const DialogParts dialog = Dialog(canvas, "WatchVideoAd", "", {theme::kDialogWidth, 380});
    dialog.root.SetActive(false);
    WatchVideoAdHandler& offer = dialog.root.Add<WatchVideoAdHandler>();
    offer.TitleText = dialog.title;
    Emblem(dialog.body, icons::kVideo, At(kLeft, {8, 0}, {112, 112}), theme::kSuccess);
    offer.RewardforText = Label(dialog.body, "", Inset(148, 0, 0, 0), Align::Left);
    offer.Cancel = SecondaryButton(dialog.buttons, "Cancel", "Cancel", kShared);
    LabelOf(*offer.Cancel).Owner().Add<ConvertCancel>();
    offer.WatchVideo = VideoButton(dialog.buttons, "WatchVideo", "Watch", kShared);
    offer.WatchVideo->Owner().Add<ZNAds::AdsButton>().type = ZNAds::AdsType::Interstitial;
    offer.WatchVideo->onClick.Add([&offer] {
        Tavrion* ads = Tavrion::Instance();
        // Without an ad service the press does nothing, and no reward is given.
        if (!ads) return;
        // The answer may come long after the press, when the scene with this dialog is gone. The
        // callback therefore keeps its own `Ref` and tests it, where a plain reference could
        // dangle.
        const Ref<WatchVideoAdHandler> handler = offer;
        ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "CheckpointGame", [handler] {
            if (handler) handler->Reward();
        });
    });
    return offer;
}

// Makes a veiled screen that starts switched off. The callers store it in a field of
// `MenuManager`, which is how it is reached later.
Object& Screen(Object& canvas, std::string name) {
    Object& screen = Dimmer(canvas, std::move(name), 0.5f);
    screen.SetActive(false);
    return screen;
}

void BuildMenuPanel(Object& canvas, MenuManager& menu) {
    Object& panel = Screen(canvas, "MenuPanel");
    menu.MenuPanel = panel;
    Text& title = Title(panel, "CHECKPOINT RUN", At(kTop, {0, -60}, {900, 90}));
    title.fontSize = 72;
    title.shadow = true;
    Muted(panel, "Reach every flag before the clock runs out", At(kTop, {0, -150}, {900, 32}));
    // Three buttons of 72 and two gaps of 14 make a height of 244; a fourth button needs both
    // numbers changed.
    Object& column = Column(panel, At(kCenter, {0, -30}, {380, 3 * 72 + 2 * 14}), 14);
    PrimaryButton(column, "OnclickPlay", "Play", {}, icons::kPlay).onClick.Add(menu, &MenuManager::OnclickPlay);
    SecondaryButton(column, "OnclickStore", "Runners", {}, icons::kUsers).onClick.Add(menu, &MenuManager::OnclickStore);
    SecondaryButton(column, "OnClickSetting", "Settings", {}, icons::kSettings)
        .onClick.Add(menu, &MenuManager::OnClickSetting);
    const Placement corner = At(kBottomRight, {-theme::kMargin, theme::kBannerStrip + 12}, {200, 72});
    // `BindBackKey` gives the button back, so the click can be chained to it. Here the back key
    // asks about leaving; in the settings and the quit dialog it is bound to the button that
    // returns.
    BindBackKey(DangerButton(panel, "ShowQuit", "Leave", corner, icons::kExit))
        .onClick.Add(menu, &MenuManager::ShowQuit);
    Object& links = Row(panel, At(kBottomLeft, {theme::kMargin, theme::kBannerStrip + 12}, {156, 72}), 12);
    Button& share = IconButton(links, "OnClickShare", icons::kLink, Sized(72, 72));
    share.onClick.Add(menu, &MenuManager::OnClickShare);
    share.Owner().Add<ShareIt>();
    Button& more = IconButton(links, "OnClickMoreGames", icons::kStar, Sized(72, 72));
    // This button has two listeners, the menu's here and the promotion's below, and one press
    // reaches both.
    more.onClick.Add(menu, &MenuManager::OnClickMoreGames);
    // The star leads to the publisher's other games.
    RemoteCP& promotion = more.Owner().Add<RemoteCP>();
    // The link is fetched once, while the menu is built, so the manager must already be in the
    // scene. If there is none, the promotion keeps its default link. Inside this statement `links`
    // means the manager and not the row of buttons.
    if (auto* links = Object::FindComponent<AdsAnalyticsManager>()) promotion.link = links->GetMoreAppsLink();
    more.onClick.Add(promotion, &RemoteCP::OnClick);
}

/// The place of the menu's icon ads, which the game fills with none: it stays empty and shows nothing.
void BuildIconAds(Object& canvas) {
    Object& holder =
        Group(canvas, "Icon Ads", At(kTopLeft, {theme::kMargin, -theme::kMargin}, Vec2{theme::kTouchSize}));
    ConsoliIconAdManager& icons = holder.Add<ConsoliIconAdManager>();
    Object& icon = Group(holder, "Icon", Fill());
    icon.Add<Image>(theme::kRaised);
    icon.Add<IconAdsWrapper>();
    icon.Add<ZNAds::AdsEvent>().type = ZNAds::AdsType::Icon;
    icons.objs.emplace_back(icon);
}

void BuildSettings(Object& canvas, MenuManager& menu) {
    const DialogParts dialog = Dialog(canvas, "SettingPanel", "Settings", {theme::kDialogWidth, 360});
    dialog.root.SetActive(false);
    dialog.root.Add<OnEventAd>();
    menu.SettingPanel = dialog.root;
    // A list without names, so its order carries the meaning: two pictures for music, then two for
    // sound. Whoever adds or moves one must change the code that reads them.
    menu.MusicSoundOnOff = {Sprite::Icon(icons::kMusic), Sprite::Icon(icons::kBan), Sprite::Icon(icons::kSoundOn),
                            Sprite::Icon(icons::kSoundOff)};
    Object& row = Row(dialog.body, Fill(), 24);
    // Answers the button's icon and not the button, because the picture is what the menu keeps in
    // `Musicbtn` and `Soundbtn`. The click is wired in here through the member pointer.
    const auto toggle = [&](std::string name, std::string text, void (MenuManager::*click)()) -> Image& {
        Button& button = SecondaryButton(row, std::move(name), std::move(text), Sized(240, 72), icons::kMusic);
        button.onClick.Add(menu, click);
        return IconOf(button);
    };
    menu.Musicbtn = toggle("OnClickMusic", "Music", &MenuManager::OnClickMusic);
    menu.Soundbtn = toggle("OnClickSound", "Sound", &MenuManager::OnClickSound);
    mMailMessenger& mail = dialog.root.Add<mMailMessenger>();
    SecondaryButton(dialog.buttons, "SendEmail", "Feedback", kShared, icons::kSpeech)
        .onClick.Add(mail, &mMailMessenger::SendEmail);
    BindBackKey(PrimaryButton(dialog.buttons, "ShowMenu", "Done", kShared, icons::kCheck))
        .onClick.Add(menu, &MenuManager::ShowMenu);
}

LevelSelection& BuildLevels(Object& canvas, MenuManager& menu, WatchVideoAdHandler& offer) {
    Object& panel = Screen(canvas, "LevelSelectionPanel");
    menu.LevelSelectionPanel = panel;
    LevelSelection& levels = panel.Add<LevelSelection>();
    // The level list and the store share one offer, so its wording and its reward belong to
    // whichever of them opened it last.
    levels.videoADhandler = offer;
    const HeaderParts header = Header(panel, "Levels", "OnClickBack");
    header.back->onClick.Add(levels, &LevelSelection::OnClickBack);
    // Energy refills by the clock, even while the game is closed; its dialog tells how long the next point takes.
    screens::Energy(header.right, canvas);
    Object& content = Group(panel, "Content", kContentArea);
    const ScrollParts list = ScrollList(content, Inset(0, 0, 0, 90), true, 16);
    levels.scrollbar = list.view;
    // Levels count from 1 here, but `LevelsButtons` fills from 0, so the button of level 5 is
    // entry 4. The game scene does it differently and keeps an unused entry 0 in
    // `LevelController::Levels`.
    for (int level = 1; level <= kTemplateLevels; ++level) {
        const CardParts card = Card(list.content, fmt::format("OnClickLevel:{}", level), fmt::format("Level {}", level),
                                    Sprite::Icon(icons::kFlag), Sized(200, 0), CardState::Locked);
        // The cards are built locked, the first one included. No save is read here; opening them
        // is left to `LevelSelection`, which holds the buttons.
        card.lock.SetActive(true);
        // The chosen level is marked by the one shared rim below, so the card's own mark stays
        // off.
        card.current.SetActive(false);
        Badge(card.button.Owner(), std::to_string(level), At(kTopLeft, {14, -14}, {52, 36}));
        card.button.onClick.Add(levels, &LevelSelection::OnClickLevel, level);
        levels.LevelsButtons.emplace_back(card.button);
    }
    levels.Selector = SelectionRim(list.content);
    PrimaryButton(content, "OnClickNext", "Play", At(kBottomRight, {0, 0}, {260, 72}), icons::kPlay)
        .onClick.Add(levels, &LevelSelection::OnClickNext);
    // Handed back for the daily rewards, whose dialogs call `UnlockLevel` on it.
    return levels;
}

void BuildStore(Object& canvas, MenuManager& menu, StoreManager& store, WatchVideoAdHandler& offer) {
    Object& panel = Screen(canvas, "StorePanel");
    menu.StorePanel = panel;
    store.videoADhandler = offer;
    const HeaderParts header = Header(panel, "Runners", "BackToMenu");
    header.back->onClick.Add(store, &StoreManager::BackToMenu);
    store.TotalCash = CurrencyPill(header.right, icons::kCash, theme::kSuccess);
    Object& content = Group(panel, "Content", kContentArea);

    Object& stage = Panel(content, "Stage", At(kCenter, {0, 40}, {520, 330}));
    Object& previews = Group(stage, "StoreElements", Inset(20, 20, 20, 80));
    menu.StoreElements = previews;
    // The runner's number ties the name, price and picture together, and is also the number that
    // the game scene passes to `RunnerTemplate`. Reordering the prices alone would sell one runner
    // at the price of another.
    for (int runner = 0; runner < std::ssize(kRunnerPrices); ++runner) {
        // The four pictures lie on top of each other over the same area. The store gets the object
        // of each one, so that it can show the right one.
        Image& figure = Picture(previews, Sprite(screens::SkinPicture(runner, 0)), Fill());
        store.StoreElements.push_back({people::ThiefName(runner), kRunnerPrices[std::size_t(runner)], figure.Owner()});
    }
    // The disc of the emblem, which carries its padlock.
    store.LockImage = Emblem(stage, icons::kLock, At(kTopRight, {-16, -16}, {64, 64}), theme::kText)
                          .Owner()
                          .Parent()
                          ->Require<Image>();
    // Name and price share one band of the stage, from 36 to 76 above its bottom edge, with one at
    // each side. The pictures above keep 80 free for them, and the small caption fills 12 to 36
    // beneath.
    store._NameText = Heading(stage, "", BottomBand(36, 40, 20), Align::Left);
    store._PriceText = Label(stage, "", BottomBand(36, 40, 20), Align::Right);
    Muted(stage, "price", BottomBand(12, 24, 20), Align::Right);

    IconButton(content, "Previous", icons::kBack, At(anchors::kLeft, {150, 40}, {88, 88}))
        .onClick.Add(store, &StoreManager::Previous);
    IconButton(content, "Next", icons::kNext, At(anchors::kRight, {-150, 40}, {88, 88}))
        .onClick.Add(store, &StoreManager::Next);
    Object& footer = Row(content, BottomBand(0, theme::kTouchSize), 16);
    store.btnBuy = PrimaryButton(footer, "Buy", "Buy / choose", Sized(300, 0), icons::kCart);
    store.btnBuy->onClick.Add(store, &StoreManager::Buy);
    // Both pictures are the same rounded plate, so the button keeps its shape whichever of them
    // the store puts on it.
    store.BuyImage = Sprite::Rounded(theme::kCorner);
    store.NextImage = Sprite::Rounded(theme::kCorner);
    VideoButton(footer, "WatchADGetFreeCoins", "Unlock free", Sized(300, 0))
        .onClick.Add(store, &StoreManager::WatchADGetFreeCoins);
    VideoButton(footer, "AddCashWatchVideo", "+100 cash", Sized(300, 0)).onClick.Add([&store] {
        // Runs at the press, whether or not there is an ad service. The reward is a separate call,
        // made when the ad service calls back.
        store.AddCashWatchVideo();
        if (Tavrion* ads = Tavrion::Instance()) {
            // As in `VideoOffer`, a `Ref` that is tested in the callback, because the store may be
            // gone by the time the video ends.
            const Ref<StoreManager> keeper = store;
            ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "CheckpointCash", [keeper] {
                if (keeper) keeper->RewardForWatchVideo();
            });
        }
    });

    // On the store's screen, so that it leaves with it.
    Object& dialogue = Plate(panel, "Dialogue", At(kBottom, {0, 150}, {520, 60}), theme::kPanel);
    dialogue.SetActive(false);
    // The store receives the plate and no reference to this text, so the text has to remain a
    // child of the plate.
    Heading(dialogue, "", Fill(8)).color = theme::kAction;
    store._DialoguePanel = dialogue;
}

void BuildQuit(Object& canvas, MenuManager& menu) {
    const DialogParts dialog = Dialog(canvas, "QuitPanel", "Leave", {theme::kDialogWidth, 340});
    dialog.root.SetActive(false);
    menu.QuitPanel = dialog.root;
    Label(dialog.body, "Leave the checkpoint run?", Fill());
    // The back key answers No. Since it also opens this dialog from the menu, a second press
    // closes the dialog again and does not leave the game.
    BindBackKey(SecondaryButton(dialog.buttons, "OnClickNO", "No", kShared)).onClick.Add(menu, &MenuManager::OnClickNO);
    DangerButton(dialog.buttons, "OnClickYES", "Yes", kShared, icons::kExit)
        .onClick.Add(menu, &MenuManager::OnClickYES);
}

Template RunnerTemplate(int number) {
    // The lambda is stored in the template and builds a runner when one is made from it, long
    // after this function has returned. That is why the number is captured by value.
    return Template(people::ThiefName(number), [number](Object& root) {
        // Set on the root, so the object that carries the controller is the one known as the
        // player.
        root.tag = "Player";
        root.Add<CharacterController>();
        BuildThief(root, number);
        root.Add<ThirdPersonUserControl>();
        root.Add<ThirdPersonCharacter>();
    });
}

/// The flag that the run must reach, standing in a glowing ring.
Collider& BuildCheckPoint() {
    // One flag is built for the whole run. The levels hold bare points, and the controller
    // receives this collider beside them.
    Object& flag = Object::Create("CheckPoint");
    MeshBuilder mesh;
    mesh.Glow(theme::kAction, 1.2f).Torus({0, 0.05f, 0}, 1.2f, 0.08f, 24, 6);
    mesh.Paint(0xD9DDE8).Rod({0, 0, 0}, {0, 3, 0}, 0.05f);
    mesh.Glow(theme::kSuccess, 1).Box({0.4f, 2.7f, 0}, {0.8f, 0.5f, 0.04f});
    ShowMesh(flag, mesh.Build());
    // The chime of a flag reached.
    flag.Add<AudioSource>().clip = ClipOf(Sound::Checkpoint);
    auto& trigger = flag.Add<BoxCollider>();
    // A trigger reports the runner without blocking the way, so the run goes straight through the
    // flag.
    trigger.isTrigger = true;
    // Covers the ring: its radius of 1.2 and its thickness of 0.08 make it 2.56 across, and the
    // box is 2.6. With a height of 3 and its centre at 1.5 the box stands on the ground.
    trigger.size = {2.6f, 3, 2.6f};
    trigger.center = {0, 1.5f, 0};
    flag.Add<DevRotateObject>().rotationSpeed = {0, 60, 0};
    return trigger;
}

/// Counts the flags at the left edge for as long as the run's controls show.
class FlagCount final : public Component {
public:
    // Shared by the calls that show and hide the panel, which must name the same one.
    static constexpr std::string_view kPanel = "Panel_SideMessageLeftMiddle";

    Ref<GameController> game;

    void OnEnable() override {
        // The message system is looked for once per showing, here. If it is missing, the count
        // stays away until the next time, so `BuildTemplateGame` makes the message panels before
        // it builds the play panel.
        KavMessagingSystem* messages = KavMessagingSystem::instance.Get();
        if (!messages) return;
        // Given to the message system as a function, so the text can be made from the current
        // numbers, such as "2/5" with the second of five flags. It captures a copy of the `Ref`
        // and not this component, and yields an empty string once the game is gone.
        const auto count = [game = game] {
            if (!game) return std::string{};
            const LevelController& level = game->levelController;
            return fmt::format("{}/{}", level.currentCheckPoint, level.LastCheckPoint);
        };
        // Shown without a time limit, so nothing but `OnDisable` below is there to take it down.
        messages->showPanel(kPanel, count, "Flags %=", std::nullopt, KAVUIMessage::kNoTurnOff);
    }

    // Looks the system up again and does not keep a pointer from `OnEnable`, as the system may
    // have gone first when the scene closes.
    void OnDisable() override {
        if (KavMessagingSystem* messages = KavMessagingSystem::instance.Get()) messages->hidePanel(kPanel);
    }
};

/// Writes the chosen level's objective while the level waits to start.
class Briefing final : public Component {
public:
    Ref<GameController> game;

    // The objective is read at each showing, so the text follows the stored level even if that
    // changed since the scene was built.
    void OnEnable() override {
        const auto& levels = game->levelController.Levels;
        // Entry 0 is unused, so a stored 0 becomes level 1, and a number past the end becomes the
        // last level. The bounds make sense only with at least two entries, so `BuildLevels` has
        // to run before the panel is shown.
        const int level = std::clamp(Prefs::GetInt(LevelSelection::kCurrentKey), 1, int(levels.size()) - 1);
        game->levelController.levelDiscriptionText->text = levels[std::size_t(level)].objective;
    }
};

/// Tells the pages when the player first runs.
class RunLesson final : public Component {
public:
    Ref<TutorialManager> pages;

    // Sends the action in every frame in which the stick is pushed, not just the first. The word
    // must match the page's `AwaitingAction`.
    void OnUpdate() override {
        if (Joystick::joystick) pages->BroadcastTutorialAction("run");
    }
};

/// Route points on the road, then up the side street and back.
const std::vector<Vec3>& Route() {
    // Twelve points in the order of the run. A level uses the first few of them, so inserting a
    // point near the front changes every level that reaches that far.
    static const std::vector<Vec3> route{{-22, 0, 0}, {-14, 0, 0}, {-6, 0, 0.8f}, {2, 0, -0.8f},
                                         {10, 0, 0},  {14, 0, 6},  {14, 0, 13},   {14, 0, 20},
                                         {14, 0, 9},  {14, 0, 1},  {22, 0, 0},    {30, 0, 0}};
    return route;
}

void BuildLevels(LevelController& controller) {
    Object& root = Object::Create("Levels");
    // The levels share this one start, 8 short of the first flag at x = -22.
    Object& start = root.AddChild("Start", {-30, 0, 0});
    start.SetEulerAngles({0, 90, 0});
    // One entry more than there are levels, so that a level's number is its index. Entry 0 stays
    // empty.
    controller.Levels.resize(kTemplateLevels + 1);
    for (int level = 1; level <= kTemplateLevels; ++level) {
        LevelData& data = controller.Levels[std::size_t(level)];
        // Spreads the flags evenly from 2 on the first level to the full 12 on the last.
        // Multiplying before dividing matters: the integer division would otherwise lose its
        // remainder early and the last level could fall short of the route. It also needs more
        // than one level, or it would divide by zero.
        const int count = 2 + (level - 1) * (int(Route().size()) - 2) / (kTemplateLevels - 1);
        // Ten seconds and three more per flag: 16 seconds for 2 flags and 46 for 12. The objective
        // below prints this same value, so text and clock cannot drift apart.
        data.secsRequireToCompleteLevel = 10 + 3 * count;
        data.objective =
            fmt::format("Reach the {} flags in order within {} seconds.", count, data.secsRequireToCompleteLevel);
        data.startPoint = start;
        Object& points = root.AddChild(fmt::format("Level {}", level));
        data.levelObject = points;
        // Takes the first `count` points of the route. The object names count from 1 while the
        // route counts from 0, so "Point 1" stands at entry 0.
        for (int index = 0; index < count; ++index)
            data.checkPoints.emplace_back(
                points.AddChild(fmt::format("Point {}", index + 1), Route()[std::size_t(index)]));
    }
}

void BuildCameraRig() {
    Object& rig = Object::Create("CameraRig");
    rig.tag = Camera::kMainTag;
    rig.Add<Camera>();
    rig.Add<FollowCamera>();
    // Stands 5 behind the start at x = -30 and looks along the road past it, which gives a
    // sensible view before the follow camera has moved.
    rig.SetPosition({-35, 2.6f, 0});
    rig.LookAt({-20, 1.5f, 0});
}

/// The controls and the clock while the run goes on; returns the panel.
Object& BuildPlayPanel(GameController& game, Object& hud) {
    // A reference into the game controller and not a copy, so the clock text set below reaches the
    // real level.
    LevelController& level = game.levelController;
    Object& play = Group(hud, "GamePlayPanel");
    game.GamePlayPanel = play;
    play.Add<InputsControler>();
    // Sits on the play panel so that the count comes and goes with it.
    play.Add<FlagCount>().game = game;
    LookArea(play);
    MoveStick(play);
    Object& clock = Plate(play, "Clock", At(kTop, {0, -theme::kMargin}, {220, 64}), theme::kPanel.WithAlpha(0.85f));
    Icon(clock, icons::kClock, At(anchors::kLeft, {16, 0}, {32, 32}), theme::kAction);
    // The text is a placeholder; the controller gets the field to write the time into.
    level.TimerText = Heading(clock, "00 : 00", Inset(56, 4, 12, 4));
    const Placement corner = At(kTopRight, {-theme::kMargin, -theme::kMargin}, Vec2{theme::kTouchSize});
    // The back key is the game controller's: it pauses play and resumes from the pause.
    IconButton(play, "OnClickPause", icons::kPause, corner).onClick.Add(game, &GameController::OnClickPause);
    return play;
}

/// The first level's page on how to run, which the first push of the stick ends.
TutorialManager& BuildRunLesson(Object& hud, Object& play) {
    // The manager sits on the HUD while the page is a child of the play panel. Hiding the play
    // panel hides the page with it, but leaves the manager running.
    TutorialManager& pages = hud.Add<TutorialManager>();
    Object& howTo = Plate(play, "HowToRun", At(kTop, {0, -108}, {560, 64}), theme::kPanel.WithAlpha(0.92f));
    Label(howTo, "Hold the stick to run to the glowing ring.", Fill(10));
    TutorialPage& page = howTo.Add<TutorialPage>();
    page.Name = "HowToRun";
    // Switches on both ways to end the page: the timer with its period of 8, and the action that
    // `RunLesson` sends.
    page.EnableTimer = page.EnableAction = true;
    page.TimerPeriod = 8;
    page.AwaitingAction = "run";
    howTo.SetActive(false);
    // Filed under the page's name, which is the string that the "Go" button passes to
    // `ShowTutorial`. The spelling must agree in both places.
    pages._tutorialPageEntries.push_back({page.Name, page});
    hud.Add<RunLesson>().pages = pages;
    return pages;
}

/// The level's objective before the start; its "Go" opens the run lesson on the first level.
void BuildBriefing(GameController& game, Object& canvas, TutorialManager& pages) {
    const DialogParts brief = Dialog(canvas, "LevelDescription", "The run", {theme::kDialogWidth, 380});
    game.levelDescriptionPanel = brief.root;
    Emblem(brief.body, icons::kFlag, At(kLeft, {8, 0}, {112, 112}));
    game.levelController.levelDiscriptionText = Label(brief.body, "", Inset(148, 0, 0, 0), Align::Left);
    brief.root.Add<Briefing>().game = game;
    SecondaryButton(brief.buttons, "OnClickHome", "Menu", kShared, icons::kHome)
        .onClick.Add(game, &GameController::OnClickHome);
    // The back key counts as "Go" here, so it starts the run and does not return to the menu.
    Button& go = BindBackKey(PrimaryButton(brief.buttons, "OnClickOK", "Go", kShared, icons::kPlay));
    go.onClick.Add(game, &GameController::OnClickOK);
    go.onClick.Add([&pages] {
        // The stored level is read at the press. On other levels the lesson is not opened.
        if (Prefs::GetInt(LevelSelection::kCurrentKey) == 1) pages.ShowTutorial("HowToRun");
    });
}

void BuildPause(GameController& game, Object& canvas) {
    const DialogParts pause = Dialog(canvas, "PausePanel", "Paused", {theme::kDialogWidth, 340});
    game.PausePanel = pause.root;
    pause.root.Add<ShowHideRect>();
    Label(pause.body, "The clock waits for you.", Fill());
    SecondaryButton(pause.buttons, "OnClickHome", "Menu", kShared, icons::kHome)
        .onClick.Add(game, &GameController::OnClickHome);
    SecondaryButton(pause.buttons, "OnClickRestart", "Restart", kShared, icons::kRestart)
        .onClick.Add(game, &GameController::OnClickRestart);
    // Not bound to the back key, unlike the buttons in other dialogs. The game controller already
    // resumes on that key, and a second binding would act on the same press.
    PrimaryButton(pause.buttons, "OnClickResume", "Resume", kShared, icons::kPlay)
        .onClick.Add(game, &GameController::OnClickResume);
}

/// A run's result. The results sound as the game's do.
Object& BuildResult(GameController& game, Object& canvas, std::string name, std::string title, std::string message,
                    bool won) {
    // `won` decides the kind of dialog here and whether "Next" appears below; after a lost run the
    // choices are the menu and another try.
    const LevelDialogParts dialog = LevelDialog(canvas, std::move(name), won ? LevelNews::Complete : LevelNews::Failed,
                                                std::move(title), std::move(message));
    SecondaryButton(dialog.buttons, "OnClickHome", "Menu", kShared, icons::kHome)
        .onClick.Add(game, &GameController::OnClickHome);
    SecondaryButton(dialog.buttons, "OnClickRestart", "Again", kShared, icons::kRestart)
        .onClick.Add(game, &GameController::OnClickRestart);
    if (won)
        PrimaryButton(dialog.buttons, "OnClickNext", "Next", kShared, icons::kNext)
            .onClick.Add(game, &GameController::OnClickNext);
    dialog.root.Add<ReactHAndler>();
    return dialog.root;
}

} // namespace

// The services come first, because the screens built afterwards use them. The offer comes before
// the levels and the store, which both keep a reference to it, and the levels come before the
// daily rewards, which unlock through them.
void BuildTemplateMenu() {
    EnsureFramework();
    EnsureAds();
    EnsureEconomy();
    menu::BuildNightBackdrop();
    AddAudio(Sound::NightTheme);

    Object& canvas = ScreenCanvas("Manu");
    MenuManager& menu = canvas.Add<MenuManager>();
    StoreManager& store = canvas.Add<StoreManager>();
    // On a canvas of its own with the dialog order, so that it lies above whichever screen opened
    // it.
    WatchVideoAdHandler& offer = VideoOffer(ScreenCanvas("Offers", theme::order::kDialog));
    BuildMenuPanel(canvas, menu);
    BuildSettings(canvas, menu);
    LevelSelection& levels = BuildLevels(canvas, menu, offer);
    BuildStore(canvas, menu, store, offer);
    BuildQuit(canvas, menu);
    BuildIconAds(canvas);
    menu.LoadingPanel = menu::LoadingScreen(canvas);

    // Two daily rewards, which give one level a day between them.
    const screens::Screen<DailyRewardNew> daily = screens::DailyTemplateLevel(canvas);
    daily.back.onClick.Add(levels, &LevelSelection::UnlockLevel);
    const screens::Screen<DailyReward1t> gift = screens::DailyLevel(canvas);
    gift.back.onClick.Add(levels, &LevelSelection::UnlockLevel);
}

// Builds the world, the run and then the panels, in an order that matters: the flag and the levels
// must be in the controller before the briefing reads them, and the play panel must exist before
// the lesson that hangs from it.
void BuildTemplateGame() {
    EnsureFramework();
    EnsureAds();
    EnsureEconomy();
    world::Place{"street"}.Build();
    AddAudio(Sound::GPHero);
    BuildCameraRig();

    Object& hud = ScreenCanvas("Hud", theme::order::kHud);
    Object& canvas = ScreenCanvas("GamePlay");
    GameController& game = canvas.Add<GameController>();
    // Names the controller's own member, so what is added through it lands in the game and not in
    // a copy.
    LevelController& level = game.levelController;
    // Pushes the runners in the order of their numbers, the same order in which the store lists
    // them.
    for (int number = 0; number < int(kRunnerPrices.size()); ++number)
        level.storeSelector.storeObjects.push_back(RunnerTemplate(number));
    level.CheckPoint = BuildCheckPoint();
    BuildLevels(level);

    // A message system left over from an earlier scene is used again, and a second one is not made
    // beside it. This has to stand before the play panel, whose flag count looks for the system.
    if (!KavMessagingSystem::instance) popups::MessagePanels().Instantiate();
    Object& play = BuildPlayPanel(game, hud);
    TutorialManager& pages = BuildRunLesson(hud, play);
    BuildBriefing(game, canvas, pages);
    BuildPause(game, canvas);
    game.levelCompletePanel =
        BuildResult(game, canvas, "LevelComplete", "Level complete", "Every flag taken, with time to spare.", true);
    game.levelFailedPanel =
        BuildResult(game, canvas, "LevelFailed", "Out of time", "The clock beat you this time.", false);
    game.loadingPanel = menu::LoadingScreen(canvas);
    game.videoADHandler = VideoOffer(ScreenCanvas("Offers", theme::order::kDialog));
    // Switches the panels off in one place, after their parts are wired. A new panel over the run
    // has to be added here, or it would cover the screen from the start. The offer and the lesson
    // page switch themselves off where they are built.
    for (const Ref<Object>& panel : {game.levelDescriptionPanel, game.PausePanel, game.levelCompletePanel,
                                     game.levelFailedPanel, game.loadingPanel})
        panel->SetActive(false);
}

} // namespace magpie::content
