/*
 * Tests delays, step sequences, loops, repeated actions and a pausable counter against simulated
 * time. Callbacks append a letter to one shared string, so a single comparison shows which of them
 * ran, how often and in what order.
 */
#include "framework/timing/CoroutineHandler.h"
#include "framework/timing/TimeCounter.h"
#include "support/EngineTest.h"

namespace magpie::ZNGS {
namespace {

class TimingTest : public EngineTest {
protected:
    Action Note(char letter) {
        // The action writes through the fixture's pointer, so it must not run after the fixture is
        // gone.
        return [this, letter] { notes += letter; };
    }

    std::string notes;
    Component& owner = Object::Create("Owner").Add<Component>();
};

// With time frozen, only the unscaled delay fires, giving r. Once time runs, g follows at 1
// second. The owner is switched off at 1.5, so x, due at 2, is lost, while h belongs to the
// handler and still comes.
TEST_F(TimingTest, GameTimeDelaysFreezeAndEndWithTheirOwner) {
    Time::SetScale(0);
    CoroutineStatic::AfterWait(owner, Note('g'), 1);
    CoroutineStatic::AfterWait(owner, Note('r'), 1, true);
    CoroutineStatic::AfterWait(owner, Note('x'), 2);
    CoroutineHandler::AfterWait(Note('h'), 2);
    RunFor(3);
    EXPECT_EQ(notes, "r");
    Time::SetScale(1);
    RunFor(1.5f);
    owner.Owner().SetActive(false);
    RunFor(1);
    EXPECT_EQ(notes, "rgh");
}

TEST_F(TimingTest, StepsRunOneAfterAnother) {
    bool open = false;
    // The one-second delay begins when the condition has been met, not when the list is handed
    // over. Otherwise b would already be there half a second after the opening.
    CoroutineHandler::AfterWait({std::make_shared<CoroutineCondition>(Note('a'), [&] { return open; }),
                                 std::make_shared<CoroutineDelay>(Note('b'), 1)});
    RunFor(2);
    open = true;
    RunFor(0.5f);
    EXPECT_EQ(notes, "a");
    RunFor(0.6f);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TimingTest, ALoopTestsBeforeEachRound) {
    // The condition says when to stop. It holds from the outset here, so x is not noted even once.
    CoroutineHandler::WaitLoop(
        Note('x'), [] { return true; }, 1);
    CoroutineHandler::WaitLoop(
        Note('a'), [&] { return notes.size() == 2; }, 0);
    // No time has passed: with an interval of 0 the loop finishes inside the call.
    EXPECT_EQ(notes, "aa");
    CoroutineHandler::WaitLoop(
        Note('b'), [&] { return notes.size() == 4; }, 1);
    RunFor(5);
    EXPECT_EQ(notes, "aabb");
}

TEST_F(TimingTest, RepeatedActionsShareAnIntervalUntilRemoved) {
    const auto a = std::make_shared<Action>(Note('a')), b = std::make_shared<Action>(Note('b'));
    CoroutineHandler::DoUpdate(a, 1);
    CoroutineHandler::DoUpdate(b, 1);
    // By 1.2 seconds both have run once, giving ab. After a is removed, the shared interval must
    // go on for b, which runs again at 2 seconds.
    RunFor(1.2f);
    CoroutineHandler::RemoveUpdate(a, 1);
    RunFor(1.1f);
    CoroutineHandler::RemoveUpdate(b, 1);
    RunFor(2);
    EXPECT_EQ(notes, "abb");
}

// The first 3 seconds do not count, as the counter starts paused. Extended from 5 to 7 seconds, it
// has used 2.5 + 4.2 = 6.7 when the notes are still empty, and the last 0.6 takes it past the end.
TEST_F(TimingTest, ACounterPausesAndCanBeExtended) {
    TimeCounter counter{Note('!'), 5, 57};
    counter.Start(false);
    RunFor(3);
    counter.Play();
    counter.Plus(2);
    RunFor(2.5f);
    EXPECT_EQ(counter.Output(TimeCounter::Format::minsecs), "01 : 00");
    EXPECT_EQ(counter.Output(TimeCounter::Format::milesecesInverse), "00 : 04");
    RunFor(4.2f);
    EXPECT_EQ(notes, "");
    RunFor(0.6f);
    EXPECT_EQ(notes, "!");
}

TEST_F(TimingTest, ADestroyedCounterStops) {
    // A temporary dies at the end of this statement, before any time runs, so its action must
    // never be called.
    TimeCounter{Note('!'), 1}.Start();
    RunFor(2);
    EXPECT_EQ(notes, "");
}

} // namespace
} // namespace magpie::ZNGS
