/*
 * Plays each kind of lock from the key press that opens its close-up to the moment it is gone,
 * using simulated touches, keys and mouse. Each test opens a bench scene, which finds the
 * container and the player and counts the container's success and failure calls. It then presses
 * the unlock key, works the lock and checks what is left: the container's locked state, the
 * counts, the tools, and whether player and controls are back. Lock fields such as the sweet spot
 * or the combination are read directly, so that the input can be aimed at the right answer. One
 * plain test covers how a level's lock description is parsed.
 */
#include "content/locks/LockBench.h"
#include "content/locks/LockStages.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Json.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldText.h"
#include "framework/events/EventHandler.h"
#include "heist/flow/GamePlayManager.h"
#include "locks/PKBombLock.h"
#include "locks/PKContainer.h"
#include "locks/PKInventory.h"
#include "locks/PKLock.h"
#include "locks/PKPanelLock.h"
#include "locks/PKSafeLock.h"
#include "locks/PanelHints.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using namespace PKToolkit;

std::vector<SceneDefinition> Benches() {
    std::vector<SceneDefinition> scenes{{"Empty", [] {}}};
    // Each scene captures its bench by value, because the scene is built when a test loads it,
    // long after this loop has ended.
    for (const lockables::BenchScene& bench : lockables::BenchScenes())
        scenes.push_back({bench.name, [bench] { lockables::BuildLockBench(bench.plan, bench.tools); }});
    return scenes;
}

/// A bench scene with a thief at one lockable thing, played by touches and keys.
class LocksTest : public EngineTest {
protected:
    LocksTest() : EngineTest(Benches()) {}

    // Can be called more than once in a test: container and player then point into the new scene,
    // and the handlers go on the new container. The two counters are not reset, so a test that
    // loops over scenes must clear them itself.
    void Open(std::string_view bench) {
        Screen::SetSize({1280, 720});
        Scenes::Load(bench);
        Frames(3);
        container = Object::FindComponent<PKContainer>(Search::IncludeInactive);
        player = Object::Find("Player");
        ASSERT_TRUE(container && player);
        container->SuccessCalls.Add([this] { ++successes; });
        container->FailCalls.Add([this] { ++failures; });
    }
    /// The thief presses the offered button, and the close-up comes up.
    void Unlock() {
        // Nothing here checks that a lock appeared, so the same press also serves the test where
        // the lock is refused. Tests that need the lock look it up and assert it afterwards.
        InputFeed::KeyDown(Key::F);
        Frames(1);
        InputFeed::KeyUp(Key::F);
        Frames(2);
    }
    void Hold(Key key, float seconds) {
        InputFeed::KeyDown(key);
        RunFor(seconds);
        InputFeed::KeyUp(key);
        Frames(1);
    }
    /// A finger dragged horizontally by `pixels`, a few at a time, and left down.
    void Drag(int id, Vec2& at, float pixels) {
        // Moves in whole steps of 4 pixels, one a frame, so it can overshoot by less than one
        // step: 10 pixels become three moves, 12 in all. The position is changed in place, which
        // lets the caller lift the finger where it ended.
        const float step = pixels > 0 ? 4.f : -4.f;
        for (float done = 0; std::abs(done) < std::abs(pixels); done += step) {
            at.x += step;
            InputFeed::TouchMove(id, at);
            Frames(1);
        }
    }
    PKInventory& Tools() { return player->Require<PKInventory>(); }
    // Inactive locks count as present too. It is also true before a lock has ever opened, so a
    // test must first assert that the lock is there for this to mean that it closed.
    bool LockGone() const { return !Object::FindComponent<LockKind>(Search::IncludeInactive); }
    /// The bench lock's screen position of a point of the close-up.
    Vec2 OnScreen(const Camera& camera, Vec3 point) const { return Vec2(camera.WorldToScreen(point)); }

    PKContainer* container = nullptr;
    Object* player = nullptr;
    int successes = 0, failures = 0;
};

