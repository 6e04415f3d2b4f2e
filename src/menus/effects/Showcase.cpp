/*
 * Gives showcase scenes two independent view controls. Tps moves its object around a target by
 * mouse in OnUpdate, while OnPhysicsStep pulls it in front of obstacles and tells the next zoom
 * whether there is room behind. TrackPad turns horizontal drags into a spin speed that fades or
 * drifts into an idle spin, applies it as a rotation each frame, and maps a pinch to the field of
 * view.
 */
#include "menus/effects/Showcase.h"

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace magpie {
namespace {

// A share per frame, not per second: a speed of 100 falls to 98, then 96.04.
constexpr float kIdleShare = 0.02f;
constexpr Vec3 kIdleSpin{15, 0, 0};
constexpr float kMaxDrag = 100;
constexpr float kPinchFactor = 0.03f;
constexpr float kFlagHysteresis = 4;

float DegreesBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // A zero-length vector has no direction, so it counts as no angle. The clamp below keeps
    // rounding from pushing acos outside its domain.
    if (lengths <= 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

} // namespace

// The orbit

void Tps::MeasureHeight() {
    const Vec3 toTarget = parentTransform->Position() - Owner().Position();
    targToCamNoY = Flat(toTarget);
    // The angle has no sign; yCompOrg supplies it, being negative when the eye is above the
    // target.
    yAngle = DegreesBetween(targToCamNoY, toTarget);
    yCompOrg = parentTransform->Position().y - Owner().Position().y;
}

void Tps::OnUpdate() {
    if (!parentTransform) return;
    Object& eye = Owner();
    const float step = rotSpeed * Time::Delta();
    const Vec2 pointer = Input::PointerPosition();
    if (Input::Pressed(Key::MouseMiddle)) {
        mouseOrgX = pointer.x;
        mouseOrgY = pointer.y;
    }
    if (Input::Held(Key::MouseMiddle)) {
        const float tol = float(tolerance);
        // The press point acts as a joystick's centre: pressed at 400 with tolerance 10, the eye
        // keeps moving for as long as the pointer is at 410 or beyond.
        if (pointer.x >= mouseOrgX + tol) eye.Translate(kRight * step);
        if (pointer.x <= mouseOrgX - tol) eye.Translate(-kRight * step);
        MeasureHeight();
        if (yAngle > yAngleTol) {
            // A flag blocks only the direction that would make things worse, so the eye can always
            // come back.
            if (yCompOrg < 0) tooHigh = true;
            if (yCompOrg > 0) tooLow = true;
        }
        if (pointer.y >= mouseOrgY + tol && !tooHigh) eye.Translate(kUp * step);
        if (pointer.y <= mouseOrgY - tol && !tooLow) eye.Translate(-kUp * step);
        MeasureHeight();
        // Limits set above 60 degrees clear only at 56 or less; without the gap the eye would
        // jitter at the limit.
        if (yAngle <= yAngleTol - kFlagHysteresis) tooHigh = tooLow = false;
    }
    playerToCamera = eye.Position() - parentTransform->Position();
    const float distance = Length(playerToCamera);
    const float zoom = zoomSpeed * Time::Delta();
    if (Input::Wheel() > 0 && distance >= float(minZoomDist)) eye.Translate(kForward * zoom);
    if (Input::Wheel() < 0 && allowZoomOut && distance <= float(maxZoomDist)) eye.Translate(-kForward * zoom);
    // Runs last, to aim at the target again after the sideways, vertical and zoom moves; this is
    // what turns straight steps into an orbit.
    eye.LookAt(parentTransform->Position(), kUp);
}

void Tps::OnPhysicsStep() {
    if (!parentTransform) return;
    const Vec3 from = parentTransform->Position();
    const Vec3 away = Owner().Position() - from;
    const float distance = Length(away);
    // Guards the division that follows when eye and target coincide.
    if (distance <= 0) return;
    const Ray ray{from, away / distance};
    const QueryFilter filter{.ignore = parentTransform.Get()};
    if (const auto hit = Physics::Raycast(ray, distance, filter)) Owner().SetPosition(hit->point);
    // Looks magAdjustment further than the eye's distance, so zooming out stops shortly before an
    // obstacle rather than inside it.
    allowZoomOut = !Physics::Raycast(ray, distance + magAdjustment, filter);
}

// The turntable

void TrackPad::Zoom(float increment) {
    // A positive increment narrows the view and so zooms in.
    if (cam) cam->fieldOfView = std::clamp(cam->fieldOfView - increment, zoomOutMin, zoomOutmax);
}

void TrackPad::OnUpdate() {
    if (!isDragging) timecount += Time::Delta();
    const auto touches = Input::Touches();
    const auto settle = [this] {
        isDragging = false;
        theSpeed += (Vec3{} - theSpeed) * kIdleShare;
    };
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.phase == TouchPhase::Began) isDragging = true;
        if (touch.phase == TouchPhase::Moved) {
            timecount = 0;
            isDragging = true;
            movePos = std::clamp(touch.delta.x, -kMaxDrag, kMaxDrag);
            // The sign differs by mode: a drag of 10 turns the camera by +2 degrees and the object
            // by -2 at the default rotationSpeed.
            theSpeed = {selectedMode == Mode::otherObj ? movePos : -movePos, 0, 0};
        } else if (touch.phase == TouchPhase::Stationary) {
            settle();
        }
    } else if (touches.empty()) {
        settle();
    }
    // With no finger down, settle also runs each frame, so the two pulls balance near 7.6 rather
    // than at 15. OnEnable sets the count to 10, so with the default wait the first spin needs no
    // rest.
    if (timecount >= float(wait)) theSpeed += (kIdleSpin - theSpeed) * kIdleShare;

    const Camera* main = Camera::Main();
    const Vec3 axis = main ? main->Owner().Up() : kUp;
    const Quat turn = glm::angleAxis(glm::radians(-theSpeed.x * rotationSpeed), axis);
    if (selectedMode == Mode::camera) {
        Owner().SetRotation(turn * Owner().Rotation());
    } else if (isDragging && rotateobj) {
        rotateobj->SetRotation(turn * rotateobj->Rotation());
    }

    if (Pinch && touches.size() == 2) {
        const float spread = Distance(touches[0].position, touches[1].position);
        // A spread growing from 200 to 250 narrows the view by 1.5 degrees. The first frame of a
        // pinch only records the spread, as -1 marks that there is nothing to compare with.
        if (lastSpread_ >= 0) Zoom((spread - lastSpread_) * kPinchFactor);
        lastSpread_ = spread;
    } else {
        lastSpread_ = -1;
    }
}

} // namespace magpie
