/*
 * Turns look-pad movement into yaw on the body and pitch on the camera, keeping the pitch here as
 * a running angle.
 */
#include "kits/characters/MouseLook.h"

#include "engine/Core.h"
#include "kits/touch/TouchInput.h"

namespace magpie {

void MouseLook::Init(Object& body, const Object& camera) {
    body.SetEulerAngles({0, YawOf(body.Forward()), 0});
    // Signed, so that 350 counts as -10 when `Update` clamps it.
    pitch_ = DeltaAngle(0, camera.LocalEuler().x);
}

void MouseLook::Update(Object& body, Object& camera) {
    if (Time::Delta() <= 0) return;
    const Vec2 turn = TouchInput::Look() * sensitivity;
    if (turn.x != 0) body.SetEulerAngles({0, YawOf(body.Forward()) + turn.x, 0});
    pitch_ = std::clamp(pitch_ - turn.y, -pitchLimit, pitchLimit);
    camera.SetLocalEuler({pitch_, 0, 0});
}

} // namespace magpie
