#pragma once

#include "kits/characters/WalkingCharacter.h"

namespace magpie {

class Animator;

/// A character seen from above. It walks by the joystick, as the main camera sees the ground, and turns to face the
/// way that it goes, or whatever it was last told to face.
class TopDownCharacter : public WalkingCharacter {
public:
    /// The character in play.
    inline static Ref<TopDownCharacter> ins;

    Ref<Animator> animator; ///< When empty, the first on or below the object.
    float turnSpeed = 900;  ///< Degrees a second.

    /// Turns to that point at once, as for a shot.
    void Face(Vec3 point);

    void OnCreate() override;
    void OnEnable() override { ins = this; }
    void OnUpdate() override;
};

} // namespace magpie
