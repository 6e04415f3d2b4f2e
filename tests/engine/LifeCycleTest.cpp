/*
 * Runs small scenes through the engine and compares what their components did with an exact
 * expectation. Probe appends its hooks to one string held by the fixture, and Ticker counts how
 * far its sequences got. The tests then advance frames or seconds and check the trace or the
 * count. TakeTrace empties the string, so a later check sees only what came after the previous
 * one.
 */
#include "support/EngineTest.h"

#include "engine/platform/Departure.h"

#include <csignal>

namespace magpie {
namespace {

/// Writes each hook into a shared trace.
struct Probe : Component {
    std::string* trace;
    Action whenCreated;

    explicit Probe(std::string& into) : trace(&into) {}
    void Note(const char* hook) { *trace += Owner().name + "." + hook + " "; }
    void OnCreate() override {
        Note("create");
        if (whenCreated) whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(Scenes::TearingDown() ? "unload" : "destroy"); }
};

struct Ticker : Component {
    int ticks = 0;

    Sequence Count(Wait wait) {
        for (;;) {
            co_await wait;
            ++ticks;
        }
    }
    Sequence FailLater() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Sequence AwaitFailure() {
        co_await FailLater();
        ++ticks;
    }
    // The increment after SetActive still runs, because a coroutine gives way only at a co_await.
    // The second increment is not reached once the owner is off, so a run adds 1.
    Sequence SwitchOff() {
        co_await NextFrame();
        Owner().SetActive(false);
        ++ticks;
        co_await NextFrame();
        ++ticks;
    }
};

struct LifeCycleTest : EngineTest {
    std::string trace;

