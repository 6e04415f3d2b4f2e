#pragma once

// The vocabulary of places: each kind of ground, fence, building and room is a row in a table.

#include "content/art/Finish.h"
#include "content/world/Doors.h"

#include <string_view>
#include <vector>

namespace magpie::world {

/// A finish in a colour.
struct Coat {
    Finish finish = Finish::Plain;
    std::uint32_t rgb = 0xFFFFFF;
};

struct GroundKind {
    std::string_view name;
    Coat coat;
};

struct FenceKind {
    std::string_view name;
    float height;
    float thickness;
    Coat coat;
    Leaf leaf;
    /// Draws a run along X, centred on the origin, in the builder's paint.
    void (*draw)(MeshBuilder& builder, float length, float height);
};

enum class RoofShape { Gable, Hip, Flat };
enum class WindowShape { Shuttered, Sash, Wide, High };
enum class Entrance { Lamp, Hood, Porch, Awning, Portico };

struct Style {
    std::string_view name;
    Finish finish;
    std::vector<std::uint32_t> colors;
    std::uint32_t trim;
    RoofShape roof;
    Coat roofCoat;
    WindowShape windows;
    Entrance entrance;
    Leaf leaf;
    float height; ///< Of the ground floor.
    int storeys;
};

/// Where a piece of furniture looks for room.
enum class Stand {
    Wall,
    Corner,
    Middle,
    Rows, ///< As many as fit, with aisles between.
    Hung,
    Underfoot
};

struct Furnishing {
    Stand stand;
    std::string_view prop;
    float wallEach = 0; ///< One for every so many metres of wall; 0 for just one.
};

struct RoomKind {
    std::string_view name;
    Coat floor;
    Coat walls;
    Coat dado; ///< The lower part of the walls.
    std::string_view lamp;
    std::vector<Furnishing> furniture; ///< The most telling pieces first.
    Leaf leaf = Leaf::Wood;
    bool windows = true;
    bool shopfront = false;
};

// Each throws a `DataError` that lists the known names.

const GroundKind& ReadGroundKind(const Json& name);
const FenceKind& ReadFenceKind(const Json& name);
const Style& ReadStyle(const Json& name);
const RoomKind& ReadRoomKind(const Json& name);

const std::vector<RoomKind>& RoomKinds();

} // namespace magpie::world