// What a level says about its locks

TEST(ReadLock, KnowsTheFourKindsAndTheDifficultyOfEach) {
    using lockables::LockKind;
    // A bare string names the kind alone. Both that form and an object without a difficulty give
    // difficulty 1.
    const std::vector<std::tuple<std::string, LockKind, int>> good{
        {R"("pin")", LockKind::Pin, 1},
        {R"("safe")", LockKind::Safe, 1},
        {R"({"kind": "panel", "difficulty": 3})", LockKind::Panel, 3},
        {R"({"kind": "bomb"})", LockKind::Bomb, 1}};
    for (const auto& [text, kind, difficulty] : good) {
        const lockables::LockPlan plan = lockables::ReadLock(Json::Parse(text, "level.json"));
        EXPECT_EQ(plan.kind, kind) << text;
        EXPECT_EQ(plan.difficulty, difficulty) << text;
    }
    // In order: an unknown kind, a difficulty beyond the range, a misspelled key and a value of
    // the wrong type. The misspelling is deliberate: it shows that an unknown key is an error and
    // does not quietly leave the difficulty at 1.
    for (const std::string text :
         {R"("padlock")", R"({"kind": "panel", "difficulty": 4})", R"({"kind": "pin", "difficuly": 2})", R"(3)"})
        EXPECT_THROW(lockables::ReadLock(Json::Parse(text, "level.json")), DataError) << text;
}

// The pin lock

TEST_F(LocksTest, PinLockOpensByTouchWithTheCylinderFingerHeldStill) {
    Open("LockBenchPin");
    Unlock();
    auto* lock = Object::FindComponent<PKLock>();
    ASSERT_TRUE(lock);
    EXPECT_FALSE(player->ActiveSelf());
    // The close-up needs time before it takes input; state 1 is the one in which the pick can be
    // worked.
    RunFor(1);
    ASSERT_EQ(lock->lockState, 1);

    const float target = lock->sweetspot;
    Vec2 pick{640, 300};
    InputFeed::TouchDown(0, pick);
    Frames(1);
    // The distance in degrees divided by the degrees turned per pixel gives the pixels to drag.
    // The tolerance below leaves room for the last step's overshoot.
    Drag(0, pick, (target - lock->rotatePivot) / lock->lockPickLeverRotationSpeed);
    EXPECT_NEAR(lock->PickAngle(), target, 2);
    EXPECT_TRUE(lock->unLockButtonImage->ActiveSelf()) << "the pick shows that it is in the spot";

    // The cylinder finger comes down and stays; the pick finger lifts, and the turn goes on.
    InputFeed::TouchDown(1, {300, 300});
    RunFor(0.4f);
    EXPECT_GT(lock->unlockProgress, 0.2f);
    // Only the pick's finger lifts. Progress must go on growing from the cylinder's finger alone,
    // so the second threshold is higher than the first.
    InputFeed::TouchUp(0, pick);
    RunFor(0.4f);
    EXPECT_GT(lock->unlockProgress, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 4));
    InputFeed::TouchUp(1, {300, 300});
    Frames(2);
    EXPECT_FALSE(container->locked);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_EQ(Tools().Count("lockpicks"), 5);
}

