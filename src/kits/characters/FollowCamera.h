#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <optional>

namespace magpie {

/// Holds its object behind a target and orbits it by the look pad. It draws in at once rather than pass through a
/// wall, and eases out again; past a lamp post or a trunk it only looks, rather than lose the figure behind it. With
/// a wall at the shoulder it looks over the other one. Backed into a corner, where drawing in would bring it up
/// against the figure's head, it swings round to where there is room, and rises over the head where there is none;
/// a view that the player has turned there is left alone for a moment first. The `Camera` is on this object or, to
/// be shaken freely, on a child.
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
    /// Whether it swings round and rises away from walls that crowd the figure.
    bool makesRoom = true;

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
    /// The free length of the boom behind the shoulder at that heading and pitch, in metres. A `strict` one ends
    /// short of a post too: a heading that looks past one would hide the figure behind it.
    float FreeBoom(const Object& followed, float yaw, float pitch, bool strict = false) const;
    /// Turns and lifts the view, a little each frame, away from a wall that would crowd the figure.
    void MakeRoom(const Object& followed);
    /// Where the boom starts, inside the figure.
    Vec3 Chest(const Object& followed) const;
    /// The point that it orbits, over the right shoulder at a `side` of 1 and over the left at -1.
    Vec3 Pivot(const Object& followed, float yaw, float pitch, float side) const;
    /// The pitch looked from, with the lift over the head.
    float ViewPitch() const { return std::min(pitch_ + lift_, maxPitch); }
    void ChooseShoulder(const Object& followed);

    std::optional<Vec3> lastFeet_;
    float yaw_ = 0;
    float pitch_ = 0;
    float feetHeight_ = 0;
    float sideShare_ = 1; ///< How much of the way to the shoulder, and back from there, is in use.
    float backShare_ = 1;
    float lift_ = 0; ///< Degrees added to the pitch while there is no room behind at any heading.
    bool swinging_ = false;
    float side_ = 1; ///< Of the shoulder looked over, easing between 1 for the right and -1 for the left.
    Vec3 lastPlace_{0};
    float sinceMoved_ = 1e9f, sinceLooked_ = 1e9f; ///< Seconds.
};

} // namespace magpie
