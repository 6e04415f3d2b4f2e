#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <optional>

namespace magpie {

/// Holds its object behind a target and orbits it by the look pad. It draws in at once rather than pass through a
/// wall, and eases out again; past a lamp post or a trunk it only looks, rather than lose the figure behind it. The
/// `Camera` is on this object or, to be shaken freely, on a child.
class FollowCamera : public Component {
public:
    /// Its position is at its feet. When empty or switched off, the third-person character in play is followed.
    Ref<Object> target;
    float distance = 3.4f;
    float height = 1.6f;    ///< Of the point that it orbits.
    float shoulder = 0.55f; ///< To the right, so that the figure does not hide what the player aims at.
    float restPitch = 12;
    float minPitch = -35;
    float maxPitch = 70;
    float sensitivity = 1;

    void SetTarget(Object* newTarget) { target = newTarget; }
    /// Jumps behind the target at the next late update, as it does by itself when the target is carried far away.
    void Snap() { lastFeet_.reset(); }

    void OnEnable() override { Snap(); }
    void OnLateUpdate() override;

protected:
    /// Changes the heading for this frame, before the look pad's share is added.
    virtual float Steer(float yaw, const Object& /*followed*/) { return yaw; }

private:
    const Object* Followed() const;
    void Place(const Object& followed, float ease);

    std::optional<Vec3> lastFeet_;
    float yaw_ = 0;
    float pitch_ = 0;
    float feetHeight_ = 0;
    float sideShare_ = 1; ///< How much of the way to the shoulder, and back from there, is in use.
    float backShare_ = 1;
};

} // namespace magpie