    // Probes write to trace from OnDisable and OnDestroy. Derived members die before the base
    // class does, so the engine must go first or those hooks would write to a dead string.
    ~LifeCycleTest() override { engine.reset(); }
    std::string TakeTrace() { return std::exchange(trace, {}); }
    void UseScenes(std::vector<SceneDefinition> scenes) {
        settings.scenes = std::move(scenes);
        Restart();
    }
};

TEST_F(LifeCycleTest, SceneWakesWholeInHierarchyOrderAndInactiveObjectsWait) {
    UseScenes({{"One", [this] {
                    Object& a = Object::Create("a");
                    Object::Create("c").Add<Probe>(trace);
                    a.AddChild("b").Add<Probe>(trace);
                    a.Add<Probe>(trace);
                    a.AddChild("off").Add<Probe>(trace).Owner().SetActive(false);
                }}});
    Scenes::Load("One");
    Frames();
    // Hooks run in waves over the whole scene, in tree order: c got its probe first, yet comes
    // last.
    EXPECT_EQ(TakeTrace(), "a.create b.create c.create a.enable b.enable c.enable a.start b.start c.start "
                           "a.update b.update c.update ");
    Object::Find("off", Search::IncludeInactive)->SetActive(true);
    EXPECT_EQ(TakeTrace(), "off.create off.enable ");
    // No frame has passed since off woke, so it is disabled without having started.
    Object::Find("a")->SetActive(false);
    Frames();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable off.disable c.update ");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFrameEndAndEmptiesHandles) {
    Ref<Probe> probe = Object::Create("a").AddChild("b").Add<Probe>(trace);
    Frames();
    TakeTrace();
    Object::Find("a")->Destroy();
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_EQ(TakeTrace(), "b.update b.disable b.destroy ");
    // New objects may take over the freed storage; the old handle must stay empty and not point at
    // them.
    Object::Create("reuses the slots").Add<Ticker>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("x"), std::logic_error);
}

TEST_F(LifeCycleTest, DuplicateThatDestroysItselfWhenCreatedNeverRuns) {
    // The hook is set after Add returns, so this works only if OnCreate waits until the template
    // is built.
    Template{"twin", [this](Object& root) { root.Add<Probe>(trace).whenCreated = [&root] { root.Destroy(); }; }}
        .Instantiate();
    Frames();
    EXPECT_EQ(TakeTrace(), "twin.create twin.destroy ");
}

TEST_F(LifeCycleTest, HeldBackLoadWaitsAndKeptObjectsSurviveIt) {
    UseScenes({{"One", [] {}, {"Uno"}}, {"Two", [] {}}});
    Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Object::Create("local").Add<Probe>(trace);
    const auto load = Scenes::LoadAsync("Uno");
    load->allowActivation = false;
    RunFor(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    TakeTrace();
    load->allowActivation = true;
    Frames();
    EXPECT_EQ(TakeTrace(), "local.disable local.unload ");
    Scenes::Load("Two", LoadMode::Additive);
    Frames();
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_THROW(Scenes::Load("Three"), std::invalid_argument);
}

TEST_F(LifeCycleTest, GameWaitsFreezeWithTheTimeScaleAndAllWaitsUnderAHalt) {
    Ticker &game = Object::Create("g").Add<Ticker>(), &real = Object::Create("r").Add<Ticker>();
    Ticker& steps = Object::Create("s").Add<Ticker>();
    game.StartSequence(game.Count(Seconds(0.5f)));
    real.StartSequence(real.Count(RealSeconds(0.5f)));
    steps.StartSequence(steps.Count(NextPhysicsStep()));
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    {
        const GameHalt halt;
        RunFor(1);
    }
    // Three seconds pass: one normal, one at scale 0, one halted. The game wait of 0.5 s ends only
    // in the first (2 ticks), the real one in the first two (4), and physics steps come 50 a
    // second in the first alone.
    EXPECT_EQ(game.ticks, 2);
    EXPECT_EQ(real.ticks, 4);
    EXPECT_EQ(steps.ticks, 50);
}

TEST_F(LifeCycleTest, DeactivationEndsSequencesButNotScheduledCalls) {
    Ticker& ticker = Object::Create("t").Add<Ticker>();
    ticker.StartSequence(ticker.SwitchOff());
    ticker.Schedule("Late", 0.5f, [&] { ticker.ticks += 10; });
    ticker.Schedule("Never", 0.5f, [&] { ticker.ticks += 100; });
    ticker.CancelScheduled("Never");
    RunFor(1);
    ticker.Owner().SetActive(true);
    RunFor(1);
    // SwitchOff gives 1 and Late gives 10; reactivation does not resume the ended sequence.
    EXPECT_EQ(ticker.ticks, 11);
}

TEST_F(LifeCycleTest, ExceptionsAreFaultsButAFatalErrorEndsTheFrame) {
    Ticker& ticker = Object::Create("t").Add<Ticker>();
    ticker.StartSequence(ticker.AwaitFailure());
    Frames(3);
    expectedFaults = 1;
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(Logged("Ticker on t: boom"), 1);
    ticker.Schedule("Load", 0, [] { throw FatalError("bad asset"); });
    EXPECT_THROW(Frames(), FatalError);
}

TEST_F(LifeCycleTest, TransformsAreLeftHandedAndSurviveReparenting) {
    Object& parent = Object::Create("parent", {1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3{2});
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The offset (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees to (2, 0, 0) and shifts by
    // the parent's 1 to (3, 0, 0).
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3{2});
    for (const Vec3 angles : {Vec3{0, 0, 0}, Vec3{30, 200, 45}, Vec3{300, 10, 350}, Vec3{90, 40, 0}})
        EXPECT_LT(Distance(EulerOf(Euler(angles)), angles), 0.01f) << angles.x;
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Angle(LookRotation(-kUp), Euler(90, 0, 0)), 0.01f);
}

// A closed terminal must end the game through its quit, which saves, and not on the spot.
TEST(DepartureTest, AHangUpAsksToQuitRatherThanEndingTheGame) {
    // This runs in a child process. The default action of SIGHUP would kill that child by signal,
    // which does not count as exiting with code 0.
    EXPECT_EXIT(
        {
            Departure::Watch(nullptr);
            const bool before = Departure::Requested();
            std::raise(SIGHUP);
            std::exit(!before && Departure::Requested() && !Departure::DisplayLost() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace magpie
