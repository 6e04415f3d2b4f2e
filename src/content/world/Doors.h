#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string>

namespace magpie {
class Json;
class MeshBuilder;
class Object;
} // namespace magpie

namespace magpie::world {

/// `Wall` is cracked masonry that fills the opening, for blowing up.
enum class Leaf { Wood, Front, Glass, Steel, Bars, Vault, Shutter, Gate, Wall };

/// From its name in lower case.
Leaf ReadLeaf(const Json& name);

/// An opening in a wall or a fence. It is empty until a door is built into it.
struct Doorway {
    std::string id;
    Vec3 position{}; ///< The middle of the threshold.
    float yaw = 0;   ///< Of its front: out of the building, or towards the first room of its `join`.
    float width = 1.6f;
    float height = 2.6f;
    Leaf leaf = Leaf::Wood; ///< The door that suits it.

    Vec3 Front() const { return Euler(0, yaw, 0) * kForward; }
};

struct Door {
    Object& root;  ///< At the doorway's position and yaw.
    Object& hinge; ///< Its child. A local yaw of `kOpenYaw` swings the door away from the front.
    Object& leaf;  ///< The hinge's child, at the middle of the door, with the renderer and a box collider.

    static constexpr float kOpenYaw = 100;
};

/// Builds a shut door. Add a `NavGate` to its root if routes should lead through it.
Door BuildDoor(Object& parent, const Doorway& doorway);

/// Draws a door of that width and height, standing on the origin. `paint` is for a front door.
void DrawLeaf(MeshBuilder& builder, Leaf leaf, Vec2 size, Color paint);

} // namespace magpie::world
