/*
 * Queues scene loads and carries them out strictly in order, with `Advance` moving the front of
 * the queue. The `Scenes` functions resolve a name to an index and hand it to the `SceneDirector`,
 * whose `Request` only queues, so the world does not change inside the caller's own call.
 * `Perform` then unloads if asked to, builds, saves and notifies, in that order.
 */
#include "engine/core/FrameClock.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

#include <chrono>

namespace magpie {
namespace {

constexpr float kReady = 0.9f;
// Once at the front, an asynchronous load goes from 0 to 0.45 to 0.9 in two calls of `Advance`;
// the third carries it out if `allowActivation` is true.
constexpr float kProgressPerFrame = 0.45f;

SceneDirector& Director() { return PerRun<SceneDirector>(); }

int KnownIndex(std::string_view name) {
    const int index = Director().IndexOf(name);
    if (index < 0) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    return index;
}

} // namespace

int SceneDirector::IndexOf(std::string_view name) const {
    // The first match in catalogue order wins, so an earlier scene hides a later one that shares a
    // name or alias.
    const auto scene = std::ranges::find_if(catalog, [name](const SceneDefinition& candidate) {
        return candidate.name == name || std::ranges::count(candidate.aliases, name) > 0;
    });
    return scene == catalog.end() ? -1 : int(scene - catalog.begin());
}

std::shared_ptr<SceneLoad> SceneDirector::Request(int index, LoadMode mode, bool async) {
    if (index < 0 || index >= int(catalog.size()))
        throw std::invalid_argument(fmt::format("there is no scene {}", index));
    queue_.push_back({index, mode, std::make_shared<SceneLoad>()});
    // Order is kept, so a synchronous load can come next frame only if everything ahead of it is
    // released too, even loads whose `allowActivation` is false.
    if (!async)
        for (Queued& request : queue_) request.urgent = true;
    return queue_.back().load;
}

void SceneDirector::Advance() {
    // Only those queued by now: a scene that asks for another while it wakes still gets its frame.
    for (auto left = queue_.size(); left > 0; --left) {
        // A copy, because `pop_front` destroys the entry while `Perform` still needs it. Its
        // shared pointer keeps the load alive if the caller has dropped theirs.
        const Queued request = queue_.front();
        SceneLoad& load = *request.load;
        if (!request.urgent && (load.progress_ < kReady || !load.allowActivation)) {
            load.progress_ = std::min(load.progress_ + kProgressPerFrame, kReady);
            return;
        }
        queue_.pop_front();
        Perform(request);
    }
}

void SceneDirector::Perform(const Queued& request) {
    const auto began = std::chrono::steady_clock::now();
    // Refers into `catalog` until the end of the load, so a build function or hook must not resize
    // that vector.
    const SceneDefinition& scene = catalog[std::size_t(request.index)];
    if (request.mode == LoadMode::Replace) {
        PerRun<World>().Unload(false);
        // Set after the unload, so that hooks of the old scene still see its index, and before the
        // build, so that the new scene sees its own.
        activeIndex = request.index;
        PerRun<FrameClock>().sceneLoadedAt = PerRun<FrameClock>().game;
    }
    Guarded(scene.name.c_str(), [&] { PerRun<World>().Assemble(scene.build); });
    Faults::RethrowFatal();
    Prefs::Save();
    lastLoadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();

    // Set before the listeners run, so that they see a finished load; their time is not part of
    // the measurement.
    request.load->progress_ = 1;
    Guarded("a scene-loaded listener", [&] { loaded.Invoke(scene.name); });
    Guarded("a load's completion", [&] { request.load->completed.Invoke(); });
}

bool Scenes::Exists(std::string_view name) { return Director().IndexOf(name) >= 0; }
int Scenes::Count() { return int(Director().catalog.size()); }
void Scenes::Load(std::string_view name, LoadMode mode) { Load(KnownIndex(name), mode); }
void Scenes::Load(int buildIndex, LoadMode mode) { Director().Request(buildIndex, mode, false); }
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return LoadAsync(KnownIndex(name), mode);
}
std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    return Director().Request(buildIndex, mode, true);
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return ActiveIndex() < 0 ? none : Director().catalog[std::size_t(ActiveIndex())].name;
}

int Scenes::ActiveIndex() { return Director().activeIndex; }
bool Scenes::Loading() { return Director().Busy(); }
bool Scenes::TearingDown() { return PerRun<World>().TearingDown(); }
EventList<const std::string&>& Scenes::Loaded() { return Director().loaded; }
double Scenes::LastLoadMilliseconds() { return Director().lastLoadMilliseconds; }

} // namespace magpie