TEST_F(LocksTest, PinLockOpensByKeysAndAJammedPickBreaksInSeconds) {
    Open("LockBenchPin");
    Unlock();
    auto* lock = Object::FindComponent<PKLock>();
    ASSERT_TRUE(lock);
    RunFor(1);
    // Far from the spot, the cylinder jams and the pick breaks.
    const float s = lock->sweetspot, edge = lock->sweetspotRange + lock->sweetspotFalloff + 5;
    const float wrong = s + edge <= 90 ? s + edge : s - edge;
    // Dividing degrees by 60 gives the seconds to hold the key: 30 degrees take half a second. The
    // sign of the difference chooses the key, E for a larger angle and Q for a smaller one.
    Hold(wrong > lock->rotatePivot ? Key::E : Key::Q, std::abs(wrong - lock->rotatePivot) / 60);
    InputFeed::KeyDown(Key::D);
    const bool broke = RunUntil([&] { return Tools().Count("lockpicks") == 4; }, 4);
    InputFeed::KeyUp(Key::D);
    EXPECT_TRUE(broke) << "a jammed pick holds for a few seconds only";
    // The broken pick has to be replaced before the next try. Both the state and the visible pick
    // are awaited, as keys pressed earlier would not turn the new one.
    ASSERT_TRUE(RunUntil([&] { return lock->lockState == 1 && lock->lockpick->ActiveSelf(); }, 3));
    RunFor(1);

    // The pivot is read again here, so the hold is measured from where the new pick stands and not
    // from the wrong angle tried before.
    Hold(s > lock->rotatePivot ? Key::E : Key::Q, std::abs(s - lock->rotatePivot) / 60);
    EXPECT_NEAR(lock->PickAngle(), s, 3);
    Hold(Key::D, 1.3f);
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    EXPECT_FALSE(container->locked);
    EXPECT_EQ(successes, 1);
}

TEST_F(LocksTest, ThePinLocksKnobTurnsUntilThePickBindsAndLetsGo) {
    Open("LockBenchPin");
    Unlock();
    auto* lock = Object::FindComponent<PKLock>();
    ASSERT_TRUE(lock);
    RunFor(1);
    const Camera& camera = *lock->mCamera;
    const Vec2 knob = OnScreen(camera, lock->Owner().FindChild("unLockButton")->Position());
    const float s = lock->sweetspot, edge = lock->sweetspotRange + lock->sweetspotFalloff + 5;
    const float wrong = s + edge <= 90 ? s + edge : s - edge;
    Hold(wrong > lock->rotatePivot ? Key::E : Key::Q, std::abs(wrong - lock->rotatePivot) / 60);

    // One press far from the spot: the knob lets go where the pick binds, and no pick breaks by itself.
    TapAt(knob);
    // Twenty seconds is far longer than a jammed pick lasts under a held key, so a knob that went
    // on turning would have broken one by now.
    RunFor(20);
    EXPECT_FALSE(lock->UnlockNow);
    EXPECT_EQ(Tools().Count("lockpicks"), 5);
    EXPECT_EQ(lock->lockState, 1);
    EXPECT_GT(lock->lockpickHealthCount, lock->lockpickHealth - 1);

    // The pick moves again, and the knob opens the lock from the spot.
    Hold(s > lock->rotatePivot ? Key::E : Key::Q, std::abs(s - lock->rotatePivot) / 60);
    EXPECT_NEAR(lock->PickAngle(), s, 3);
    TapAt(knob);
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 4));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Tools().Count("lockpicks"), 5);
}

