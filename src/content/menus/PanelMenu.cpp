// The panel menu: the main screen, the modes, the hub of the heist modes and the pages around them.

#include "content/menus/PanelMenu.h"
#include "ads/hooks/SceneHooks.h"

#include "content/economy/EconomyScreens.h"
#include "content/economy/ScreenParts.h"
#include "content/framework/Popups.h"
#include "content/heist/HeistScenes.h"
#include "content/menus/LevelPictures.h"
#include "content/menus/MenuExtras.h"
#include "content/menus/MenuParts.h"
#include "content/prison/PrisonLevelSelection.h"
#include "content/topdown/TopDownLevelSelection.h"
#include "content/ui/LevelScreens.h"
#include "content/ui/Parts.h"
#include "economy/contracts/ContractManager.h"
#include "engine/Core.h"
#include "heist/scenery/SceneAids.h"
#include "menus/languages/FixedTexts.h"
#include "menus/languages/LanguageSelectionScript.h"
#include "menus/panels/GuildPanel.h"
#include "menus/panels/LevelLists.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MainPanel.h"
#include "menus/panels/ModeSelection.h"
#include "menus/panels/StoryPanel.h"
#include "menus/panels/TabView.h"
#include "menus/template/TemplateGame.h"
#include "menus/tutorials/TutorialPages.h"
#include "modes/prison/LevelSelection.h"
#include "modes/topdown/TopDownMenus.h"

namespace magpie::content::menu {

using namespace ui;

namespace {

constexpr Placement kShared = Sized(0, theme::kTouchSize);
// The hub builds this many cards up front, and `HubForMode` switches off those beyond the stored
// mode's level count. A mode with more levels than this would have no card for the rest.
constexpr int kMissionCards = 20;

template <class Panel>
struct Screen {
    // A reference, so copies of the struct still lead to the one component on the canvas.
    Panel& panel;
    HeaderParts header;
};

/// A panel of the menu: a veil over the street with a header.
template <class Panel>
Screen<Panel> MenuScreen(Object& canvas, std::string name, std::string title, std::string backName,
                         float veil = 0.55f) {
    // The veil itself is the screen's root: the panel component and the header both sit on it, so
    // switching this one object shows or hides the whole screen. It starts off, and whoever opens
    // the screen turns it on.
    Object& root = Dimmer(canvas, std::move(name), veil);
    root.SetActive(false);
    Panel& panel = root.Add<Panel>();
    return {panel, Header(root, std::move(title), std::move(backName))};
}

// Makes a new group with each call rather than looking one up, so a build function calls it once
// per panel and keeps the result.
Object& ContentOf(const Component& panel) { return Group(panel.Owner(), "Content", kContentArea); }

struct ModeCard {
    // Becomes the name of the card's button object; the player reads `title` and `line`.
    const char* name;
    const char* title;
    const char* line;
    char32_t icon;
};

/// By mode number.
constexpr std::array<ModeCard, 6> kModeCards{{
    {"LoadMode:0", "Stealth", "Burgle houses by night", icons::kMoon},
    {"LoadMode:1", "Crazy theft", "Cars, cash and getaways", icons::kCar},
    {"LoadOpenWorld", "Open world", "Endless jobs in the city", icons::kMap},
    {"LoadMode:3", "Outdoor theft", "Farm, docks and camps", icons::kPaw},
    {"TopDownMode", "Top-down", "Plan it from above", icons::kTarget},
    {"PirsonModeLoad", "Prison escape", "Break out with powers", icons::kGavel},
}};

// The enum's value is used directly as the index into `kModeCards`, without a range check, so
// modes and cards must keep the same order and the value must lie between 0 and 5.
const char* ModeTitle(SelectedMode mode) { return kModeCards[std::size_t(mode)].title; }

/// Hides `hidden` while its own object shows, and then shows again those of them that it hid.
class HidesWhileShown final : public Component {
public:
    // Filled in after the component has been added, so the list takes effect from the next time
    // the object is shown.
    std::vector<Ref<Object>> hidden;

