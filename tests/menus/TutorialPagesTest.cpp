/*
 * Tests the tutorial registry with its pages, and the help panel, help trigger and menu hint
 * beside it. Pages are made as inactive children of one registry object, collected by Registry(),
 * and then shown, ended or cancelled by name. Pages have to exist before they are collected, and a
 * paused game has to be set going again by whoever cancels.
 */
#include "menus/tutorials/TutorialPages.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"
#include "menus/tutorials/Help.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class TutorialPagesTest : public EngineTest {
protected:
    // The object is inactive before the page is added, so the page shows only when the registry
    // asks for it. The name is copied into the object first and only then moved into the page.
    TutorialPage& Page(std::string name) {
        Object& object = registry.Owner().AddChild(name);
        object.SetActive(false);
        TutorialPage& page = object.Add<TutorialPage>();
        page.Name = std::move(name);
        return page;
    }
    // Call this once the test's pages are made, as pages added later are not collected. Afterwards
    // the plain member will do.
    TutorialManager& Registry() {
        registry.FindTutorialPagesInChildren();
        return registry;
    }

    TutorialManager& registry = Object::Create("Tutorials").Add<TutorialManager>();
};

TEST_F(TutorialPagesTest, APausingTimedPageEndsOnRealTimeAndRestoresTheGame) {
    TutorialPage& page = Page("Welcome");
    page.PauseTime = page.EnableTimer = true;
    int begun = 0, ended = 0;
    page.OnBeginEvent.Add([&] { ++begun; });
    page.OnEndEvent.Add([&] { ++ended; });
    Registry().ShowTutorial("Welcome");
    // Showing a page that is already up must not begin it again: the begin event is counted once
    // at the end.
    Registry().ShowTutorial("Welcome");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(page.Owner().ActiveSelf());
    // The page lasts five seconds: it is up at 4.9 and gone at 5.1. The scale is 0 all the while,
    // so a timer on game time would never run out.
    RunFor(4.9f);
    EXPECT_TRUE(page.Showing());
    RunFor(0.2f);
    EXPECT_FALSE(page.Showing());
    EXPECT_FALSE(page.Owner().ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialPagesTest, AnActionEndsOnlyThePagesThatWaitForExactlyIt) {
    TutorialPage& jump = Page("Jump");
    TutorialPage& other = Page("Other");
    for (TutorialPage* page : {&jump, &other}) page->EnableAction = true;
    jump.AwaitingAction = "jump";
    other.AwaitingAction = "Jump";
    Registry().ShowTutorial("Jump");
    registry.ShowTutorial("Other");
    // Actions are compared with their case, so \"jump\" ends the first page and leaves the one
    // that waits for \"Jump\", which is then alone in the waiting list.
    registry.BroadcastTutorialAction("jump");
    EXPECT_FALSE(jump.Showing());
    EXPECT_TRUE(other.Showing());
    ASSERT_EQ(registry.TutorialsAwaitingAction.size(), 1u);
    EXPECT_EQ(registry.TutorialsAwaitingAction[0].AwaitingAction, "Jump");
}

TEST_F(TutorialPagesTest, CancelLeavesTheGameHaltedAndADisabledRegistryShowsNothing) {
    TutorialPage& page = Page("Halt");
    page.PauseTime = true;
    int ended = 0;
    page.OnEndEvent.Add([&] { ++ended; });
    Registry().ShowTutorial("Halt");
    registry.CancelTutorial("Halt");
    // A cancelled page neither sends its end event nor restores the time scale, so the test sets
    // it back to 1 itself.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(ended, 0);
    Time::SetScale(1);
    registry.DisableTutorialManager();
    registry.ShowTutorial("Halt");
    EXPECT_FALSE(page.Showing());
}

TEST_F(TutorialPagesTest, TheFirstPageOfANameWinsAndADuplicateIsReported) {
    TutorialPage& first = Page("Twice");
    Page("Twice");
    Registry();
    EXPECT_EQ(registry.GetTutorialPages().size(), 1u);
    // The pointer is compared because both pages carry the same name, and only the address tells
    // which was kept.
    EXPECT_EQ(registry.GetTutorialPages().at("Twice").Get(), &first);
    EXPECT_EQ(Logged("Duplicate Tutorial Name found: Twice"), 1);
}

TEST_F(TutorialPagesTest, AHelpPanelCountsDownInGameSecondsAndHides) {
    Object& panel = Object::Create("Help");
    panel.SetActive(false);
    Text& text = panel.AddChild("Text").Add<Text>();
    HelpPanel& help = panel.Add<HelpPanel>();
    help.hideDelay = 3;
    help.uiText = text;
    // Activated last, so that the countdown starts with the delay and the text already set.
    panel.SetActive(true);
    EXPECT_EQ(text.text, "ramaining: 3 sec");
    std::vector<std::string> shown;
    // The text is read in the middle of each second, at 0.5, 1.5 and 2.5, well away from the
    // moments at which it changes. After three full seconds another 0.1 takes the panel past its
    // end.
    for (int second = 0; second < 3; ++second) {
        RunFor(0.5f);
        shown.push_back(text.text);
        RunFor(0.5f);
    }
    // The first line, misspelt, stands for the whole first second.
    EXPECT_EQ(shown, (std::vector<std::string>{"ramaining: 3 sec", "remaining: 2 sec", "remaining: 1 sec"}));
    RunFor(0.1f);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(TutorialPagesTest, AHelpTriggerOfOneOccurrenceHelpsOnTheFirstEntryOnly) {
    DevGameConstants::levelNumber = 2;
    Object& zone = Object::Create("Zone");
    HelpTrigger& trigger = zone.Add<HelpTrigger>();
    trigger.onLevelNo = {2};
    // With this off the trigger helps once, so three entries by the tagged player on a listed
    // level announce a single time.
    trigger.isInfinite = false;
    int announced = 0;
    zone.Add<HelpTriggerEvent>().OnTrigger.Add([&] { ++announced; });
    Object& player = Object::Create("Player");
    player.tag = DevGameConstants::PLAYER_TAG;
    Collider& body = player.Add<BoxCollider>();
    Frames();
    for (int entry = 0; entry < 3; ++entry) trigger.OnTriggerEnter(body);
    EXPECT_EQ(announced, 1);
}

TEST_F(TutorialPagesTest, TheMenuHintShowsOnTheFirstStartOnly) {
    // The second pass builds new objects with the same ID, so only what was stored under that ID
    // can tell the passes apart. The hint then goes and the mask comes on.
    for (const bool first : {true, false}) {
        Object& hint = Object::Create("Hint");
        Object& mask = Object::Create("Mask");
        mask.SetActive(false);
        MainMenuTutorialScript& script = hint.Add<MainMenuTutorialScript>();
        script.ID = "menuHint";
        script.Mask = mask;
        Frames();
        EXPECT_EQ(hint.ActiveSelf(), first);
        EXPECT_EQ(mask.ActiveSelf(), !first);
    }
}

} // namespace
} // namespace magpie