TEST_F(LocksTest, ThePinLockReportsOnceWhenItsLastPickBreaks) {
    Open("LockBenchPin");
    // With a single pick, the first break is also the last, and the lock fails instead of bringing
    // out another.
    Tools().inventory[0].count = 1;
    int levelFails = 0;
    Unlock();
    auto* lock = Object::FindComponent<PKLock>();
    ASSERT_TRUE(lock);
    int lockFails = 0;
    // The lock and its container are counted apart, because the failure passes from one to the
    // other and each must report it exactly once.
    lock->FailCalls.Add([&] { ++lockFails; });
    container->FailCalls.Add([&] { ++levelFails; });
    RunFor(1);
    // The pick is never moved in this test, so the spot is put well away from it. Turning the
    // cylinder then jams whatever spot the lock had chosen.
    lock->sweetspot = 60;
    InputFeed::KeyDown(Key::D);
    ASSERT_TRUE(RunUntil([&] { return lock->lockState == 2; }, 4));
    InputFeed::KeyUp(Key::D);
    ASSERT_TRUE(RunUntil([&] { return lockFails > 0; }, 3));
    // A video that completes now comes too late: the lock has already failed.
    lock->UnlockDoor();
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    Frames(2);
    EXPECT_EQ(lockFails, 1);
    EXPECT_EQ(levelFails, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(container->locked);
    EXPECT_TRUE(player->ActiveInHierarchy());
}

TEST_F(LocksTest, ALevelThatFailsWhileALockIsOpenClosesItOnce) {
    Open("LockBenchPanel");
    Unlock();
    auto* panel = Object::FindComponent<PKPanelLock>();
    ASSERT_TRUE(panel);
    int panelFails = 0;
    panel->onFailure.Add([&] { ++panelFails; });
    // The failure comes from the level and not from the panel, yet the close-up must still shut,
    // and the container must count one failure.
    EventHandler::OnLevelFail.Send();
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    EXPECT_EQ(panelFails, 1) << "the panel hears the failure that its own report raises, and lets it pass";
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_TRUE(Object::Find("Controls")->ActiveSelf());
}

TEST_F(LocksTest, AMissingToolIsRefusedAndTheControlsStay) {
    Open("LockBenchSafe");
    // The entry stays in the inventory with a count of zero, so what is refused is a tool that is
    // known but used up.
    Tools().inventory[1].count = 0;
    Object* controls = Object::Find("Controls");
    Unlock();
    EXPECT_TRUE(LockGone());
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_TRUE(controls && controls->ActiveSelf());
    EXPECT_TRUE(container->activatorDetected) << "the caption goes on saying what is missing";
    EXPECT_EQ(Logged("You don't have any safecracking tools"), 1);
}

// The number of an old or edited save reaches the lock as the character that the level put in play.
TEST_F(LocksTest, AStoredCharacterWithoutAnEntryStillOpensTheLockAndIsLogged) {
    // One number past the characters and one below zero. Each must fall back to the player in the
    // scene and be logged once, which makes the two entries counted after the loop.
    for (const int stored : {2, -1}) {
        Prefs::SetInt("SelectedPlayer", stored);
        Open("LockBenchPin");
        EXPECT_EQ(container->activator.Get(), player) << stored;
        Unlock();
        EXPECT_FALSE(LockGone()) << stored;
    }
    EXPECT_EQ(Logged("names no character"), 2);
}

TEST_F(LocksTest, ADoorIsCaptionedInTheChosenLanguageAndASafeKeepsItsName) {
    // Index 6 is German. It stays stored for both scenes, so the safe's unchanged caption comes
    // from its own name and not from another language.
    Prefs::SetInt("languageindex", 6);
    Open("LockBenchPin");
    EXPECT_EQ(container->lockedCaption, "Verschlossene Tür");
    Open("LockBenchSafe");
    EXPECT_EQ(container->lockedCaption, "Safe");
}

TEST_F(LocksTest, TheLockIsToldTheLastInventoryEntryOfItsTool) {
    Open("LockBenchSafe");
    // The tool stands at indices 0 and 2, and 2 is expected. The list is replaced before the lock
    // opens, since the opening is what hands the index over.
    Tools().inventory = {{"safecracking tools", 1}, {"lockpicks", 5}, {"safecracking tools", 1}};
    Unlock();
    auto* safe = Object::FindComponent<PKSafeLock>();
    ASSERT_TRUE(safe);
    EXPECT_EQ(safe->requiredToolIndex, 2);
}

TEST_F(LocksTest, SparePicksAreCollectedOnce) {
    Open("LockBenchPin");
    Object* picks = Object::Find("SparePicks");
    ASSERT_TRUE(picks);
    player->SetPosition(picks->Position());
    // The extra frames give the pickup a chance to fire again. The five picks become eight; a
    // second collection would show as more.
    Frames(3);
    EXPECT_EQ(Tools().Count("lockpicks"), 8);
    EXPECT_FALSE(Object::Find("SparePicks"));
}

// The wire panel

TEST_F(LocksTest, TheFirstPanelLeadsThroughItsTutorialAndOpens) {
    Open("LockBenchPanel");
    // A beam that the panel powers, one out of its reach, and a guard standing on the floor beside it.
    auto& beam = Object::Create("Beam", {1.5f, 1, 1}).Add<BoxCollider>(Vec3{2, 0.1f, 0.1f});
    auto& farBeam = Object::Create("Far beam", {0, 1, 9}).Add<BoxCollider>(Vec3{2, 0.1f, 0.1f});
    beam.isTrigger = farBeam.isTrigger = true;
    auto& guard = Object::Create("Guard", {1.5f, 0, 0.5f}).Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
    Frames(1);
    Unlock();
    auto* panel = Object::FindComponent<PKPanelLock>();
    auto* hints = Object::FindComponent<PanelLockUIHandler>();
    ASSERT_TRUE(panel && hints);
    Frames(2);
    ASSERT_TRUE(hints->hintPanel->ActiveSelf());
    // A panel switches off what it powers around it while it is open, and exactly that on again after; floors,
    // walls and people stay solid.
    auto& floor = Object::Find("Room")->Require<BoxCollider>();
    EXPECT_TRUE(floor.Enabled());
    EXPECT_TRUE(guard.Enabled());
    EXPECT_FALSE(beam.Enabled());
    EXPECT_TRUE(farBeam.Enabled());
    Object* ok = Object::Find("_OkButtonClick");
    ASSERT_TRUE(ok);
    // Accepting the hint with its toggle untouched stores 1. The toggle test below gets 0 from the
    // same button.
    TapAt(Vec2(ok->Require<UiRect>().ScreenRect().Center()));
    EXPECT_EQ(Prefs::GetInt("showstarthint"), 1);
    const Camera& camera = *panel->cameraObject;
    // Taps go in pairs, first the slot a plug sits in and then the slot it moves to: 2 to 0, then
    // 1 to 3. The waits let the panel settle between taps.
    for (const int slot : {2, 0, 1, 3}) {
        RunFor(1.2f);
        Object* target = panel->Owner().FindChild("Slot" + std::to_string(slot));
        TapAt(OnScreen(camera, target->Position()));
        RunFor(0.5f);
    }
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    EXPECT_FALSE(container->locked);
    EXPECT_EQ(Prefs::GetInt("PKPANEL_COMPLETE"), 1);
    EXPECT_TRUE(floor.Enabled());
    EXPECT_TRUE(beam.Enabled());
}

TEST_F(LocksTest, TheStartHintComesBackWhenItsToggleWasFlipped) {
    Open("LockBenchPanel");
    Unlock();
    Frames(2);
    const auto tapButton = [&](std::string_view name) {
        Object* button = Object::Find(name);
        ASSERT_TRUE(button);
        TapAt(Vec2(button->Require<UiRect>().ScreenRect().Center()));
    };
    // The toggle must be tapped first, because the OK button stores the choice and closes the
    // hint. The hint closes now either way; only the stored value differs.
    tapButton("_DontShowAgainToggle");
    tapButton("_OkButtonClick");
    EXPECT_EQ(Prefs::GetInt("showstarthint"), 0);
    EXPECT_FALSE(Object::FindComponent<PanelLockUIHandler>()->hintPanel->ActiveSelf());
}

TEST_F(LocksTest, AWireThatStillCrossesAnotherKeepsThePanelShut) {
    // These are the values that a finished tutorial leaves behind. They are set before the scene
    // opens, so that the panel takes taps at once without its start hint.
    Prefs::SetInt("PKPANEL_COMPLETE", 1);
    Prefs::SetInt("showstarthint", 1);
    Open("LockBenchPanel3");
    Unlock();
    auto* panel = Object::FindComponent<PKPanelLock>();
    ASSERT_TRUE(panel);
    Frames(2);
    // Follows the plug to the object it connects from and finds the wire there. A missing child
    // would be dereferenced, so the index must belong to an existing plug.
    const auto wire = [&](int socket) -> PKPanelWire& {
        return panel->plugs[std::size_t(socket)].connectsFrom->FindChild("Wire")->Require<PKPanelWire>();
    };
    // The first wire crosses both others; the second is moved clear of it, into a crossing with the third.
    EXPECT_TRUE(wire(0).isIntersecting);
    const Camera& camera = *panel->cameraObject;
    TapAt(OnScreen(camera, panel->Owner().FindChild("Slot0")->Position()));
    RunFor(0.5f);
    TapAt(OnScreen(camera, panel->Owner().FindChild("Slot4")->Position()));
    RunFor(1);
    EXPECT_TRUE(wire(0).isIntersecting) << "it still crosses the third wire";
    EXPECT_TRUE(wire(1).isIntersecting);
    EXPECT_FALSE(panel->success);

    // Put right, every plug in a marked slot and no wire crossing, it opens.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{3, 0}, {1, 3}, {4, 1}}) {
        TapAt(OnScreen(camera, panel->Owner().FindChild("Slot" + std::to_string(from))->Position()));
        RunFor(0.5f);
        TapAt(OnScreen(camera, panel->Owner().FindChild("Slot" + std::to_string(to))->Position()));
        RunFor(0.8f);
    }
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    EXPECT_FALSE(container->locked);
}