    // Notes just the parts that were on at this moment. A part that something else had already
    // switched off is left out of `hid`, and so `OnDisable` does not bring it up by mistake.
    void OnEnable() override {
        hid.clear();
        for (const Ref<Object>& part : hidden)
            if (part && part->ActiveSelf()) {
                part->SetActive(false);
                hid.push_back(part);
            }
    }
    // Works from `hid`, not from `hidden`, and tests each reference again, because a part may have
    // been destroyed while the screen was up.
    void OnDisable() override {
        for (const Ref<Object>& part : hid)
            if (part) part->SetActive(true);
        hid.clear();
    }

private:
    std::vector<Ref<Object>> hid;
};

/// Sets the hub for the stored mode: its title, and as many cards as it has levels.
class HubForMode final : public Component {
public:
    // The header's title, which the hub shares with this component.
    Ref<Text> title;
    // `cards`, `names` and `pictures` run in parallel: `BuildHub` adds one entry to each per
    // level, and `OnEnable` uses one index for the three.
    std::vector<Ref<Object>> cards;
    std::vector<Ref<Text>> names;     ///< Of the cards.
    std::vector<Ref<Image>> pictures; ///< Of the cards.

    // Runs whenever the hub is shown, so a mode chosen since the last visit is picked up here and
    // the cards need no rebuilding.
    void OnEnable() override {
        const SelectedMode mode = StoredMode();
        title->text = ModeTitle(mode);
        const int count = HeistLevelSets().LevelCount(mode);
        // With a count of 10, cards 0 to 9 are switched on and relabelled, and cards 10 to 19 are
        // switched off.
        for (int index = 0; index < std::ssize(cards); ++index) {
            cards[index]->SetActive(index < count);
            // Keeps the title and picture lookups below from being asked for a level that the mode
            // does not have. The hidden cards keep their old text, which nobody sees.
            if (index >= count) continue;
            names[index]->text = HeistLevelTitle(mode, index);
            // Replaces the texture alone; whatever else the card's sprite carries stays as the
            // card was built.
            pictures[index]->sprite.texture = HeistLevelPicture(mode, index).texture;
        }
    }
};

/// The game's name and motto, top left, over the lit street.
void BuildBrand(Object& root) {
    // Offsets run right and up from the anchor. A group at the top left therefore needs a positive
    // x and a negative y to lie inside the screen.
    Object& brand = Group(root, "Brand", At(kTopLeft, {theme::kMargin, -theme::kMargin}, {420, 110}));
    Icon(brand, icons::kGem, At(kLeft, {0, 10}, {64, 64}), theme::kAction);
    Text& name = Title(brand, "MAGPIE", Inset(80, 0, 0, 30), Align::Left);
    name.fontSize = 72;
    name.shadow = true;
    // Bold and shadowed: it stands over the lit street, not on a panel.
    Text& motto = HudLabel(brand, "ALL THAT GLITTERS IS YOURS", BottomBand(0, 28, 0), Align::Left);
    motto.fontSize = theme::kSmallSize;
    motto.color = theme::kAction;
}

/// The column of ways in, with the first start's word beside Play. Answers the button analytics that the links share.
GAListener& BuildMainColumn(PanelMenuParts& menu, Object& root, MainPanel& main) {
    // The height is that of five buttons and the four gaps of 12 between them. Another button in
    // the column means changing both numbers.
    Object& column = Column(root, At(kLeft, {theme::kMargin, 0}, {380, 5 * theme::kTouchSize + 4 * 12}), 12);
    // Button analytics that are switched off, kept on the buttons that they would count.
    GAListener& clicks = root.Add<GAListener>();
    // Lives on the root as a component, so the reference that Play's lambda captures below stays
    // good after this function returns.
    mAnalyticsManager& events = root.Add<mAnalyticsManager>();
    AdsListener& adRequests = root.Add<AdsListener>();
    Button& play = BigButton(column, "Play", "Play", icons::kPlay, true);
    play.onClick.Add(main, &MainPanel::Play);
    play.onClick.Add(clicks, &GAListener::Play_BtnClick);
    play.onClick.Add([&events] { events.LogEvent("Play"); });
    // A word for the first start only, beside the way in.
    Object& hint = Plate(root, "FirstStartHint", At(anchors::kLeft, {424, 168}, {480, 64}), theme::kPanel);
    Icon(hint, icons::kArrowLeft, At(anchors::kLeft, {14, 0}, {28, 28}), theme::kAction);
    Label(hint, "New in town? Your first job starts here.", Inset(52, 8, 12, 8), Align::Left);
    hint.Add<MainMenuTutorialScript>().ID = "menuHintSeen";
    Button& modes = BigButton(column, "Charater_Selection", "Modes", icons::kMap);
    modes.onClick.Add(main, &MainPanel::Charater_Selection);
    modes.onClick.Add(adRequests, &AdsListener::RequestIntSelection);
    // This button and the next get no click here. Their addresses go out through `PanelMenuParts`,
    // and the caller decides what they open.
    menu.guildButton = &BigButton(column, "OpenThiefGuildPanel", "Thieves' guild", icons::kThief);
    menu.shopButton = &BigButton(column, "OpenCharacters", "Characters", icons::kUsers);
    BigButton(column, "ChangeControls", "Controls", icons::kSettings).onClick.Add(main, &MainPanel::ChangeControls);

    return clicks;
}

/// The balances, the coin gift and the language button, top right.
struct MainPills {
    // Handed on to the coin gift, which `BuildMain` builds afterwards.
    coinmanager& wallet;
    Button& gift;
    Button& language;
    Image& flag;
};

// The gift and language buttons come back without clicks, because the dialogs that they open do
// not exist yet. `BuildMain` makes those next and wires the buttons then.
MainPills BuildPills(Object& root) {
    Object& pills =
        Row(root, At(kTopRight, {-theme::kMargin, -theme::kMargin}, {700, theme::kTouchSize}), 12, anchors::kRight);
    screens::SilverPill(pills);
    coinmanager& wallet = screens::CoinPill(pills);
    Button& gift =
        IconButton(pills, "OpenCoinGift", icons::kGift, Sized(theme::kTouchSize, theme::kTouchSize), theme::kSuccess);
    wallet.giftButton = gift;
    Button& language = IconButton(pills, "OpenLanguages", icons::kLanguage, Sized(112, theme::kTouchSize));
    // Built without a picture; the language script receives this object as its flag icon.
    Image& flag = Picture(language.Owner(), {}, At(anchors::kRight, {-10, 0}, {42, 28}));
    // Moves the icon to the left edge to make room for the flag. In a button 112 wide the icon
    // covers 12 to 48 and the flag 60 to 102.
    IconOf(language).Owner().Require<UiRect>().Place(At(anchors::kLeft, {12, 0}, {36, 36}));

    return {wallet, gift, language, flag};
}

/// The links along the bottom left, and Quit at the bottom right.
void BuildLinks(PanelMenuParts& menu, Object& root, MainPanel& main, GAListener& clicks) {
    // Wide enough for three buttons of 72 and two gaps of 12, which makes 240. The row stands 12
    // above the banner strip, as Quit does on the other side, so that both keep clear of it.
    Object& links = Row(root, At(kBottomLeft, {theme::kMargin, theme::kBannerStrip + 12}, {3 * 72 + 2 * 12, 72}), 12,
                        anchors::kLeft);
    Button& moreGames = IconButton(links, "MoreGames", icons::kPhone, Sized(72, 72));
    moreGames.onClick.Add(main, &MainPanel::MoreGames);
    moreGames.onClick.Add(clicks, &GAListener::MoreApps_BtnClick);
    Button& rate = IconButton(links, "Mygame", icons::kStar, Sized(72, 72));
    rate.onClick.Add(main, &MainPanel::Mygame);
    rate.onClick.Add(clicks, &GAListener::RateUs_BtnClick);
    Button& privacy = IconButton(links, "PrivacyPolicy", icons::kShield, Sized(72, 72));
    privacy.onClick.Add(main, &MainPanel::PrivacyPolicy);
    privacy.onClick.Add(clicks, &GAListener::PrivacyPolicy_BtnClick);
    // Gets its analytics here and nothing more. What the press really does is wired by the caller
    // through `menu.quitButton`.
    menu.quitButton =
        &DangerButton(root, "BackGame", "Quit",
                      At(kBottomRight, {-theme::kMargin, theme::kBannerStrip + 12}, {200, 72}), icons::kPower);
    menu.quitButton->onClick.Add(clicks, &GAListener::Exit_BtnClick);
}

/// The language picker, over everything; the top bar's button opens it and shows the chosen flag.
void BuildLanguagePicker(Object& canvas, MainPanel& main, Button& language, Image& flag) {
    Object& picker = Dimmer(canvas, "LanguagePanel");
    const DialogParts dialog = Dialog(picker, "Dialog", "Language", {720, 500});
    LanguageSelectionScript& languages = picker.Add<LanguageSelectionScript>();
    languages.LanguagePanel = picker;
    languages.showFlag = true;
    languages.SelectFlagIcon1 = flag.Owner();
    languages.FlagImage = Flags();
    main.selectLanguage = languages;
    Object& grid = Grid(dialog.body, Fill(), {300, theme::kTouchSize}, 2, 12);
    // One row of the table below. The member pointer lets a single loop bind a different method to
    // each button.
    struct Choice {
        const char* name;
        const char* text;
        void (LanguageSelectionScript::*select)();
        // An index into `FlagImage`, not the row's own position: French stands third but uses flag
        // 4, and Spanish and Portuguese share flag 1.
        int flag;
    };
    for (const Choice& choice : std::initializer_list<Choice>{
             {"SelectEnglish", "English", &LanguageSelectionScript::SelectEnglish, 0},
             {"SelectSpanish", "Español", &LanguageSelectionScript::SelectSpanish, 1},
             {"SelectFrench", "Français", &LanguageSelectionScript::SelectFrench, 4},
             {"SelectPortuguese", "Português", &LanguageSelectionScript::SelectPortuguese, 1},
             {"SelectIndonesian", "Indonesia", &LanguageSelectionScript::SelectIndonesian, 2},
             {"SelectGerman", "Deutsch", &LanguageSelectionScript::SelectGerman, 3},
             {"SelectArabic", "العربية", &LanguageSelectionScript::SelectArabic, 5},
         }) {
        Button& button = SecondaryButton(grid, choice.name, choice.text, {});
        Picture(button.Owner(), languages.FlagImage[std::size_t(choice.flag)], At(kLeft, {14, 0}, {42, 28}));
        button.onClick.Add(languages, choice.select);
    }
    // The value after the method is stored with the listener and passed when the button is
    // pressed. The same `SetActive` thus closes here with false and opens below with true.
    CloseButton(dialog.panel, "CloseLanguages").onClick.Add(picker, &Object::SetActive, false);
    language.onClick.Add(picker, &Object::SetActive, true);
}

// The order follows what the steps hand on. The column yields the analytics that the links need,
// and the pills yield the wallet, flag and buttons that the dialogs need. The dialogs hang from
// the canvas and not from the main panel, so they are not among the children that the mode screen
// hides.
void BuildMain(PanelMenuParts& menu, Object& canvas, MainPanel& main) {
    Object& root = main.Owner();
    BuildBrand(root);
    GAListener& clicks = BuildMainColumn(menu, root, main);
    const MainPills pills = BuildPills(root);
    BuildLinks(menu, root, main, clicks);
    // Dialogs of the main screen, over everything.
    BuildLanguagePicker(canvas, main, pills.language, pills.flag);
    Object& claim = screens::CoinGift(canvas, pills.wallet);
    // The panel is found by its name and used at once, so the coin gift has to keep a direct hold
    // on a child called "Panel"; renaming it there breaks this line.
    CloseButton(*claim.FindChild("Panel"), "CloseCoinGift").onClick.Add(claim, &Object::SetActive, false);
    pills.gift.onClick.Add(claim, &Object::SetActive, true);
}

void BuildModes(Object& canvas, ModeSelection& modes, const HeaderParts& header) {
    Object& content = ContentOf(modes);
    Object& grid = Grid(content, Fill(), {384, 250}, 3, 20);
    LockOpenWorld& cards = modes.Owner().Add<LockOpenWorld>();
    // The index is the mode number that `LoadMode` receives, which is why the order of
    // `kModeCards` cannot be changed freely.
    for (int mode = 0; mode < std::ssize(kModeCards); ++mode) {
        const ModeCard& card = kModeCards[std::size_t(mode)];
        const CardParts parts = Card(grid, card.name, card.title, ModePicture(mode), {}, CardState::Open);
        Badge(parts.button.Owner(), card.line, At(kBottom, {0, 64}, {300, 32}), theme::kRaised);
        // These four lists gain one entry per pass, so a position in them is a mode number too.
        // Both components get the same button and the same `current` mark.
        modes.modes.emplace_back(parts.button.Owner());
        cards.Modes.emplace_back(parts.button.Owner());
        cards.modesPos.emplace_back(parts.current);
        modes.selecter.emplace_back(parts.current);
        // Modes 0, 1 and 3 share `LoadMode` with their number bound to it, while 2, 4 and 5 each
        // have a method of their own. A new card falls into the default unless it gets a case
        // here.
        switch (mode) {
        case 2: parts.button.onClick.Add(modes, &ModeSelection::LoadOpenWorld); break;
        case 4: parts.button.onClick.Add(modes, &ModeSelection::TopDownMode); break;
        case 5: parts.button.onClick.Add(modes, &ModeSelection::PirsonModeLoad); break;
        default: parts.button.onClick.Add(modes, &ModeSelection::LoadMode, mode);
        }
    }
    modes.loading = LoadingScreen(modes.Owner());
    // The checkpoint game keeps to its own saves and has no hub, so it stays out of the mode cards; without this
    // entry no menu would lead to it.
    Button& checkpoints =
        SecondaryButton(header.right, "LoadCheckpointGame", "Checkpoint run", Sized(300, 0), icons::kFlag);
    // The loading screen goes up before the load is tried. If the scene is not there,
    // `LoadSceneIfPresent` answers false and the cover comes off again, which leaves the player on
    // the cards instead of behind a bar that never ends.
    checkpoints.onClick.Add([&modes] {
        modes.loading->SetActive(true);
        if (!LoadSceneIfPresent(ZNGS::GameController::kMenuScene)) modes.loading->SetActive(false);
    });

    // The two modes without a hub have level screens of their own, over the mode cards; back returns to the cards.
    const auto mount = [&content, &header](Object& screen) {
        // Nothing of the mode screen reads through this one's veil, which leaves the street in sight.
        screen.Add<HidesWhileShown>().hidden = {content, header.right, header.title.Owner(), header.back->Owner()};
    };
    Object& topDown = BuildTopDownLevelSelection(canvas, {});
    // The level screen hangs from the canvas, beside the mode screen. Hiding the mode screen's
    // content and header therefore does not take the level screen down with them.
    mount(topDown);
    modes.TopDownLevels = topDown;
    // The back action can be passed before `levelSelection` is set, because the lambda reads that
    // field when it is called and not when it is made.
    Object& prison = prison::BuildLevelSelection(canvas, [&modes] { modes.levelSelection->SetActive(false); });
    mount(prison);
    modes.levelSelection = prison;
}

// Ties three components together: `HubForMode` dresses the cards, `StoryPanel` takes the presses
// on them and on Play, and `GuildPanel` holds the buttons and the scrolling list. The scene itself
// is loaded at the end, in the `onMissionReady` listener.
void BuildHub(Object& canvas, UIHandler& handler, GuildPanel& hub, const HeaderParts& header) {
    screens::SilverPill(header.right);
    screens::CoinPill(header.right);
    header.back->onClick.Add(hub, &GuildPanel::OnBackButtonClick);
    Object& content = ContentOf(hub);

    // Leaves the height of the footer free below the list, and 24 more as a gap.
    Object& levels = Group(content, "Levels", Inset(0, 0, 0, theme::kTouchSize + 24));
    StoryPanel& story = levels.Add<StoryPanel>();
    // The address is kept, so this must be an object that outlives the menu.
    story.sets = &HeistLevelSets();
    story.guidpanel = hub;
    const ScrollParts list = ScrollList(levels, Fill(), true, 18);
    hub.Horizontal = list.view;
    HubForMode& forMode = hub.Owner().Add<HubForMode>();
    // The first `OnEnable` overwrites the title given to the header, so "Stealth" is just what
    // stands there until then.
    forMode.title = header.title;
    // Positions in the lists count from 0, while mission numbers count from 1. The first card is
    // entry 0 in `missions`, `locks` and `cards`, but passes 1 to `OnClickMission`.
    for (int level = 0; level < kMissionCards; ++level) {
        // Each card's title and picture are those of its level in the mode that the hub opens for.
        const CardParts card = Card(list.content, fmt::format("OnClickMission:{}", level + 1),
                                    fmt::format("Level {}", level + 1), {}, Sized(240, 0));
        card.lock.Add<LevelsDisable>();
        // The card's own mark stays off, as this list has one shared rim for the chosen level,
        // made after the loop.
        card.current.SetActive(false);
        Badge(card.button.Owner(), std::to_string(level + 1), At(kTopLeft, {16, -16}, {52, 36}));
        card.button.onClick.Add(story, &StoryPanel::OnClickMission, level + 1);
        story.missions.emplace_back(card.button);
        story.locks.emplace_back(card.lock);
        forMode.cards.emplace_back(card.button.Owner());
        forMode.names.emplace_back(card.title);
        forMode.pictures.emplace_back(card.picture);
    }
    story.selector = SelectionRim(list.content);
    // Has to follow the loop, when the lock of every card is in the list.
    levels.Add<LocksController>().locks = story.locks;
    // The outdoor set is half as long as the others, and so is its list.
    auto& length = list.content.Add<ManageContentLength>();
    length.originalContent = list.content;
    // Makes an empty, inactive group beside the list's content, with the placement that the
    // content has now. It is a measure to copy from and is not meant to be seen.
    const auto model = [&list](std::string name) -> Object& {
        Object& shape = Group(*list.content.Parent(), std::move(name), list.content.Require<UiRect>().GetPlacement());
        shape.SetActive(false);
        return shape;
    };
    length.duplicateContent = model("OutdoorLength");
    length.temp = model("StoryLength").Require<UiRect>();

    Object& footer = Row(content, BottomBand(0, theme::kTouchSize), 16, anchors::kLeft);
    Button& skills = SecondaryButton(footer, "OnSkillsClick", "Skills", Sized(220, 0), icons::kTraining);
    skills.onClick.Add(hub, &GuildPanel::OnSkillsClick);
    hub.blackmarketButton = SecondaryButton(footer, "OpenBlackMarketPanel", "Market", Sized(220, 0), icons::kCart);
    // Panels are asked for by name. A misspelt or renamed panel still compiles, so the string has
    // to be kept in step by hand.
    hub.blackmarketButton->onClick.Add([&handler] { handler.ActivatePanel("BlackMarketPanel"); });
    hub.contractButton = SecondaryButton(footer, "OpenContractPanel", "Contracts", Sized(240, 0), icons::kContract);
    hub.contractButton->onClick.Add([&handler] { handler.ActivatePanel("ContractPanel"); });
    hub.nextButton = PrimaryButton(content, "loadMission", "Play", At(kBottomRight, {0, 0}, {260, 72}), icons::kPlay);
    hub.nextButton->onClick.Add(story, &StoryPanel::loadMission);

    story.loadingPanel = LoadingScreen(canvas);
    // Which level is on its way, under the bar. Its number comes with two spaces of its own.
    Heading(*story.loadingPanel, "Level", At(kCenter, {-85, -132}, {160, 44}), Align::Right);
    // The word spans -165 to -5 from the centre and ends at its right edge; the number spans 0 to
    // 120 and starts at its left edge. They read as one line however many digits the number has.
    Heading(*story.loadingPanel, "", At(kCenter, {60, -132}, {120, 44}), Align::Left).Owner().Add<Updtae_Levelno>();
    // The mode and level are read when the mission is ready, not when the hub is built.
    // `PrepareStoryLevel` must run first, since `ThroughStoryIntro` takes its scene and answers
    // the one that is really loaded. If that one is missing, the loading panel is taken down and
    // the hub can be used again.
    story.onMissionReady.Add([&story] {
        const std::string scene = PrepareStoryLevel(StoredMode(), story.level, *story.sets);
        if (!LoadSceneIfPresent(ThroughStoryIntro(StoredMode(), story.level, scene)))
            story.loadingPanel->SetActive(false);
    });
}

void BuildControls(PanelBehaviour& page, UIHandler& handler, const HeaderParts& header) {
    header.back->onClick.Add([&handler] { handler.ActivatePanel(MenuPanels::kMain); });
    struct Line {
        char32_t icon;
        const char* what;
        const char* touch;
        const char* keys;
    };
    static constexpr std::array<Line, 6> kLines{{
        {icons::kMove, "Move, drive", "Joystick, pedals", "WASD or the arrows"},
        {icons::kEye, "Look", "Drag anywhere else", "Drag with the left button"},
        {icons::kGrab, "Take, open", "The amber button", "F"},
        {icons::kJump, "Jump", "Its button", "Space"},
        {icons::kPause, "Back, pause", "Its button", "Escape"},
        {icons::kPoint, "Menus", "Tap", "Click"},
    }};
    constexpr float kRow = 48, kGap = 6, kPadding = 16, kTabs = 72, kSheetWidth = 1000;
    const float rows = float(kLines.size());
    // Six rows of 48, five gaps of 6 and twice the padding of 16 make 350. Adding a line to the
    // table lengthens the sheet by itself.
    const float sheetHeight = rows * kRow + (rows - 1) * kGap + 2 * kPadding;
    Object& content = ContentOf(page);
    Object& strip = Row(content, At(kTop, {0, 0}, {kSheetWidth, kTabs}), 12, anchors::kLeft);
    TabView& tabs = content.Add<TabView>();
    // Builds one tab and its sheet. `how` points to a member of `Line`, so the same loop writes
    // the touch column for one tab and the keys column for the other.
    const auto tab = [&](int index, const char* caption, char32_t icon, const char* Line::*how) {
        Button& button = SecondaryButton(strip, fmt::format("ActivateTab:{}", index), caption, Sized(320, 0), icon);
        // The index must equal the tab's position in `tabEntities`. Each call appends one entry,
        // so the calls below have to run in order from 0.
        button.onClick.Add(tabs, &TabView::ActivateTab, index);
        // The open tab is lit from beneath, and cannot be pressed again.
        Object& lit = parts::Shape(button.Owner(), "Lit", BottomBand(0, 6, 16), theme::kAction).Owner();
        lit.SetActive(false);
        // The sheets lie on the same spot, 84 below the top, which is the tab strip and a gap of
        // 12. They rely on `TabView` to show one at a time.
        Object& sheet = Panel(content, caption, At(kTop, {0, -(kTabs + 12)}, {kSheetWidth, sheetHeight}));
        Object& table = Column(sheet, Inset(32, kPadding, 32, kPadding), kGap, anchors::kTop);
        for (const Line& line : kLines) {
            Object& row = Plate(table, "Line", Sized(0, kRow), theme::kRaised);
            Icon(row, line.icon, At(kLeft, {16, 0}, {30, 30}), theme::kAction);
            // The sheet leaves its rows 936 wide, so 7% is about 65, clear of the icon that ends
            // at 46. The second column starts at 42%, just past the end of this one.
            Label(row, line.what, Region({0.07f, 0}, {0.4f, 1}, 6), Align::Left);
            Label(row, line.*how, Region({0.42f, 0}, {1, 1}, 6), Align::Left);
        }
        // The reference points into a vector and may dangle once the next tab is appended, so it
        // is used within this call and not kept.
        TabView::TabEntity& entity = tabs.tabEntities.emplace_back(sheet, button);
        entity.OnActivate.Add(lit, &Object::SetActive, true);
        entity.OnDeactivate.Add(lit, &Object::SetActive, false);
    };
    tab(0, "Touch", icons::kPoint, &Line::touch);
    tab(1, "Mouse and keyboard", icons::kKeyboard, &Line::keys);
    LinkedPassage(content, At(kBottom, {0, 0}, {kSheetWidth, theme::kTouchSize}));
}

} // namespace

// First makes the screens, then gives the handler their panels, and then fills them in. This
// function shows none of them itself. The lambdas capture the handler by reference, which holds
// because it is a component of the canvas and not a local object.
PanelMenuParts BuildPanelMenu(Object& canvas) {
    PanelMenuParts menu{canvas.Add<MenuUIHandler>()};
    UIHandler& handler = menu.handler;

    // A bare group without the veil and header of `MenuScreen`, so the street behind stays fully
    // lit.
    MainPanel& main = Group(canvas, MenuPanels::kMain).Add<MainPanel>();
    main.Owner().SetActive(false);
    menu.mainPanel = main.Owner();

    const Screen<ModeSelection> modes = MenuScreen<ModeSelection>(canvas, MenuPanels::kModes, "Modes", "onBack");
    modes.header.back->onClick.Add(modes.panel, &ModeSelection::onBack);
    main.mode_selection = modes.panel.Owner();
    const Screen<GuildPanel> hub = MenuScreen<GuildPanel>(canvas, MenuPanels::kHub, "Stealth", "OnBackButtonClick");
    const Screen<PanelBehaviour> controls =
        MenuScreen<PanelBehaviour>(canvas, MenuPanels::kControls, "Controls", "Back");

    SkillsPanel& skills = screens::Skills(canvas, handler);
    const screens::Screen<BackMarketPanel> market = screens::MarketPanel(canvas, "Back");
    // Back leads to the hub and not to the main screen, because the hub's footer is where the
    // market and the contracts are opened.
    market.back.onClick.Add([&handler] { handler.ActivatePanel(MenuPanels::kHub); });
    BindBackKey(market.back);
    const screens::OnwardScreen<ContractPanel> board = screens::ContractBoard(canvas, "Back", "StartContract");
    board.back.onClick.Add([&handler] { handler.ActivatePanel(MenuPanels::kHub); });
    BindBackKey(board.back);
    // The contract is looked up at the press, so the scene is that of the contract chosen by then
    // and not of one known when the board was built.
    board.next.onClick.Add(
        [] { LoadSceneIfPresent(PrepareContract(ContractManager::instance->contract->locationID)); });

    // Can be set only now, when the skills, market and contract panels exist beside the others.
    handler.panels = {main, modes.panel, hub.panel, controls.panel, skills, market.logic, board.logic};

    BuildMain(menu, canvas, main);
    BuildModes(canvas, modes.panel, modes.header);
    BuildHub(canvas, handler, hub.panel, hub.header);
    BuildControls(controls.panel, handler, controls.header);
    // The mode screen opens over the main screen, which stays up beneath it; its parts would read through the veil.
    HidesWhileShown& over = modes.panel.Owner().Add<HidesWhileShown>();
    // Takes the children that the main panel has at this point, so it must come after `BuildMain`;
    // a part added later would stay visible behind the mode cards. The panel object itself is not
    // listed and remains active.
    for (Object* part : main.Owner().Children()) over.hidden.emplace_back(*part);
    return menu;
}

} // namespace magpie::content::menu
