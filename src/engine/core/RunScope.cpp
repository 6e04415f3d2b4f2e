#include "engine/core/RunScope.h"

#include "engine/core/Fault.h"
#include "engine/core/RunState.h"

namespace magpie {
namespace {

using CleanUps = std::vector<std::function<void()>>;

// Constant-initialised, because other files register from their own static initialisers.
constinit CleanUps thisRun;
constinit CleanUps everyRun;
constinit std::array<std::vector<System*>, std::size_t(Phase::Count)> systems;
constinit bool running = false;

} // namespace

void detail::AtEndOfThisRun(std::function<void()> cleanUp) { thisRun.push_back(std::move(cleanUp)); }
void detail::AtEndOfEveryRun(std::function<void()> cleanUp) { everyRun.push_back(std::move(cleanUp)); }

System::System(Phase phase) : phase_(phase) { systems[std::size_t(phase)].push_back(this); }
System::~System() { std::erase(systems[std::size_t(phase_)], this); }

RunScope::RunScope() {
    if (running) throw std::logic_error("only one engine can run at a time");
    running = true;
}

RunScope::~RunScope() {
    // The statics go first, as they may hold on to something that a system must see released.
    for (const auto& reset : everyRun) reset();
    while (!thisRun.empty()) {
        const auto cleanUp = std::move(thisRun.back());
        thisRun.pop_back();
        cleanUp();
    }
    running = false;
}

void RunScope::TickSystems(Phase phase) {
    const auto& due = systems[std::size_t(phase)];
    // By index: a tick may bring another system into being.
    for (std::size_t i = 0; i < due.size(); ++i) Guarded("a system's tick", [&] { due[i]->Tick(); });
}

} // namespace magpie
