/*
 * Tests the event lists: order of calls, removal, changes made during a send, exceptions,
 * destroyed receivers, answers, allocations and use from several threads. The fixture gives each
 * test one component that records what it hears and one event of its own. Sending through the
 * fixture also takes the recorded string, so each send is judged alone. The replaced allocation
 * operators feed a counter that one test reads before and after its sends.
 */
#include "framework/events/EventHandler.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <thread>

namespace {
// Kept per thread, so allocations on other threads neither race on the counter nor disturb a count
// taken on this one.
thread_local int allocations = 0;
}

// Counts this executable's allocations, to show that a send makes none.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    // Goes through the counting overload, so a request is counted once in either form.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace magpie {
namespace {

struct Hearer : Component {
    std::string heard;
    int total = 0;
    int counted = 0;
    Action during;

    void A() { heard += 'A'; }
    void B() { heard += 'B'; }
    void Act() { during(); }
    void Sum(const std::string&, int amount) { total += amount; }
    void Count(int) { ++counted; }
};

class EventBusTest : public EngineTest {
protected:
    std::string Send() {
        event.Send();
        // The exchange empties the string as it returns it; without that, a send after "ABA" would
        // show "ABAAB" instead of "AB".
        return std::exchange(hearer.heard, {});
    }

    Hearer& hearer = Object::Create("Hearer").Add<Hearer>();
    EventListener<> event;
};

TEST_F(EventBusTest, KeepsOrderAndDuplicatesAndRemovesTheLastEqualCallback) {
    for (const auto method : {&Hearer::A, &Hearer::B, &Hearer::A}) event.AddListener(hearer, method);
    // The method matches but the object does not, so nothing may be removed.
    event.RemoveListener(Object::Create("Other").Add<Hearer>(), &Hearer::A);
    EXPECT_EQ(Send(), "ABA");
    // Of the two equal entries the later one goes: ABA becomes AB, where removing the first would
    // leave BA.
    event.RemoveListener(hearer, &Hearer::A);
    EXPECT_EQ(Send(), "AB");
    event.RemoveAllListener();
    EXPECT_EQ(Send(), "");
}

TEST_F(EventBusTest, ChangesDuringASendCountFromTheNext) {
    hearer.during = [&] {
        event.RemoveListener(hearer, &Hearer::Act);
        event.RemoveListener(hearer, &Hearer::A);
        event.AddListener(hearer, &Hearer::B);
    };
    event.AddListener(hearer, &Hearer::Act);
    event.AddListener(hearer, &Hearer::A);
    EXPECT_EQ(Send(), "A");
    EXPECT_EQ(Send(), "B");
}

TEST_F(EventBusTest, AFailureEndsTheSendAndReachesTheRaiser) {
    // Added first, so that A staying unheard shows the rest of the list was skipped.
    event.AddListener([] { throw std::runtime_error{"broken"}; });
    event.AddListener(hearer, &Hearer::A);
    EXPECT_THROW(event.Send(), std::runtime_error);
    EXPECT_EQ(hearer.heard, "");
}

TEST_F(EventBusTest, ADestroyedComponentIsNotCalled) {
    bool called = false;
    hearer.during = [&] { called = true; };
    event.AddListener(hearer, &Hearer::Act);
    hearer.Owner().Destroy();
    Frames();
    event.Send();
    EXPECT_FALSE(called);
}

TEST_F(EventBusTest, TheBusForgetsItsListenersBetweenRuns) {
    EventHandler::OnStart.AddListener([] { ADD_FAILURE(); });
    Restart();
    EventHandler::OnStart.Send();
}

TEST_F(EventBusTest, ACallBackGivesTheLastAnswerOrTheDefault) {
    EventCallBack<int, bool> question;
    EXPECT_FALSE(question.Send(1));
    question.AddListener([](int) { return false; });
    // For 1 the first listener answers false and this one true, so a true result can come only
    // from the last answer.
    question.AddListener([](int number) { return number == 1; });
    EXPECT_TRUE(question.Send(1));
}

TEST_F(EventBusTest, SendAllocatesNothing) {
    // A hundred characters do not fit a string's inline buffer in the common standard libraries,
    // so a copy made by the send would be counted.
    const std::string record(100, 'x');
    const int beforeAdding = allocations;
    EventHandler::AddExperience.AddListener(hearer, &Hearer::Sum);
    EventHandler::OnRayCastHit.AddListener(hearer, &Hearer::Count);
    // Left behind by a destroyed component, and skipped.
    Hearer& gone = Object::Create("Gone").Add<Hearer>();
    EventHandler::OnRayCastHit.AddListener(gone, &Hearer::Count);
    gone.Owner().Destroy();
    Frames();
    const int beforeSending = allocations;
    EventHandler::AddExperience.Send(record, 5);
    // As the reticle does, every physics step.
    for (int step = 0; step < 1000; ++step) EventHandler::OnRayCastHit.Send(step);
    EventHandler::OnRayCastExit.Send(1);
    EXPECT_EQ(allocations, beforeSending);
    // Shows that the counter works at all; a counter stuck at zero would pass the equality above.
    EXPECT_GT(beforeSending, beforeAdding);
    EXPECT_EQ(hearer.total, 5);
    EXPECT_EQ(hearer.counted, 1000);
}

TEST_F(EventBusTest, ConcurrentChangesLoseNoCallback) {
    struct Counter {
        std::atomic<int> calls = 0;
        void Count() { ++calls; }
    };
    // Declared before the threads, which are therefore joined before the counters go away.
    std::array<Counter, 4> counters;
    std::vector<std::jthread> threads;
    for (Counter& counter : counters)
        threads.emplace_back([&] {
            for (int round = 0; round < 100; ++round) {
                // Each round adds two entries and removes one, so 100 rounds leave 100 for each
                // counter.
                event.AddListener(counter, &Counter::Count);
                event.AddListener(counter, &Counter::Count);
                event.Send();
                event.RemoveListener(counter, &Counter::Count);
            }
        });
    // Destroying a jthread joins it, so the counts are reset only after the last concurrent send.
    threads.clear();
    for (Counter& counter : counters) counter.calls = 0;
    event.Send();
    for (const Counter& counter : counters) EXPECT_EQ(counter.calls, 100);
}

} // namespace
} // namespace magpie
