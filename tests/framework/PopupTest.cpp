/*
 * Drives the dialogs, the loading overlay, the panel handler, the log buttons and the message
 * panels as a player would: it lets time pass, finds buttons on the screen and taps them. A
 * witness component takes the place of the ads layer and also listens to events, so what happened,
 * and in which order, ends up in one list of strings that the tests compare as a whole. The base
 * fixture loads a scene holding the framework and stops game time, so what the tests see move has
 * to run on real time. Message tests add the message panels on top, and a last fixture, run by
 * hand, renders everything to images.
 */
#include "content/framework/FrameworkObjects.h"
#include "content/framework/MessagePanels.h"
#include "content/ui/Widgets.h"
#include "engine/Ui.h"
#include "engine/device/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiInspector.h"
#include "framework/AdHooks.h"
#include "framework/events/EventHandler.h"
#include "framework/messages/KavMessagingSystem.h"
#include "framework/panels/Loader.h"
#include "framework/panels/PopupManager.h"
#include "framework/save/Logger.h"
#include "framework/scenes/SceneLoader.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiInspector::ShowsText;

/// Stands in for the ads layer, and writes down what the framework does.
struct Witness : Component, IAdFacade, IInterstitialSource {
    std::vector<std::string> seen;
    // Held until a test calls it, so the test decides when the video has been watched to its end.
    Action videoCompletion;

    void See(const std::string& what) { seen.push_back(what); }
    void Click() { See("click"); }
    void HideBigBannerForSceneLoad() override { See("hide banner"); }
    bool PopupVideoAvailable() override { return true; }
    void ShowPopupVideo(const std::string& subPlacement, Action completion) override {
        See("video " + subPlacement);
        videoCompletion = std::move(completion);
    }
    void ShowPopupInterstitial(const std::string& subPlacement) override { See("interstitial " + subPlacement); }
};

class PopupTest : public EngineTest {
protected:
    // The witness is a member and exists before this body runs. It has to be kept across scenes,
    // because the load below and those in the tests would otherwise take it away together with its
    // recorded list.
    PopupTest() : EngineTest({{"Room", EnsureFramework}}) {
        witness.Owner().KeepAcrossScenes();
        EventHandler::ButtonSound.AddListener(witness, &Witness::Click);
        Scenes::Load("Room");
        // Stops game time for the tests; RunFor still lets real time pass, which is what the
        // dialogs have to run on.
        Time::SetScale(0);
        Frames(2);
    }

    // Waits half a second so that a panel can finish moving, then checks the layout and taps the
    // middle of the named button. A missing button fails the test, but ends only this function,
    // not the test that called it.
    void Tap(const char* name) {
        RunFor(0.5f);
        EXPECT_THAT(UiInspector::Problems(), IsEmpty());
        const auto button = UiInspector::FindButton(name);
        ASSERT_TRUE(button) << name;
        TapAt(button->rect.Center());
    }
    // Keeps the pointer and not a copy of the text, so the text must outlive the dialog, as a
    // literal does.
    Action Note(const char* what) {
        return [this, what] { witness.See(what); };
    }
    // Asks for the instance on each call, so no reference is held across a scene load.
    static PopupManager& Popups() { return *PopupManager::Instance(); }

    Witness& witness = Object::Create("Witness").Add<Witness>();
};

TEST_F(PopupTest, ANoteClosesSilentlyAndIsReported) {
    EventHandler::AnalyticsEvent.AddListener(witness, &Witness::See);
    Popups().DialogueBoxError("Not enough cash");
    EXPECT_TRUE(ShowsText("Not enough cash"));
    EXPECT_FALSE(UiInspector::FindButton("DialogConfirm"));
    Tap("DialogCancel");
    EXPECT_FALSE(ShowsText("Note"));
    // The witness also hears button sounds, so the absence of "click" here is what shows the
    // silent close.
    EXPECT_THAT(witness.seen, ElementsAre("GenericPanelSmall_Panel_Opened", "GenericPanelSmall_Panel_Closed"));
}

TEST_F(PopupTest, OnlyTheLatestDialogsActionRunsAndMayOpenTheNext) {
    // Replaced by the next dialog before it is answered; neither of its actions may run later.
    Popups().ShowRewardedAd("Old", "", Note("old no"), Note("old yes"));
    // The Yes action opens another dialog while this one is still handling its own button. Closing
    // this one must not close the new dialog or drop its action.
    Popups().DialogueBoxWithYesNo(
        "New", "Sure?", "No", Note("no"), true,
        [&] { Popups().DialogueBoxWithOkOrCancel("Next", "Done", "OK", Note("ok")); }, "Yes");
    Tap("DialogConfirm");
    Tap("DialogCancel");
    // One click for each of the two taps, then the action of the second dialog; nothing from the
    // replaced one and no "no".
    EXPECT_THAT(witness.seen, ElementsAre("click", "click", "ok"));
    EXPECT_THAT(UiInspector::Buttons(), IsEmpty());
}