// The dial safe

TEST_F(LocksTest, TheSafeOpensByTouchAndAbortGivesTheControlsBack) {
    Open("LockBenchSafe");
    Object* controls = Object::Find("Controls");
    // The level object is given the control canvas before the lock opens, so that the test can
    // watch the controls go off with the close-up and come back after the abort.
    auto& level = Object::Create("Level").Add<GamePlayManager>();
    level.controlCanvas = *controls;
    Frames(1);
    Unlock();
    auto* safe = Object::FindComponent<PKSafeLock>();
    ASSERT_TRUE(safe);
    EXPECT_FALSE(controls->ActiveSelf());
    // The tap that aborts lands at x 114, y 546. Its height is counted up from the bottom edge, so
    // it holds only for the 720-pixel screen that Open sets.
    TapAt({24 + 90, 720 - (136 + 38)});
    Frames(2);
    EXPECT_TRUE(LockGone());
    EXPECT_TRUE(controls->ActiveSelf());
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_TRUE(container->locked);

    // Back in the trigger, the thief tries again and dials each number by swiping on the left.
    RunFor(0.5f);
    EXPECT_TRUE(container->activatorDetected);
    Unlock();
    // The first lock is gone with its close-up, so the old pointer must not be used; the second
    // try has a lock of its own.
    safe = Object::FindComponent<PKSafeLock>();
    ASSERT_TRUE(safe);
    const std::vector<int> combination = safe->sequence;
    for (std::size_t index = 0; index < combination.size(); ++index) {
        // Read anew for each number, because the dial's direction can change between them.
        // Direction 1 is dialled by swiping left, any other by swiping right.
        const float direction = safe->direction == 1 ? -1.f : 1.f;
        const int before = safe->sequenceIndex;
        // A stroke covers at most 60 * 5 = 300 pixels, from 360 down to 60 or from 40 up to 340,
        // which keeps it on the left half of the screen. Both loops stop as soon as the number is
        // taken, so that the dial is not turned past it. The stroke limit ends the test if a
        // number is never reached.
        for (int stroke = 0; stroke < 30 && safe->sequenceIndex == before; ++stroke) {
            Vec2 at{direction < 0 ? 360.f : 40.f, 360};
            InputFeed::TouchDown(2, at);
            Frames(1);
            for (int step = 0; step < 60 && safe->sequenceIndex == before; ++step) {
                at.x += direction * 5;
                InputFeed::TouchMove(2, at);
                Frames(1);
            }
            InputFeed::TouchUp(2, at);
            Frames(1);
        }
        ASSERT_EQ(safe->sequenceIndex, before + 1) << "number " << index;
    }
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 4));
    EXPECT_FALSE(container->locked);
    EXPECT_EQ(successes, 1);
}

