/*
 * Holds back disable events while scenes are being torn down, and scales rotation by the frame's
 * time.
 */
#include "framework/scenes/SceneHooks.h"

#include "engine/Core.h"

namespace magpie {

void ZNGS::OnEvent::OnDisable() {
    if (!Scenes::TearingDown()) onDisable.Invoke();
}

void DevTriggers::OnDisable() {
    if (!Scenes::TearingDown()) OnDisableEvent.Invoke();
}

void DevRotateObject::OnUpdate() { Owner().Rotate(rotationSpeed * Time::Delta()); }

} // namespace magpie
