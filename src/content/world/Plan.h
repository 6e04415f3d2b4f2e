#pragma once

// A place as it was read: checked, with its includes unfolded and everything in world coordinates.

#include "content/world/Kinds.h"
#include "content/world/Plane.h"
#include "content/world/Props.h"

namespace magpie::world {

struct GroundArea {
    Rect rect;
    const GroundKind* kind;
    Color color;
};

struct Road {
    Vec2 from, to;
    float width, pavement;
    float lampSpacing, treeSpacing;
    std::vector<Vec2> crossings;
};

struct Fence {
    const FenceKind* kind;
    std::vector<Vec2> points;
    float height;
    Color color;
    std::vector<Doorway> gaps;
};

struct RoomPlan {
    std::string id;
    const RoomKind* kind;
    Rect area;
    Color walls, floor;
    bool lit = true, furnished = true;
};

struct Building {
    const Style* style;
    std::vector<Rect> footprint;
    std::vector<RoomPlan> rooms; ///< One for each rect of the footprint; none in a filler.
    std::vector<Doorway> doorways;
    std::string sign;
    int storeys;
    float height;
    Color color, roofColor, accent;
    std::uint32_t seed;

    /// In its style's usual size, with colours picked by `seed`.
    static Building InStyle(const Style& style, std::uint32_t seed);
    /// Makes this a filler on `plot`, with its door towards `facing`.
    void Fill(const Rect& plot, Vec2 facing);
    /// Painted with the indices of the footprint.
    Patchwork Floors() const;
};

struct Placement {
    const Prop* prop;
    Vec3 position{};
    float yaw = 0;
    float scale = 1;
    std::string id = {};
    LampManner manner = {};

    Mat4 Space() const { return Compose(position, Euler(0, yaw, 0), Vec3{scale}); }
    Rect Cover() const { return Footprint(prop->bounds.Transformed(Space())); }
    /// The ground under its colliders; empty when it has none.
    Rect SolidCover() const;
    std::vector<Vec3> Surfaces() const;
};

struct Scatter {
    Rect area;
    std::vector<Placement> props;
};

struct Sign {
    std::string text;
    Vec3 position;
    float yaw, height;
    Color color;
};

struct Spot {
    std::string id;
    Vec3 position;
};

/// Ground within `radius` of a leg, which may be a single point.
struct Clearing {
    Vec2 from, to;
    float radius;
};

enum class Backdrop { Suburb, City, Forest, Farmland, Harbour, None };

struct Setting {
    Rect bounds;
    const GroundKind* base = nullptr;
    const FenceKind* boundary = nullptr; ///< Null for none.
    Backdrop backdrop = Backdrop::Suburb;
    bool cutaway = false;
    std::uint32_t seed = 1;
};

struct Plan : Setting {
    std::vector<GroundArea> ground;
    std::vector<Road> roads;
    std::vector<Fence> fences;
    std::vector<Building> buildings;
    std::vector<Placement> props;
    std::vector<Scatter> scatters;
    std::vector<LampPlan> lamps;
    std::vector<Sign> signs;
    std::vector<Doorway> doorways; ///< Those of all fences and of all buildings that have rooms.
    std::vector<Spot> spots;       ///< Everything that has an id.
    std::vector<Clearing> clearings;
};

Plan ReadPlan(const Json& description);

} // namespace magpie::world
