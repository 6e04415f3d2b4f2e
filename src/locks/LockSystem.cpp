/*
 * Takes over the experience manager's player reference when the lock system is enabled, provided a
 * manager exists by then.
 */
#include "locks/LockSystem.h"

#include "economy/experience/XPManager.h"
#include "engine/Core.h"

namespace magpie::DevArchitecture {

void LockSystem::OnEnable() {
    Log::Info("LockSystem enabled");
    if (XPManager::instance) playerXP = XPManager::instance->playerXP;
}

} // namespace magpie::DevArchitecture