// The bomb

/// The wire to cut, and whether the mouse cuts it rather than a finger.
class BombTest : public LocksTest, public ::testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(BombTest, CuttingAWireByHoldingAFingerOnIt) {
    Open("LockBenchBomb");
    Unlock();
    auto* bomb = Object::FindComponent<PKBombLock>();
    ASSERT_TRUE(bomb);
    Frames(2);
    Object* wire = nullptr;
    const auto& [role, mouse] = GetParam();
    for (const Ref<Object>& each : bomb->wires)
        if (each && each->name == role) wire = each.Get();
    ASSERT_TRUE(wire);
    const Vec2 at = OnScreen(bomb->cameraObject->Require<Camera>(), wire->FindChild("IconCut")->Position());
    // The mouse travels through the touch feed under an id of its own, so both cases share the
    // press, hold and release below.
    const int finger = mouse ? Input::kMouseTouch : 0;
    if (mouse) {
        InputFeed::MouseHover(at);
        Frames(1);
        EXPECT_EQ(bomb->currentWire.Get(), wire) << "the wire under the pointer is the one to cut";
    }
    InputFeed::TouchDown(finger, at);
    // The hold is long enough to finish the cut. The test with a second finger interrupts it after
    // 0.3 s.
    RunFor(1.2f);
    InputFeed::TouchUp(finger, at);
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 4));
    if (role == "winWire") {
        EXPECT_FALSE(container->locked);
        EXPECT_EQ(successes, 1);
    } else {
        EXPECT_TRUE(container->locked);
        EXPECT_EQ(failures, 1);
        // A failed container cannot be tried again until a video gives the player another go.
        auto& trigger = container->Owner().Require<BoxCollider>();
        EXPECT_FALSE(trigger.Enabled());
        EventHandler::OnLevelTimeUpReward.Send();
        EXPECT_TRUE(trigger.Enabled());
    }
    EXPECT_TRUE(player->ActiveInHierarchy());
}