TEST_F(PopupTest, AVideoOfferAnswersEitherButton) {
    for (const char* button : {"DialogConfirm", "DialogCancel"}) {
        Popups().ShowRewardedAd("Free Cash", "Watch a video", Note("closed"), Note("watch"));
        Tap(button);
        EXPECT_FALSE(ShowsText("Free Cash"));
    }
    EXPECT_THAT(witness.seen, ElementsAre("click", "watch", "click", "closed"));
}

TEST_F(PopupTest, TheOverlayTakesEveryTouchWhileItShows) {
    Button& behind = ui::PrimaryButton(ui::ScreenCanvas("Screen"), "Behind", "Behind", ui::Sized(300, 100));
    behind.onClick.Add(witness, &Witness::Click);
    Popups().ActivatePanel("Loading");
    RunFor(0.5f);
    EXPECT_FALSE(UiInspector::FindButton("Behind"));
    // Taps the place directly, since the button cannot be looked up while it is covered. The
    // single click expected at the end shows that this touch did not get through.
    TapAt(behind.Owner().Require<UiRect>().ScreenRect().Center());
    Popups().DeActivateLoading();
    Tap("Behind");
    EXPECT_THAT(witness.seen, ElementsAre("click"));
}

TEST_F(PopupTest, ASpecialDialogOpensOverTheOthers) {
    // Each entry pairs a call that opens a dialog with the button that closes it. The 60 seconds
    // of the timed offer outlast the half second spent before each tap, so it does not close by
    // itself.
    const std::pair<Action, const char*> underneath[] = {
        {[&] { Popups().Show("Large", "Underneath", "Close"); }, "DialogCancel"},
        {[&] { Popups().TimedBaseGeneric("Offer", "Underneath", {}, {}, 60); }, "DialogConfirm"}};
    for (const auto& [open, closer] : underneath) {
        open();
        // Both special panels open over the same dialog in turn, and cancelling them must leave it
        // standing for its own button to close.
        for (const char* panel : {"SalePanel", "BuyPanel"}) {
            Popups().DialogueBoxSpecial("Traded", panel);
            Tap("DialogCancel");
            EXPECT_FALSE(ShowsText("Traded"));
        }
        Tap(closer);
        EXPECT_FALSE(ShowsText("Underneath"));
    }
    // The overlay is a panel too, but not one of the special dialogs, so its name is refused.
    EXPECT_THROW(Popups().DialogueBoxSpecial("", "Loading"), std::invalid_argument);
}

TEST_F(PopupTest, AnIgnoredOfferClosesInRealTimeWithOneInterstitial) {
    Popups().TimedBaseGeneric("Double Reward", "", Note("closed"), Note("reward"), 5);
    RunFor(4.8f);
    EXPECT_FALSE(UiInspector::FindButton("DialogCancel"));
    // After 4.8 of 5 seconds, 0.2 / 5 = 0.04 of the bar is left.
    EXPECT_NEAR(Popups().timedBaseGenericPanel->filbar->fillAmount, 0.04f, 0.02f);
    RunFor(0.3f);
    EXPECT_FALSE(ShowsText("Double Reward"));
    // Longer than another full countdown, so a second close or a second interstitial would be
    // recorded.
    RunFor(6);
    EXPECT_THAT(witness.seen, ElementsAre("click", "closed", "interstitial Default"));
}

TEST_F(PopupTest, ATakenOfferPaysOnlyWhenTheVideoCompletes) {
    Prefs::SetInt("selectmode", 1);
    Popups().TimedBaseGeneric("Double Reward", "", {}, Note("reward"), 5);
    Tap("DialogConfirm");
    // Runs past the five seconds of the offer. Once it is taken, the countdown must neither pay
    // the reward nor show an interstitial.
    RunFor(6);
    EXPECT_FALSE(Popups().Watched);
    // Ends the video; not before this may the reward be noted and the flag be set.
    witness.videoCompletion();
    EXPECT_TRUE(Popups().Watched);
    EXPECT_THAT(witness.seen, ElementsAre("click", "video CrazyTheftCompletDoubleRwd", "reward"));
}

