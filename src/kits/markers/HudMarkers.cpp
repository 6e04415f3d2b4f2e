/*
 * Places each marker's view on the canvas after the frame's updates. A target is projected through
 * the main camera; if it falls outside the margins or behind the camera, its spot is pushed to the
 * edge and the arrow turned towards it. The static calls reach the list through `instance`.
 */
#include "kits/markers/HudMarkers.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace magpie {
namespace {

struct Spot {
    Vec2 fromCenter; ///< Canvas units.
    bool atEdge;
};

Spot SpotFor(const Camera& camera, Vec3 point, Vec2 margin) {
    const Vec2 half = Canvas::Size() / 2.f - margin;
    // The point in the camera's own axes, with z ahead.
    const Vec3 seen = glm::inverse(camera.Owner().Rotation()) * (point - camera.Owner().Position());
    Vec2 away;
    if (seen.z > camera.nearClip) {
        away = Vec2{camera.WorldToScreen(point)} / Canvas::Scale() - Canvas::Size() / 2.f;
        if (std::abs(away.x) <= half.x && std::abs(away.y) <= half.y) return {away, false};
    } else {
        // Behind the camera the projection is mirrored; all that matters there is which way to turn.
        away = {seen.x < 0 ? -1 : 1, 0};
    }
    // Scales the offset until its larger share meets the edge. With half of 870 by 400, an offset
    // of 1740 by 200 is halved to 870 by 100.
    return {away / std::max(std::abs(away.x) / half.x, std::abs(away.y) / half.y), true};
}

HudMarkers::Marker* Entry(int index) {
    HudMarkers* hud = HudMarkers::instance.Get();
    // The pointer leads into the vector, so it must not be kept while the list may change.
    return hud && index >= 0 && index < std::ssize(hud->markers) ? &hud->markers[std::size_t(index)] : nullptr;
}

} // namespace

void HudMarkers::Point(int index, Ref<Object> target) {
    if (Marker* marker = Entry(index)) {
        marker->target = target;
        marker->shown = true;
    }
}

void HudMarkers::Hide(int index) {
    if (Marker* marker = Entry(index)) marker->shown = false;
}

HudMarkers::HudMarkers() {
    instance = this;
    visible = true;
}

void HudMarkers::OnLateUpdate() {
    const Camera* camera = visible ? Camera::Main() : nullptr;
    for (const Marker& marker : markers) {
        const bool shows = camera && marker.shown && marker.target && marker.target->ActiveInHierarchy();
        // Comes before the skip, so that a marker which stops showing has its view switched off.
        marker.view->Owner().SetActive(shows);
        if (!shows) continue;

        const Vec3 target = marker.target->Position();
        const Spot spot = SpotFor(*camera, target + marker.worldOffset, edgeMargin);
        marker.view->SetOffset(spot.fromCenter);
        if (marker.arrow) {
            marker.arrow->SetActive(spot.atEdge);
            // Positive angles turn anticlockwise, hence the minus: a spot at the right edge gives
            // -90, a quarter turn clockwise from up.
            marker.arrow->SetLocalEuler({0, 0, Degrees(std::atan2(-spot.fromCenter.x, spot.fromCenter.y))});
        }
        if (marker.distance) {
            const Vec3 from = (player ? *player : camera->Owner()).Position();
            marker.distance->text = std::to_string(RoundToInt(Distance(from, target))) + " m";
            // It changes sides to make way for an arrow that points down.
            Object& label = marker.distance->Owner();
            const bool above = spot.atEdge && Normalized(spot.fromCenter).y < -0.3f;
            // Only the sign is chosen here; taking the absolute height first keeps the label from
            // flipping back and forth each frame.
            label.SetLocalPosition({0, std::abs(label.LocalPosition().y) * (above ? 1.f : -1.f), 0});
        }
    }
}

} // namespace magpie
