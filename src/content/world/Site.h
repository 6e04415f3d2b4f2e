#pragma once

#include "content/art/MeshBuilder.h"
#include "content/world/Place.h"
#include "content/world/Plan.h"
#include "engine/core/Random.h"

namespace magpie::world {

/// How far beyond the bounds the ground runs on: past the fog.
inline constexpr float kHorizon = 110;

/// The ground of a plan, with its roads laid on top and its buildings cut out.
class Terrain {
public:
    explicit Terrain(const Plan& plan);

    /// Null under a building.
    const GroundArea* At(Vec2 point) const { return AreaOf(patchwork.At(point)); }
    const GroundArea* AreaOf(int value) const { return value == Patchwork::kNothing ? nullptr : &areas_[value]; }
    bool IsWater(Vec2 point) const;
    /// Whether `rect` may be used by what is strewn over `field`: it lies on grass, on the base, or on ground that
    /// makes up much of the field. That spares roads, water, paths and terraces.
    bool IsOpen(const Rect& rect, const Rect& field = {}) const;

    static constexpr int kBase = 0, kPavement = 1, kRoad = 2;
    Patchwork patchwork;
    std::vector<Road> roads; ///< Carried on through their junctions, and to the horizon.

private:
    std::vector<GroundArea> areas_;
};

/// Where a room's lamps go: `lit` is switched off to darken the room, and `unlit` shows while it is.
struct RoomLamps {
    Object& lit;
    Object& unlit;
};

/// What the builders of a place's parts share: the plan, the root object, and the ground that is already taken.
class Site {
public:
    Site(const Plan& sitePlan, Object& siteRoot);

    /// Static geometry in world coordinates. `draw` runs when it is first seen, so it captures by value.
    MeshRenderer& AddMesh(std::string name, std::function<void(MeshBuilder&)> draw, Object* parent = nullptr);
    /// A box in the space of `edge`.
    void AddSolid(const Edge& edge, const Bounds& box);
    void AddSolid(const Rect& rect, float bottom, float top);
    /// Stops walkers, but neither sight nor cameras.
    void AddBarrier(const Rect& rect);
    Object& Add(const Placement& placement, Object* parent = nullptr);
    /// A prop that lights a room: it is lit while the room's lights are on, and stays there, unlit, while they are off.
    void AddLamp(const Placement& placement, const RoomLamps& lamps);

    void Take(const Rect& rect) { taken_.push_back(rect); }
    bool IsTaken(const Rect& rect) const;
    bool IsKeptClear(const Rect& rect) const;
    /// Adds a prop out of doors unless something is in its way.
    bool TryAdd(const Placement& placement);

    const Plan& plan;
    Object& root;
    const std::shared_ptr<const Terrain> terrain;
    Rng rng;

private:
    Object& solids_;
    Object& barriers_;
    std::vector<Rect> taken_;
};

void BuildGround(Site& site);
void BuildStreetFurniture(Site& site);
void BuildFence(Site& site, const Fence& fence);
void BuildBoundary(Site& site);
void BuildBackdrop(Site& site);
std::vector<Room> BuildBuilding(Site& site, const Building& building);
/// The outside alone, without colliders or lamps: for what is only seen from afar.
void BuildDistantBuilding(Site& site, const Building& building);

} // namespace magpie::world
