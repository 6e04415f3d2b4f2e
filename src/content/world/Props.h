#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <string>
#include <string_view>

namespace magpie {
class Json;
class Object;
} // namespace magpie

namespace magpie::world {

/// What a lamp does besides shining.
struct LampManner {
    bool flicker = false; ///< It wavers, as a failing tube does.
    float near = 0;       ///< When above 0, it is lit only while the player is nearer than this, in metres.

    bool Plain() const { return !flicker && near <= 0; }
};

struct LampPlan {
    Vec3 position;
    Color color{1, 0.78f, 0.48f};
    float range = 8;
    float intensity = 1;
    float halo = 0;
    LampManner manner = {};
};

/// A piece of scenery from the library. It stands on the origin and faces +Z.
struct Prop {
    std::string name;
    MeshPtr mesh; ///< For `ShowMesh`.
    Bounds bounds;
    std::vector<Bounds> solids;
    std::vector<LampPlan> lamps;
    std::vector<Vec3> surfaces; ///< Where loot can stand.
    MeshPtr unlitMesh;          ///< With what glows dulled; the same as `mesh` when nothing does.
};

/// Which of a prop's looks is wanted.
struct PropLook {
    std::optional<Color> color; ///< Of its main part; otherwise `variant` picks one of its usual colours.
    int variant = 0;
};

/// In alphabetical order.
std::vector<std::string> PropNames();
/// Lives for the process. Throws when there is no such prop.
const Prop& PropNamed(std::string_view name, const PropLook& look = {});
/// As `PropNamed`, but an unknown name is a `DataError` about that entry.
const Prop& ReadProp(const Json& name, const PropLook& look = {});

enum class Mobility { Fixed, Movable };

/// A new child with the prop's renderer, box colliders and lamps. Use `Movable` for what moves, breaks or vanishes.
Object& AddProp(Object& parent, const Prop& prop, Vec3 position = {}, float yaw = 0,
                Mobility mobility = Mobility::Fixed);
/// A lamp with a manner other than plain is drawn live rather than baked, since it keeps changing.
Object& AddLamp(Object& parent, const LampPlan& lamp);
/// Gives the light on `lamp` that manner.
void GiveManner(Object& lamp, const LampManner& manner);
/// The prop as it looks with its lamps out: what glowed is dull, and it lights nothing.
Prop Unlit(const Prop& prop);
/// Makes `unlit` show exactly while `lit` does not, so that lamps switched off stay where they hang.
void PairLights(Object& lit, Object& unlit);

} // namespace magpie::world
