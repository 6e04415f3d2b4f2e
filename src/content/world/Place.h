#pragma once

#include "content/world/Doors.h"
#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"
#include "engine/storage/Json.h"

#include <memory>

namespace magpie::world {

struct Plan;

struct Room {
    std::string id;
    Rect area; ///< X and Z, to the middle of its walls.
    float height = 0;
    Ref<Object> lights;         ///< Holds the room's lamps lit: deactivate it to darken the room.
    std::vector<Vec3> surfaces; ///< Where loot can stand on its furniture. Each can be walked up to.

    Vec3 Center() const { return {area.Center().x, 0, area.Center().y}; }
};

/// The scenery of a level, from the JSON that docs/places.md describes: ground, buildings, furniture, lamps,
/// colliders and the navigation region. Whatever is wrong in it throws a `DataError` that names the entry.
///
///     world::Place place{level["place"]};
///     place.KeepClear(level["spawn"]);
///     for (const Json& guard : level["guards"].Items()) place.KeepClear(guard["route"]);
///     place.Build();
///     Vec3 lootAt = place.Point(level["loot"]["at"]);
///     world::Door door = world::BuildDoor(place.Root(), place.DoorwayNamed(level["locked"]));
class Place {
public:
    /// From a place object, or from the name of a file in assets/places without ".json".
    explicit Place(const Json& description);

    // Before `Build`. Automatic furniture, scatters and street trees stay off these and never cut them off.

    void KeepClear(Vec3 point, float radius = 0.9f);
    /// A point as `Point` reads it, or an array of them with the straight legs between. Missing values and
    /// surfaces are passed over.
    void KeepClear(const Json& pointOrRoute, float radius = 0.9f);

    /// Adds it all to the current scene, under one root at the origin.
    void Build();
    /// The same under `parent`; under an inactive one nothing of it takes part in the scene, as for a picture.
    void Build(Object& parent);

    /// `[x, z]` on the ground, `[x, y, z]`, or the id of a spot, a room (its middle), a doorway or a prop. After
    /// `Build` also "ID:N": the Nth surface of that room or prop, from 1.
    Vec3 Point(const Json& point) const;
    std::vector<Vec3> Points(const Json& points) const;
    /// Whether a spot, room, doorway or prop has that id.
    bool Names(std::string_view id) const;
    /// The X and Z of the playable ground.
    Rect Area() const;
    const std::vector<Doorway>& Doorways() const;
    const Doorway& DoorwayNamed(const Json& id) const;

    // After `Build`.

    Object& Root() const { return *root_; }
    const std::vector<Room>& Rooms() const { return rooms_; }
    const Room& RoomNamed(const Json& id) const;
    Object& PropNamed(const Json& id) const;

    /// The name of the objects that hold roofs and ceilings.
    static constexpr std::string_view kRoofName = "Roof";

private:
    struct NamedProp {
        std::string id;
        Ref<Object> object;
        std::vector<Vec3> surfaces;
    };

    Vec3 Surface(const Json& point) const;
    /// Builds under `root_`.
    void Fill();

    std::shared_ptr<Plan> plan_;
    Ref<Object> root_;
    std::vector<Room> rooms_;
    std::vector<NamedProp> props_;
};

} // namespace magpie::world