// Two wires times two pointers gives four runs.
INSTANTIATE_TEST_SUITE_P(Wires, BombTest,
                         ::testing::Combine(::testing::Values("winWire", "failWire"), ::testing::Bool()));

TEST_F(LocksTest, TwoFingersTurnTheBombSafelyAtAHandsPaceAndAShakeSetsItOff) {
    // Pixels that the first finger moves in each frame, for how many frames, back and forth or one way. A turn of
    // 8 pixels a frame goes half across the screen in a second.
    struct Turn {
        float pixels;
        int frames;
        bool shake;
        bool goesOff;
    };
    for (const Turn turn : {Turn{8, 70, false, false}, Turn{16, 70, false, false}, Turn{40, 90, true, true}}) {
        Open("LockBenchBomb");
        Unlock();
        auto* bomb = Object::FindComponent<PKBombLock>();
        ASSERT_TRUE(bomb);
        RunFor(1);
        // Both fingers start near the right edge, and the second stays put. The first has room to
        // move: 70 frames of 8 pixels take it from 1200 to 640, and 70 of 16 take it to 80.
        Vec2 first{1200, 100}, second{1250, 100};
        InputFeed::TouchDown(0, first);
        Frames(1);
        InputFeed::TouchDown(1, second);
        Frames(1);
        const Vec3 eyeBefore = bomb->cameraObject->Position();
        for (int frame = 0; frame < turn.frames; ++frame) {
            // A shake goes left on even frames and right on odd ones, so after 90 frames the
            // finger is back where it began. It is the jerking that sets the bomb off, not the
            // distance covered.
            first.x += turn.shake && frame % 2 ? turn.pixels : -turn.pixels;
            InputFeed::TouchMove(0, first);
            Frames(1);
        }
        if (!turn.shake) {
            EXPECT_GT(Distance(bomb->cameraObject->Position(), eyeBefore), 0.01f) << turn.pixels;
            EXPECT_EQ(bomb->rotateFailTime, 1) << turn.pixels << ": a turn is no shake";
        }
        InputFeed::TouchUp(0, first);
        InputFeed::TouchUp(1, second);
        RunFor(1.5f);
        EXPECT_EQ(LockGone(), turn.goesOff) << turn.pixels;
        EXPECT_EQ(failures, turn.goesOff ? 1 : 0) << turn.pixels;
        // The counter belongs to the fixture and outlives the scene, so it is cleared for the next
        // turn.
        failures = 0;
    }
}

