// The bot's way past a locked door in a heist level.

#include "heist/Unlocking.h"

#include "LockBot.h"
#include "engine/Core.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>

namespace magpie::playtest {
namespace {

constexpr float kSolveSeconds = 8; ///< How long the spot at the door should stay safe: the close-up takes a while.

/// The lock's door, when it is on one: routes are barred by its gate until it opens.
bool OnDoor(const Object& lock) {
    const Object* root = lock.Parent();
    return root && root->GetInChildren<NavGate>(Search::IncludeInactive);
}

} // namespace

bool UnlockDoorTowards(Pilot& pilot, Sneak& sneak, Vec3 goal) {
    std::vector<Object*> doors = ShutLocks();
    std::erase_if(doors, [](const Object* lock) { return !lock->ActiveInHierarchy() || !OnDoor(*lock); });
    std::ranges::sort(doors, {}, [goal](const Object* lock) { return Distance(Flat(lock->Position()), Flat(goal)); });
    for (Object* lock : doors) {
        const Ref<Object> shut = lock;
        const Vec3 spot = PlaceToUnlock(*lock, Pilot::Position());
        if (sneak.To({.point = spot, .reach = 0.35f, .stay = kSolveSeconds}) != Sneak::Result::Arrived) continue;
        pilot.LetGo();
        bool opened = false;
        sneak.WatchWhile(
            [&] { opened = pilot.Game().RunUntil(LockOffered, 1) && OpenOfferedLock(pilot.Game(), Hands::Touch); });
        if (opened) {
            pilot.Wait(1); // The door swings out of the way.
            return true;
        }
        if (!shut || pilot.interrupted()) return false;
    }
    return false;
}

} // namespace magpie::playtest