TEST_F(PopupTest, TheOverlayCoversEachLoadAndLiftsEvenFromAPausedScene) {
    SceneLoader::OnSceneEndLoadEvent.AddListener(witness, &Witness::Click);
    // A load that fails must leave no overlay behind, and the list at the end shows that it hid no
    // banner and announced no finished load.
    EXPECT_ANY_THROW(SceneLoader::LoadSceneAsync("Nowhere"));
    EXPECT_FALSE(ShowsText("Loading"));
    // The second round starts from a scene that was itself reached through the loader, so anything
    // left over from the first load would show.
    for (int round = 0; round < 2; ++round) {
        Popups().DialogueBox("Left open");
        const auto load = SceneLoader::LoadSceneAsync("Room");
        EXPECT_FALSE(ShowsText("Left open"));
        ASSERT_TRUE(RunUntil([&] { return load->Progress() >= 1; }));
        // The overlay stays for a while after the scene is in: still there at 4.4 seconds, gone at
        // 4.6, although game time stands still.
        RunFor(4.4f);
        EXPECT_TRUE(ShowsText("Loading"));
        RunFor(0.2f);
        EXPECT_FALSE(ShowsText("Loading"));
    }
    EXPECT_THAT(witness.seen, ElementsAre("hide banner", "click", "hide banner", "click"));
    // The room sets up the framework each time it is built, and it has been built three times by
    // now; there must still be a single manager.
    EXPECT_EQ(Object::FindComponents<PopupManager>().size(), 1u);
}

