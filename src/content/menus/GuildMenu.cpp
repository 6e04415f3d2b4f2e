// The thieves' guild: its hub with the story and the contracts, the perks, the training and the market, and the
// highlighter that leads a new player through them.

#include "content/menus/GuildMenu.h"
#include "ads/hooks/RectangleHooks.h"

#include "content/economy/EconomyScreens.h"
#include "content/framework/Popups.h"
#include "content/heist/HeistScenes.h"
#include "content/menus/LevelPictures.h"
#include "content/menus/MenuParts.h"
#include "engine/Core.h"
#include "menus/guild/MainMenuManager.h"
#include "menus/guild/TutorialManager.h"
#include "menus/languages/FixedTexts.h"
#include "menus/panels/LevelLists.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MainPanel.h"

namespace magpie::content::menu {

using namespace ui;
using DevArchitecture::MainMenuManager;

namespace {

// The most mission cards the story row may hold. BuildHub clamps the number of stealth levels to
// it, so a sixth level gets no card in the hub.
constexpr int kGuildMissions = 5;

/// Lights a tab of the guild while the menu gives it the pressed look.
class TabLook final : public Component {
public:
    // The sprite that counts as lit. It has to differ from the sprite of the resting look, since
    // the comparison in OnLateUpdate is the one sign of a pressed tab.
    Sprite pressed;
    // The face colour the tab had when LightWhenPressed ran, put back whenever the tab is not lit.
    Color rest;

