#pragma once

#include "content/art/people/PersonLook.h"
#include "engine/core/Ref.h"

#include <string>

namespace magpie {
class Animator;
class MeshRenderer;
class Object;
} // namespace magpie

namespace magpie::people {

/// The parts of a built figure that a scene wires up.
struct Person {
    Ref<Animator> animator;
    Ref<MeshRenderer> renderer; ///< Its material is this figure's own.
    Ref<Object> head;           ///< At the middle of the head, facing +Z: for accessories.
    Ref<Object> rightHand;      ///< In the fist, with +Z along the fingers and +Y on the thumb's side: for weapons.
    Ref<Object> leftHand;       ///< The same; this is the torch hand.
    Ref<Object> rightFoot;      ///< The one that kicks.
    Ref<Object> back;           ///< Between the shoulder blades: for the loot sack.

    /// Raises an animator bool whenever the figure is activated: "Sleep", "Sit", "Talk".
    void Always(std::string parameter) const;
};

/// Makes `root` a person who stands on its origin and faces +Z. The animator and the renderer go on `root` itself,
/// so its components hear the clips' events; the joints go under a child "Rig". The legs keep pace with however
/// `root` is moved.
Person BuildPerson(Object& root, const PersonLook& look);
/// The arms alone, on a new child of a first-person camera.
Person BuildFirstPersonArms(Object& camera, const PersonLook& look);
/// Makes `root` a dog, in the same way as `BuildPerson`. Coat 0 is black and tan, 1 grey, 2 a robot.
Animator& BuildDog(Object& root, int coat = 0);

/// Freezes a person or dog at a point (0 to 1) of an animator state, for pictures, where no animator runs.
void Strike(Object& root, std::string_view state, float progress = 0.5f);

} // namespace magpie::people