TEST_F(PopupTest, TheOverlaysBarRunsToItsEndOnceTheSceneIsIn) {
    const auto load = SceneLoader::LoadSceneAsync("Room");
    // Read again after the scene has changed, so the overlay that holds the bar has to live
    // through the load.
    const Slider& bar = *Object::Find("Loading")->Require<Loader>().loadingBar;
    ASSERT_TRUE(RunUntil([&] { return load->Progress() >= 1; }));
    // Checked while the bar is still low, so reaching 1 within the next 0.6 seconds is a real run
    // to the end and not a bar that was already full.
    EXPECT_LT(bar.Value(), 0.5f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(bar.Value(), 1) << "the bar crept on after the scene had come";
    RunFor(1);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
}

TEST_F(PopupTest, GoingBackSwapsTheLastTwoPanels) {
    UIHandler& handler = Object::Create("Menu").Add<UIHandler>();
    for (const char* name : {"A", "B"}) handler.panels.push_back(handler.Owner().AddChild(name).Add<PanelBehaviour>());
    // Joins the names of the active panels, so "A" means that B is closed, and an empty string
    // that none is open.
    const auto open = [&] {
        std::string names;
        for (const auto& panel : handler.panels) names += panel->Owner().ActiveSelf() ? panel->Name() : "";
        return names;
    };
    handler.ActivatePanel("A");
    handler.ActivatePanel("B");
    handler.CallPreviousPanel();
    EXPECT_EQ(open(), "A");
    // Going back twice returns to B: the last two panels trade places, rather than a history being
    // walked further back.
    handler.CallPreviousPanel();
    EXPECT_EQ(open(), "B");
    handler.ActivatePanel("Unknown");
    // An unknown name closes what was open but does not become the current panel, which stays B.
    EXPECT_EQ(open(), "");
    EXPECT_EQ(handler.currentPanel->Name(), "B");
}

TEST_F(PopupTest, TheLogButtonsShowOnlyOnADevelopersMachineAndOpenAndEmptyTheEventLog) {
    const std::string log = Application::DataPath("EventLog.txt");
    ZN_Logger::Logger::Log(ZN_Logger::LogSettings::Instance(), "A line");
    RunFor(0.5f);
    EXPECT_FALSE(UiInspector::FindButton("Delete")) << "a player's copy offers to empty the log";
    EXPECT_NE(Files::Read(log), "");
    device.editor = true;
    // The scene is loaded again so that it is built with the flag already set.
    Scenes::Load("Room");
    Frames(2);
    Tap("export logfile");
    Tap("Delete");
    Frames();
    EXPECT_THAT(device.openedLinks, ElementsAre("file://" + log));
    // Expects empty contents and not a missing file: the log is emptied, not removed.
    EXPECT_EQ(Files::Read(log), "");
}

class MessageTest : public PopupTest {
protected:
    // Gives the panels, created with the members, a frame before the first message.
    MessageTest() { Frames(); }

    static KAVUIPanel& Panel(const char* name) {
        // Idle panels are inactive, so a plain search would miss them.
        return Object::Find(name, Search::IncludeInactive)->Require<KAVUIPanel>();
    }

    static constexpr const char* kLeft = "Panel_SideMessageLeftMiddle";
    KavMessagingSystem& messages = popups::MessagePanels().Instantiate().Require<KavMessagingSystem>();
};

TEST_F(MessageTest, SlidesInWhilePausedKeepsItsPlaceholderLiveAndAnswersOnce) {
    KAVUIPanel& panel = Panel("Panel_Ok_Cross");
    const UiRect& rect = panel.Owner().Require<UiRect>();
    for (const char* button : {"Ok", "Close"}) {
        // Waits 140 beyond the edge of a screen 720 high, and is at the middle, (640, 360), half a
        // second later.
        EXPECT_NEAR(Distance(rect.ScreenPosition(), {640, 720 + 140}), 0, 0.1f);
        std::string value = "1";
        messages.showPanel(
            "Panel_Ok_Cross", [&] { return value; }, "Left %=", "%= of %=", -1, ShowAnimationType::none,
            [&](bool ok) { witness.See(ok ? "yes" : "no"); });
        RunFor(0.5f);
        // The panel asks for the value again while it shows. The new value contains the
        // placeholder itself, which must be put in as it is and not replaced once more.
        value = "%=2";
        Frames();
        EXPECT_NEAR(Distance(rect.ScreenPosition(), {640, 360}), 0, 0.1f);
        EXPECT_TRUE(ShowsText("Left %=2") && ShowsText("%=2 of %=2"));
        Tap(button);
        // A second press while the panel is on its way out must not be answered; the list at the
        // end holds one answer for each round.
        panel.okButtonPressed();
        RunFor(0.5f);
        EXPECT_EQ(panel.messageState, KAVMessageState::idle);
        EXPECT_FALSE(panel.Owner().ActiveSelf());
    }
    EXPECT_THAT(witness.seen, ElementsAre("yes", "no"));
}

TEST_F(MessageTest, ABusyPanelRefusesHigherPrioritiesAndFallsBackToItsKind) {
    messages.showPanel(kLeft, {}, "First%=", {}, -1, ShowAnimationType::none, {}, 9);
    // The panel is busy with a message of priority 9, so this one is turned away and the heading
    // stays "First".
    messages.showPanel(kLeft, {}, "Refused", {}, -1, ShowAnimationType::none, {}, 1);
    EXPECT_TRUE(messages.showPanelWithFallBack(kLeft, {}, "Second", {}, -1));
    // The left panel and the right one it falls back to are both busy now, so there is no place
    // left.
    EXPECT_FALSE(messages.showPanelWithFallBack(kLeft, {}, "Third", {}, -1));
    // An unknown name has no kind to fall back to, so this fails whatever is free.
    EXPECT_FALSE(messages.showPanelWithFallBack("Unknown", {}, "Fourth", {}, -1));
    Frames();
    // Without a source for the value, the placeholder is replaced by nothing.
    EXPECT_EQ(Panel(kLeft).headingString, "First");
    EXPECT_EQ(Panel("Panel_SideMessageRightMiddle").headingString, "Second");
}

TEST_F(MessageTest, ANewMessageRestartsTheTurnOff) {
    Time::SetScale(1);
    messages.showPanel(kLeft, {}, "First", {}, 5, ShowAnimationType::shake);
    RunFor(3);
    messages.showPanel(kLeft, {}, "Second", {}, 5);
    // The first message would have ended at 5 seconds. The second came at 3 and runs until 8, so
    // the panel still shows at 7.9 and is leaving at 8.1.
    RunFor(4.9f);
    EXPECT_EQ(Panel(kLeft).messageState, KAVMessageState::showing);
    // The shake of the first message must not leave the panel tilted under the second.
    EXPECT_NEAR(Angle(Panel(kLeft).Owner().LocalRotation(), kNoRotation), 0, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(Panel(kLeft).messageState, KAVMessageState::animatingOut);
}

TEST_F(MessageTest, APanelFollowsTheScreenWhenItChangesItsShape) {
    // One screen at 4:3 and one at 20:9; the panel has to stay at half height with its right edge
    // in the last twentieth of the width.
    for (const IVec2 size : {IVec2{1024, 768}, IVec2{2400, 1080}}) {
        Screen::SetSize(size);
        messages.showPanel("Panel_SideMessageRightMiddle", {}, "Right", {}, KAVUIMessage::kNoTurnOff);
        RunFor(0.5f);
        const Rect shown = Panel("Panel_SideMessageRightMiddle").Owner().Require<UiRect>().ScreenRect();
        EXPECT_NEAR(shown.Center().y, float(size.y) / 2, 1);
        EXPECT_GT(shown.Max().x, float(size.x) * 0.95f);
        EXPECT_LT(shown.Max().x, float(size.x));
        messages.hidePanel("Panel_SideMessageRightMiddle");
        RunFor(0.5f);
    }
}

TEST_F(MessageTest, TheDemoShowsTwoMessagesAndItsAnswerHidesTheOffer) {
    Object::Create("Demo").Add<KavMessagingTest>().onclickbtn();
    RunFor(0.5f);
    EXPECT_TRUE(ShowsText("Taking Damage!") && ShowsText("Low Health , Watch Ad !"));
    Tap("Ok");
    RunFor(0.5f);
    EXPECT_EQ(Logged("In Call Back"), 1);
    // The answer to the offer has to hide this second panel too, not just be logged.
    EXPECT_EQ(Panel("EdgeMessageBottomWithButton").messageState, KAVMessageState::idle);
}

/// Renders each dialog, the overlay and the message panels for a person to look at. Run by hand, with a GL context:
///
///     MAGPIE_SHOTS=DIR [MAGPIE_SHOTS_SIZE=1280x720] build/framework_tests --gtest_filter='PopupShots.*'
class PopupShots : public MessageTest {
protected:
    void SetUp() override {
        const char* directory = std::getenv("MAGPIE_SHOTS");
        // Returns before a window is made, and TearDown then resets optionals that are still
        // empty, which does nothing.
        if (!directory) GTEST_SKIP() << "MAGPIE_SHOTS names no directory";
        directory_ = directory;
        if (const char* size = std::getenv("MAGPIE_SHOTS_SIZE")) Screen::SetSize(ParseWindowSize(size).value());
        // The renderer needs the GL context of the window, so the window is made first and, in
        // TearDown, released last.
        window_.emplace(WindowSettings{.size = Screen::Size(), .offscreen = true});
        renderer_.emplace();
        // Dialogs stand over a screen of the game, never over black.
        Object& screen = ui::Backdrop(ui::ScreenCanvas("Screen"), "Backdrop");
        ui::Title(screen, "Guild", ui::TopBand(40, 60));
        Frames();
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    // By default waits long enough for a panel to finish sliding in before the frame is drawn.
    void Shot(const std::string& name, float after = 0.6f) {
        RunFor(after);
        renderer_->Draw();
        renderer_->SavePng(directory_ + "/" + name + ".png");
        EXPECT_THAT(UiInspector::Problems(), IsEmpty()) << name;
    }

    std::string directory_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
};

TEST_F(PopupShots, EachDialogTheOverlayAndTheMessages) {
    Popups().DialogueBox("The vault is open. Take what you can carry before the guards come back.");
    Shot("note");
    Popups().DialogueBoxError("Not enough cash");
    Shot("error");
    Popups().DialogueBoxWithYesNo("Leave the heist?", "Everything in your bag will be lost.", "No", Note("no"), true,
                                  Note("yes"), "Yes");
    Shot("yes-no");
    Popups().Show("Contract", "Steal the painting from the study on the first floor, and leave no trace.", "Close", {},
                  true, Note("go"), "Accept");
    Shot("large");
    Popups().ShowRewardedAd("Free Cash", "Watch a short video to get 500 cash.", Note("closed"), Note("watch"));
    Shot("rewarded-video");
    Popups().TimedBaseGeneric("Double Reward", "Watch a video to double the loot of this level.", {}, {}, 5);
    // Two seconds into the five, so the bar is shown partly run down.
    Shot("timed-offer", 2);
    Popups().DialogueBoxSpecial("Sold for 1200 cash.", "SalePanel");
    Shot("sale");
    // The special dialog stays until it is answered, so it is closed here to keep it out of the
    // next shots.
    Tap("DialogCancel");
    Popups().ActivatePanel("Loading");
    Shot("loading", 2);
    Popups().DeActivateLoading();

    // These five messages go to five different panels, so none is refused because its panel is
    // busy.
    messages.showPanel(
        "Panel_Ok_Cross", [] { return "02:41"; }, "Time Left %=", "Open the safe before the time runs out.",
        KAVUIMessage::kNoTurnOff);
    messages.showPanel(kLeft, {}, "Kill 10 Enemies", {}, KAVUIMessage::kNoTurnOff);
    messages.showPanel(
        "Panel_SideMessageRightMiddle", [] { return "3"; }, "Kiss %= people", {}, KAVUIMessage::kNoTurnOff);
    messages.showPanel("EdgeMessageBottomWithButton", {}, "Low Health , Watch Ad !", {}, KAVUIMessage::kNoTurnOff);
    messages.showPanel("OnScreenMessageMid", {}, "Taking Damage!", {}, KAVUIMessage::kNoTurnOff);
    Shot("messages");
}

} // namespace
} // namespace magpie