TEST_F(LocksTest, ASecondFingerStopsTheCutThatTheFirstBegan) {
    Open("LockBenchBomb");
    Unlock();
    auto* bomb = Object::FindComponent<PKBombLock>();
    ASSERT_TRUE(bomb);
    Frames(2);
    // Held as a Ref because the last check asks whether the wire still exists, which a raw pointer
    // could not tell.
    Ref<Object> wire;
    for (const Ref<Object>& each : bomb->wires)
        if (each && each->name == "failWire") wire = each;
    ASSERT_TRUE(wire);
    const Vec2 at = OnScreen(bomb->cameraObject->Require<Camera>(), wire->FindChild("IconCut")->Position());
    InputFeed::TouchDown(0, at);
    RunFor(0.3f);
    InputFeed::TouchDown(1, {1000, 100});
    // Longer than a lone finger needs for the whole cut. Had the second finger only paused it, or
    // been ignored, the failing wire would be cut by now.
    RunFor(1.5f);
    InputFeed::TouchUp(0, at);
    InputFeed::TouchUp(1, {1000, 100});
    RunFor(1.5f);
    EXPECT_FALSE(LockGone());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(wire) << "the wire is whole";
}

TEST_F(LocksTest, TheSafeOpensByKeysWithTheMouseOnTheDoor) {
    Open("LockBenchSafe");
    Unlock();
    auto* safe = Object::FindComponent<PKSafeLock>();
    ASSERT_TRUE(safe);
    const Camera& camera = *safe->cameraObject;
    InputFeed::MouseHover(OnScreen(camera, safe->hotspot));
    // The volume builds up while the mouse rests, so it is read only after a wait.
    RunFor(1.5f);
    EXPECT_GT(safe->Volume(), 0.8f) << "a still stethoscope on the spot hears at full strength";
    for (std::size_t index = 0; index < safe->sequence.size(); ++index) {
        // The key follows the direction wanted for the current number. It is held until the index
        // moves on and released before the next number, which may need the other key.
        const Key turn = safe->direction == 1 ? Key::D : Key::A;
        const int before = safe->sequenceIndex;
        InputFeed::KeyDown(turn);
        ASSERT_TRUE(RunUntil([&] { return safe->sequenceIndex > before; }, 8)) << "number " << index;
        InputFeed::KeyUp(turn);
        Frames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 4));
    EXPECT_FALSE(container->locked);
}

TEST_F(LocksTest, TheBombGoesOffWhenTheClockRunsOut) {
    Open("LockBenchBomb");
    Unlock();
    auto* bomb = Object::FindComponent<PKBombLock>();
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->ClockText(), "00:59:9");
    // The clock is cut to three seconds to spare the test a full minute. The wait of four leaves
    // one to spare.
    bomb->timeLeft = 3;
    ASSERT_TRUE(RunUntil([&] { return bomb->failure; }, 4));
    EXPECT_EQ(bomb->Owner().FindChild("Timer")->Require<WorldText>().text, "BYE BYE");
    ASSERT_TRUE(RunUntil([&] { return LockGone(); }, 3));
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace magpie
