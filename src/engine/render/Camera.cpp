/*
 * Converts between world, viewport and screen space, and keeps the enabled cameras in a roster for
 * the run. The conversions share HalfExtent for the size of the view and PixelRect for its place
 * on the screen or target, so a change to either moves drawing and picking together.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/device/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/render/Roster.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace magpie {
namespace {

/// Half the width and height of the view at that distance. Negative behind a perspective camera.
Vec2 HalfExtent(const Camera& camera, float distance) {
    // An orthographic view ignores the distance. In perspective, 60 degrees at 10 m gives tan(30°)
    // * 10, about 5.77 m.
    const float height =
        camera.orthographic ? camera.orthographicSize : std::tan(Radians(camera.fieldOfView) / 2) * distance;
    return {height * camera.Aspect(), height};
}

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : PerRun<Roster<Camera>>().Members())
        if (camera->Owner().tag == kMainTag) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    auto cameras = PerRun<Roster<Camera>>().Members();
    // Stable, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? target->Size() : Screen::Size();
    return Rect::Between(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle counts as square, which avoids dividing by a zero height.
    return pixels.Empty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's pose without its scale: the conjugate undoes a unit rotation,
    // after the translation has been applied.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspective(Radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = HalfExtent(*this, 0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // A point level with the camera would divide by zero in perspective. Only the divisor is
    // nudged; the caller still gets a z of 0.
    const float distance = local.z == 0 ? 1e-6f : local.z;
    return {Vec2{local} / HalfExtent(*this, distance) / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 fraction = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2{fraction} * pixels.Size(), fraction.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: at 60 degrees and 10 m, a y of 0.75 becomes 0.5 * 5.77, about 2.89 m
    // up.
    const Vec3 local{(Vec2{point} * 2.f - 1.f) * HalfExtent(*this, point.z), point.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.Min()) / glm::max(pixels.Size(), 1.f);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // The half extent at distance 1 is the slope of the view's edge. Orthographic rays all run
    // parallel, so theirs is zero.
    const Vec2 slope = orthographic ? Vec2{} : (point * 2.f - 1.f) * HalfExtent(*this, 1);
    return {ViewportToWorld({point, nearClip}), Owner().Rotation() * Normalized(Vec3{slope, 1})};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }

bool Camera::Sees(const Bounds& bounds) const { return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(bounds); }

void Camera::OnEnable() { ticket_ = PerRun<Roster<Camera>>().Join(*this); }
void Camera::OnDisable() { PerRun<Roster<Camera>>().Leave(ticket_); }

} // namespace magpie
