/*
 * Runs the simulation from start to quit. The constructor sets up the run's shared state, `Frame`
 * then takes the world, scheduler and systems through one fixed order of phases, and the
 * destructor tells the components, unloads the world and saves the preferences. The `Application`
 * functions read and change the same `ApplicationState`, so a request such as `Quit` is only noted
 * there for whoever drives the frames.
 */
#include "engine/core/Engine.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefStore.h"

#include <mutex>

namespace magpie {
namespace {

constexpr int kFrameRateCap = 60;

struct ApplicationState {
    Device* device = nullptr;
    std::string dataDirectory;
    int targetFrameRate = kFrameRateCap;
    bool focused = true;
    bool quitRequested = false;
    // Guards `posted` alone, the one field that other threads may reach, through
    // `Application::Post`.
    std::mutex postedMutex;
    std::vector<Action> posted;
};

ApplicationState& App() { return PerRun<ApplicationState>(); }

void RunPosted() {
    std::vector<Action> due;
    {
        // The lock is held just for the swap. Actions run without it, so one of them may call
        // `Post` without a deadlock, and what it posts waits for the next frame.
        const std::lock_guard lock{App().postedMutex};
        due.swap(App().posted);
    }
    for (const Action& action : due) Guarded("a posted call", action);
}

void StepPhysics(World& world, Scheduler& scheduler, FrameClock& clock) {
    // The halt is checked before each step, so a hook that halts time also stops the steps still
    // due in this frame, and no further step is taken from the clock.
    while (!Time::Halted() && clock.TakeStep()) {
        clock.inPhysicsStep = true;
        world.RunHook(FrameHook::PhysicsStep);
        RunScope::TickSystems(Phase::Physics);
        scheduler.ResumeDue(Scheduler::Moment::PhysicsStep);
        clock.inPhysicsStep = false;
    }
}

} // namespace

Engine::Engine(EngineSettings settings, Device& device) {
    App().device = &device;
    App().dataDirectory = std::move(settings.dataDirectory);
    Files::PrepareDirectory(App().dataDirectory);
    Random() = Rng{settings.seed};
    // `DataPath` reads the directory stored above, which therefore has to be set and prepared
    // first.
    PerRun<PrefStore>().Open(Application::DataPath("prefs.json"));
    PerRun<SceneDirector>().catalog = std::move(settings.scenes);
    // Made now so that they outlive every system that is made later.
    PerRun<FrameClock>();
    PerRun<InputState>();
    PerRun<Scheduler>();
    PerRun<World>();
}

Engine::~Engine() {
    PerRun<World>().NotifyAll(&Component::OnAppQuit);
    PerRun<World>().Unload(true);
    // Saved after the unload, so that preferences changed in `OnAppQuit` or `OnDestroy` are still
    // written.
    PerRun<PrefStore>().Write();
    // An exception that left the destructor would end the program, so a fatal error is logged here
    // instead.
    try {
        Faults::RethrowFatal();
    } catch (const FatalError& error) {
        Log::Error("While quitting: {}", error.what());
    }
}

void Engine::Frame(float realSeconds) {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();
    FrameClock& clock = PerRun<FrameClock>();

    clock.Advance(realSeconds);
    PerRun<InputState>().BeginFrame();
    if (!Time::Halted()) PerRun<SceneDirector>().Advance();
    // Posted calls run even while time is halted, unlike the scene change above.
    RunPosted();
    RunScope::TickSystems(Phase::Services);
    RunScope::TickSystems(Phase::Pointers);

    world.RunStarts();
    StepPhysics(world, scheduler, clock);
    world.RunHook(FrameHook::Update);
    scheduler.ResumeDue(Scheduler::Moment::Update);
    scheduler.RunDueCalls();
    RunScope::TickSystems(Phase::Navigation);
    RunScope::TickSystems(Phase::Tweens);
    RunScope::TickSystems(Phase::Animation);
    world.RunHook(FrameHook::LateUpdate);
    world.RunHook(FrameHook::Gui);
    scheduler.ResumeDue(Scheduler::Moment::EndOfFrame);
    // Objects die only after the last hooks and sequences of the frame, and before `Present`,
    // where `SoundStage` among others ticks.
    world.CarryOutDestruction();
    RunScope::TickSystems(Phase::Present);

    PerRun<PrefStore>().WriteIfDue();
    // Comes last, so that a fatal error surfaces only when the whole frame, including the save, is
    // done.
    Faults::RethrowFatal();
}

void Engine::SetFocus(bool focused) {
    // `exchange` stores the new state and returns the old, so repeating the same state notifies
    // nobody.
    if (std::exchange(App().focused, focused) == focused) return;
    if (!focused) InputFeed::ReleaseAll();
    PerRun<World>().NotifyAll([focused](Component& component) { component.OnAppFocus(focused); });
    PerRun<World>().NotifyAll([focused](Component& component) { component.OnAppPause(!focused); });
    // Follows the hooks, so that what they store on losing the focus is saved too.
    if (!focused) PerRun<PrefStore>().Write();
}

void Engine::WarnLowMemory() { PerRun<World>().NotifyAll(&Component::OnLowMemory); }

Device& Device::Current() {
    if (!App().device) throw std::logic_error("there is no device outside a run");
    return *App().device;
}

void Application::Quit() { App().quitRequested = true; }
bool Application::QuitRequested() { return App().quitRequested; }
void Application::CancelQuit() { App().quitRequested = false; }
bool Application::Focused() { return App().focused; }

std::string Application::DataPath(std::string_view name) {
    return name.empty() ? App().dataDirectory : fmt::format("{}/{}", App().dataDirectory, name);
}

void Application::Post(Action action) {
    const std::lock_guard lock{App().postedMutex};
    App().posted.push_back(std::move(action));
}

int Application::TargetFrameRate() { return App().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    // A request of 30 stays 30, 120 becomes 60, and zero or a negative number also gives 60.
    App().targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kFrameRateCap) : kFrameRateCap;
}

std::string_view Application::Version() { return MAGPIE_VERSION; }

} // namespace magpie