    // Works the look out anew from the current sprite each time, so the code that swaps the sprite
    // need not report the change. Face, label and icon are set together: dark text on the action
    // colour when lit, the usual text colour otherwise.
    void OnLateUpdate() override {
        Image& face = Owner().Require<Image>();
        const bool lit = face.sprite == pressed;
        face.color = lit ? theme::kAction : rest;
        LabelOf(Owner().Require<Button>()).color = lit ? theme::kNight : theme::kText;
        IconOf(Owner().Require<Button>()).color = lit ? theme::kNight : theme::kText;
    }
};

// Call it once the tab has its final resting colour and the pressed sprite is set: both are taken
// over here, and a later change to either does not reach the TabLook.
void LightWhenPressed(Button& tab, const Sprite& pressed) {
    TabLook& look = tab.Owner().Add<TabLook>();
    look.pressed = pressed;
    look.rest = tab.Owner().Require<Image>().color;
}
constexpr Placement kShared = Sized(0, theme::kTouchSize);

// The highlighter component sits on the canvas and not on the overlay, because the overlay starts
// inactive and is switched on and off while the component has to stay. Besides the highlighter's
// own fields, this fills the two dialogue fields of the guild.
void BuildHighlighter(MainMenuManager& guild) {
    Object& canvas = ScreenCanvas("Highlighter", theme::order::kTutorial);
    auto& highlighter = canvas.Add<DevArchitecture::TutorialManager>();
    Object& overlay = Dimmer(canvas, "TutorialPanel", 0.6f);
    overlay.SetActive(false);
    highlighter.tutorialPanel = overlay;

    Image& copy = Group(overlay, "Highlight", Sized(200, 72)).Add<Image>(theme::kAction.WithAlpha(0.35f));
    copy.Owner().Add<Button>().showsPress = false;
    // The negative inset lets the rim stand 4 units outside the copy on each side. Its corner
    // radius grows by the same 4, so the rim keeps an even distance round a corner of the theme's
    // radius.
    Group(copy.Owner(), "Rim", Fill(-4)).Add<Image>(theme::kAction, Sprite::Rounded(theme::kCorner + 4, 4));
    highlighter.tutorialImage = copy;
    // Laid out as a button with an icon; the highlighter fills them from the button that it points at.
    highlighter.tutorialIcon = Icon(copy.Owner(), icons::kPlay, At(kLeft, {20, 0}, {30, 30}), theme::kText);
    highlighter.tutorialLabel = Heading(copy.Owner(), "", Inset(56, 9, 18, 9));

    // A lesson is never a cage: this, or the back key, takes it down, and the step comes again at its next turn.
    const Placement corner = At(kTopRight, {-theme::kMargin, -theme::kMargin}, {270, theme::kTouchSize});
    // The back key and a press on the button both end in Dismiss, because the key is bound to the
    // button and not to the highlighter itself.
    BindBackKey(SecondaryButton(overlay, "Dismiss", "Skip lesson", corner, icons::kSkip))
        .onClick.Add(highlighter, &DevArchitecture::TutorialManager::Dismiss);

    Object& note = Plate(overlay, "Note", At(kTop, {0, -150}, {560, 64}), theme::kPanel);
    highlighter.tutorialText = Heading(note, "", Fill(8));
    highlighter.tutorialText->color = theme::kAction;

    // Hangs from the canvas beside the overlay, not inside it, so an explanation can be shown
    // without the dimming and does not vanish with the overlay.
    Object& explanation = Panel(canvas, "TutorialDialogue", At(kBottom, {0, theme::kBannerStrip + 100}, {720, 150}));
    // It explains, and keeps nothing below it from the player's finger.
    explanation.Require<Image>().blocksTouches = false;
    explanation.SetActive(false);
    Emblem(explanation, icons::kHint, At(kLeft, {20, 0}, {80, 80}));
    guild.tutorialDialogueText = Label(explanation, "", Inset(120, 16, 24, 16), Align::Left);
    // Guild and highlighter hold the same panel, so a change of its active state by one is seen by
    // the other. Its text is handed to the guild alone.
    guild.tutorialDialoguePanel = highlighter.tutorialDialoguePanel = explanation;
}

// Builds the hub inactive and stores in the guild each part that it changes later. The story panel
// is left active and the contracts panel is switched off, so the hub is laid out with the story in
// front.
void BuildHub(MainMenuManager& guild, Object& canvas) {
    Object& hub = Dimmer(canvas, "ThiefGuildPanel", 0.55f);
    hub.SetActive(false);
    guild.thiefGuildPanel = hub;
    const HeaderParts header = Header(hub, "Thieves' guild", "BackGame");
    header.back->onClick.Add(guild, &MainMenuManager::BackGame);
    screens::SilverPill(header.right);
    screens::PerkPointPill(header.right);
    // The guild's own purse: the quit offer's reward lands in "cash".
    screens::NamedCurrencyPill(header.right, "cash");
    screens::NamedCurrencyPill(header.right, "gems");
    Object& content = Group(hub, "Content", kContentArea);
    screens::GuildStats(content, At(kTop, {0, 0}, {900, 96}));

    Object& tabs = Row(content, At(kTopLeft, {0, -112}, {500, theme::kTouchSize}), 12, anchors::kLeft);
    // Two looks that the tabs tell apart by their sprite; `TabLook` colours them.
    guild.storyButtonPressed = guild.contractButtonPressed = Sprite::Rounded(theme::kCorner + 0.5f);
    guild.storyButtonUnPressed = guild.contractButtonUnPressed = Sprite::Rounded(theme::kCorner);
    Button& storyTab = SecondaryButton(tabs, "OpenStoryPanel", "Story", Sized(240, 0), icons::kBook);
    storyTab.onClick.Add(guild, &MainMenuManager::OpenStoryPanel);
    guild.storyButtonImage = storyTab.Owner().Require<Image>();
    // Has to come after the pressed sprites are assigned above, since TabLook takes its own copy.
    LightWhenPressed(storyTab, guild.storyButtonPressed);
    Button& contractTab = SecondaryButton(tabs, "OpenContractsPanel", "Contracts", Sized(240, 0), icons::kContract);
    contractTab.onClick.Add(guild, &MainMenuManager::OpenContractsPanel);
    guild.contractButtonImage = contractTab.Owner().Require<Image>();
    LightWhenPressed(contractTab, guild.contractButtonPressed);
    guild.contractButton = contractTab;

    // The top inset of 200 clears the stats, which are 96 high, and the tabs, which begin at 112.
    // The bottom inset leaves room for the footer's touch height and a gap of 20.
    const Placement lists = Inset(0, 200, 0, theme::kTouchSize + 20);
    Object& story = Group(content, "StoryPanel", lists);
    guild.storyPanel = story;
    Object& missions = Row(story, Fill(), 18);
    // A mission for each stealth level, and the second one, which opens after the first play, in any case.
    const int count = std::clamp(HeistLevelSets().LevelCount(SelectedMode::Stealth), 2, kGuildMissions);
    for (int level = 0; level < count; ++level) {
        const CardParts card =
            Card(missions, fmt::format("SetLevelNumber:{}", level), fmt::format("Mission {}", level + 1),
                 HeistLevelPicture(SelectedMode::Stealth, level), Sized(220, 0));
        card.current.SetActive(false);
        card.lock.Add<LevelsDisable>();
        // Binds the level counted from 0, while the card's title counts from 1: the card "Mission
        // 1" sends 0.
        card.button.onClick.Add(guild, &MainMenuManager::SetLevelNumber, level);
        // Cards and locks are appended in the same pass, so one index, the level number, finds
        // both the card and its lock.
        guild.missions.emplace_back(card.button.Owner());
        guild.missionLocks.emplace_back(card.lock);
        // Reached on every build because the count is at least 2, so the fields for the second
        // mission are set whatever the number of levels.
        if (level == 1) {
            guild.mission2ButtonImage = card.button.Owner().Require<Image>();
            // The second card starts deaf to touches, so its button cannot be pressed until this
            // is switched back on.
            SetTakesTouches(*guild.mission2ButtonImage, false);
            guild.nowAvailableText = Badge(card.button.Owner(), "NEW", At(kTopLeft, {14, -14}, {80, 36})).Owner();
        }
    }
    guild.selector = SelectionRim(missions);

    Object& contracts = Group(content, "ContractsPanel", lists);
    contracts.SetActive(false);
    guild.contractsPanel = contracts;
    screens::ContractBriefing(contracts, Fill());

    Object& footer = Row(content, BottomBand(0, theme::kTouchSize), 16, anchors::kLeft);
    guild.thiefGuildPerkButton = SecondaryButton(footer, "OpenPerksPanel", "Perks", Sized(220, 0), icons::kMedal);
    guild.thiefGuildPerkButton->onClick.Add(guild, &MainMenuManager::OpenPerksPanel);
    guild.blackMarketButton = SecondaryButton(footer, "OpenBlackMarketPanel", "Market", Sized(220, 0), icons::kCart);
    guild.blackMarketButton->onClick.Add(guild, &MainMenuManager::OpenBlackMarketPanel);
    // Placed in the content and not in the footer's row, so it keeps to the right corner whatever
    // the row on the left holds.
    guild.thiefGuildStartButton =
        PrimaryButton(content, "LoadScene", "Start", At(kBottomRight, {0, 0}, {260, 72}), icons::kPlay);
    guild.thiefGuildStartButton->onClick.Add(guild, &MainMenuManager::LoadScene);
}

// Each screen builder returns its logic component, and that component's owner is the panel the
// guild keeps. The strings passed in only name the buttons; the listeners are bound here, and a
// new button name needs its own binding.
void BuildScreens(MainMenuManager& guild, Object& canvas) {
    const screens::PerkScreenParts perks = screens::Perks(canvas, "BackGame", "OpenTrainingPanel");
    guild.perkPanel = perks.logic.Owner();
    guild.perkBackButton = perks.back;
    guild.lockPickPerkButton = perks.firstLockPerk;
    guild.unLockPerkButton = perks.buyPerk;
    guild.trainPerkButton = perks.next;
    perks.back.onClick.Add(guild, &MainMenuManager::BackGame);
    perks.next.onClick.Add(guild, &MainMenuManager::OpenTrainingPanel);

    const auto training = screens::Training(canvas, "BackGame", "TrainingNextButton");
    guild.trainingPanel = training.logic.Owner();
    training.back.onClick.Add(guild, &MainMenuManager::BackGame);
    training.next.onClick.Add(guild, &MainMenuManager::TrainingNextButton);

    const auto market = screens::GuildMarket(canvas, "BackGame");
    guild.blackMarketPanel = market.logic.Owner();
    market.back.onClick.Add(guild, &MainMenuManager::BackGame);
    // The parts hold references to their buttons, so the loop goes over their addresses to reach
    // the real buttons.
    for (Button* back : {&perks.back, &training.back, &market.back}) BindBackKey(*back);

    guild.loadingPanel = LoadingScreen(canvas);
}

// Builds the offer and the quit dialog, both inactive, and hands their roots to the guild.
void BuildExit(MainMenuManager& guild, Object& canvas) {
    const DialogParts offer = Dialog(canvas, "ExitOfferPanel", "SPECIAL OFFER", {theme::kDialogWidth, 400});
    offer.root.SetActive(false);
    offer.title.Owner().Add<ConvertSpecialOfferText>();
    Emblem(offer.body, icons::kGift, At(kLeft, {8, 0}, {112, 112}), theme::kSuccess);
    Label(offer.body, "Before you go: watch a video and take 1000 silver with you.", Inset(148, 0, 0, 0), Align::Left);
    Button& decline = SecondaryButton(offer.buttons, "CloseOfferPanel", "No, Thanks", kShared);
    LabelOf(decline).Owner().Add<NoThanksConvert>();
    decline.onClick.Add(guild, &MainMenuManager::CloseOfferPanel);
    // Looks the video manager up at the moment of the press, not while building. With no manager
    // in place the press does nothing.
    VideoButton(offer.buttons, "WatchExitOffer", "Watch", kShared).onClick.Add([] {
        if (RewardedVideoManger::instance) RewardedVideoManger::instance->Show();
    });
    guild.exitOfferPanel = offer.root;
    // The dialogs stand clear of the bottom-right corner, where the medium rectangle shows while they are up.
    offer.root.Add<ReactHAndler>();

    const DialogParts quit = Dialog(canvas, "GameExitPanel", "Quit", {theme::kDialogWidth, 360});
    quit.root.SetActive(false);
    ExitPanel& exit = quit.root.Add<ExitPanel>();
    quit.root.Add<Ads_Handler>().isExitPanel = true;
    Emblem(quit.body, icons::kMoon, At(kLeft, {8, 0}, {112, 112}), theme::kInfo);
    Label(quit.body, "Leave the city for tonight? Your loot and progress are kept.", Inset(148, 0, 0, 0), Align::Left);
    Button& stay = SecondaryButton(quit.buttons, "OnNo", "Stay", kShared, icons::kBack);
    stay.onClick.Add(exit, &ExitPanel::OnNo);
    // Staying is told to two listeners, the exit panel and the guild; the bound false is the
    // argument that the guild's method receives.
    stay.onClick.Add(guild, &MainMenuManager::ShowOrHideQuitDailog, false);
    // While this dialog is up, the back key answers Stay, not Quit.
    BindBackKey(stay);
    DangerButton(quit.buttons, "OnYes", "Quit", kShared, icons::kPower).onClick.Add(exit, &ExitPanel::OnYes);
    guild.gameExitPanel = quit.root;
}

} // namespace

// The guild lives on an object of its own, outside the canvas, so hiding a panel does not switch
// it off. Its level sets and main panel are set first, then each builder fills in more of its
// fields.
MainMenuManager& BuildGuildMenu(Object& canvas, const PanelMenuParts& menu) {
    MainMenuManager& guild = Object::Create("Guild").Add<MainMenuManager>();
    guild.sets = &HeistLevelSets();
    guild.mainMenuPanel = menu.mainPanel;
    menu.guildButton->onClick.Add(guild, &MainMenuManager::OpenThiefGuildPanel);
    menu.quitButton->onClick.Add(guild, &MainMenuManager::BackGame);
    BindBackKey(*menu.quitButton);
    // The back key reaches the guild through buttons bound with BindBackKey, such as the quit
    // button above. If the guild read the key as well, one press could be handled twice.
    guild.readsBackKey = false;

    BuildHub(guild, canvas);
    BuildScreens(guild, canvas);
    BuildExit(guild, canvas);
    BuildHighlighter(guild);
    return guild;
}

} // namespace magpie::content::menu
