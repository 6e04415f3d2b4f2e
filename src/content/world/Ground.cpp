/*
 * Lays out the ground and draws it with its road markings, edges and tufts, then lines the roads
 * with lamps and trees. The Terrain constructor stacks base, areas, pavements, roads and buildings
 * into one patchwork, and the rest of the code asks that patchwork what lies at a point. Roads run
 * along the x or z axis. Terrain::roads holds them lengthened past their planned ends, and
 * markings and street furniture work from those. BuildGround and BuildStreetFurniture read
 * site.terrain, so it must be set before either is called.
 */
#include "content/world/Site.h"

#include "content/world/props/PropBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr std::uint32_t kRoadPaint = 0xE9E6DA;
// Lifted off the road so that the paint does not flicker against the surface beneath.
constexpr float kPaintHeight = 0.015f;
constexpr float kCrossingLength = 2.6f;
/// How far beyond the bounds roads keep their markings and lamps.
constexpr float kDetailReach = 36;

// The ground a road covers, widened by `margin` on both sides but not at its ends. A road 6 wide
// with a margin of 2 reaches 5 from its middle line.
Rect Strip(const Road& road, float margin) {
    const Edge line = Edge::Between(road.from, road.to);
    return Grown(Spanning(road.from, road.to), glm::abs(line.normal) * (road.width / 2 + margin));
}

// True for roads at right angles that overlap or nearly touch; the 0.1 lets in a road that ends at
// the other's kerb. A road never crosses itself, so loops over all roads need not leave it out.
bool Crosses(const Road& a, const Road& b) {
    return (a.from.x == a.to.x) != (b.from.x == b.to.x) && Strip(a, 0).Overlaps(Grown(Strip(b, 0), 0.1f));
}

/// An end runs on to the horizon from the bounds, and across the road that it meets to square off the corner.
Road Extended(const Road& road, const Plan& plan, bool withPavement) {
    const auto extend = [&](Vec2 end, Vec2 heading) {
        // An end on the edge of the bounds, or within about 0.2 of it, counts as leaving the site.
        if (!Grown(plan.bounds, -0.1f).Contains(end + heading * 0.1f)) return end + heading * kHorizon;
        for (const Road& other : plan.roads)
            if (Crosses(road, other) && Grown(Strip(other, 0), 0.1f).Contains(end))
                return end + heading * (glm::dot(other.from - end, heading) + other.width / 2 +
                                        (withPavement ? other.pavement : 0));
        return end;
    };
    Road extended = road;
    extended.from = extend(road.from, Normalized(road.from - road.to));
    extended.to = extend(road.to, Normalized(road.to - road.from));
    return extended;
}

// Moves out only those sides that touch or pass the bounds. In bounds of 0 to 50, a lake from 40
// to 50 in x and 10 to 20 in z grows only towards larger x.
Rect ToHorizon(const Rect& rect, const Rect& bounds) {
    const Rect far = Grown(bounds, kHorizon);
    return Rect::Between(glm::mix(rect.Min(), far.Min(), glm::lessThanEqual(rect.Min(), bounds.Min())),
                         glm::mix(rect.Max(), far.Max(), glm::greaterThanEqual(rect.Max(), bounds.Max())));
}

bool Is(const GroundArea* area, Finish finish) { return area && area->kind->coat.finish == finish; }

/// Where zebra crossings lie along a road: those listed, and one on each arm of its junctions.
std::vector<float> Crossings(const Road& road, const Terrain& terrain) {
    // Positions are distances from the road's middle, as the callers use with At. They suit only
    // the same road, since its length sets that middle.
    const Edge line = Edge::Between(road.from, road.to);
    std::vector<float> crossings;
    for (const Vec2 crossing : road.crossings) crossings.push_back(line.Along(crossing));
    for (const Road& other : terrain.roads) {
        if (!Crosses(road, other) || road.pavement == 0) continue;
        // The roads meet at right angles, so any point of the other gives the same distance. For a
        // road 6 wide the crossing's middle lies 4.8 from the junction's and its near edge 3.5,
        // which is 0.5 clear of the kerb.
        for (const float side : {-1.f, 1.f})
            crossings.push_back(line.Along(other.from) + side * (other.width + kCrossingLength + 1) / 2);
    }
    // Drops the arm that is missing where a road ends at a junction.
    std::erase_if(crossings, [&](float x) { return std::abs(x) > line.length / 2; });
    return crossings;
}

bool InJunction(Vec2 point, const Road& road, const Terrain& terrain, float margin) {
    return std::ranges::any_of(
        terrain.roads, [&](const Road& other) { return Crosses(road, other) && Strip(other, margin).Contains(point); });
}

void DrawMarkings(MeshBuilder& b, const Road& road, const Terrain& terrain, const Rect& detailed) {
    const Edge line = Edge::Between(road.from, road.to);
    const std::vector<float> crossings = Crossings(road, terrain);
    const auto placed = b.At(line.Space());
    b.Paint(kRoadPaint);
    for (const float x : crossings)
        for (const float z : Spread(road.width - 0.6f, 1)) b.Tile({x, kPaintHeight, z}, {kCrossingLength, 0.5f});
    int dash = 0;
    for (const float x : Spread(line.length, 4.5f)) {
        // A dash reaches 1.1 and a crossing 1.3 from their middles, so 3 leaves at least 0.6
        // between them. The junction margin of 1.2 likewise keeps whole dashes out.
        const bool crossed = std::ranges::any_of(crossings, [x](float at) { return std::abs(at - x) < 3; });
        if (crossed || !detailed.Contains(line.At(x)) || InJunction(line.At(x), road, terrain, 1.2f)) continue;
        b.Paint(0xF0D070).Tile({x, kPaintHeight, 0}, {2.2f, 0.16f});
        // Counts only dashes that were drawn. The coat changes here, so each dash has to set its
        // own again.
        if (++dash % 5 == 0) b.Paint(0x4A4C56).Disc({x, kPaintHeight, road.width / 4}, 0.42f);
    }
}

void DrawParkingBays(MeshBuilder& b, const Rect& lot) {
    // Local x follows the longer side, so the bays line up along it whichever way the lot lies.
    const bool wide = lot.width >= lot.height;
    const float length = wide ? lot.width : lot.height, depth = wide ? lot.height : lot.width;
    const auto placed = b.At(Raised(lot.Center(), kPaintHeight), {0, wide ? 0.f : 90.f, 0});
    const float bay = std::min(depth - 0.4f, 5.f);
    const auto row = [&] {
        // The lines end 0.2 from the lot's edge. In a lot 16 deep they are 5 long with middles at
        // 5.3, so they run from 2.8 to 7.8, and the mirrored row leaves a lane of 5.6.
        for (const float x : Spread(length, 3)) b.Tile({x, 0, (depth - bay) / 2 - 0.2f}, {0.12f, bay});
    };
    b.Paint(kRoadPaint);
    if (depth >= 14)
        b.MirroredZ(row);
    else
        row();
}

/// Grass that grows in over bare earth.
void DrawRaggedEdge(MeshBuilder& b, float length) {
    constexpr float kLift = 0.006f;
    Rng rng{std::uint64_t(length * 64)};
    for (const float middle : Spread(length, 8)) {
        const float piece = length / float(Spread(length, 8).size());
        // The two straight corners run towards smaller x and the ragged ones come back towards
        // larger x, so the outline never crosses itself.
        MeshBuilder::Ring outline{{middle + piece / 2, kLift, 0}, {middle - piece / 2, kLift, 0}};
        for (const float x : Spread(piece, 0.55f)) {
            const float fromCorner = length / 2 - std::abs(middle + x);
            // The grass widens within 0.9 of the edge's ends, which rounds off corners of the bare
            // patch. At 0.4 from an end it gains 0.3.
            outline.push_back({middle + x, kLift, rng.Range(0.05f, 0.35f) + std::max(0.9f - fromCorner, 0.f) * 0.6f});
        }
        b.Face(outline);
    }
}

void DrawEdges(MeshBuilder& b, const Terrain& terrain) {
    // The tests name which ground is in front, so a border met from its other side matches none of
    // them and is not drawn twice. Either area may be null, which Is accepts.
    for (const Edge& edge : terrain.patchwork.Edges()) {
        const GroundArea *front = terrain.AreaOf(edge.front), *back = terrain.AreaOf(edge.back);
        const auto placed = b.At(edge.Space());
        const float half = edge.length / 2;
        if (edge.front == Terrain::kRoad && edge.back == Terrain::kPavement) {
            b.Paint(0xD4D0C8, Finish::Concrete)
                .Taper({0, 0, -0.1f}, {edge.length + 0.2f, 0.36f}, {edge.length + 0.1f, 0.22f}, 0.08f);
        } else if (Is(front, Finish::Dirt) && Is(back, Finish::Grass) && edge.length < kHorizon) {
            DrawRaggedEdge(b.Paint(back->color, Finish::Grass), edge.length);
        } else if (Is(front, Finish::Water) && back && !Is(back, Finish::Water)) {
            const bool pier = Is(back, Finish::Planks);
            b.Paint(pier ? 0x6E5238 : 0x9A9C9E, pier ? Finish::Planks : Finish::Stone);
            b.Span({-half, kWaterLevel, -0.25f}, {half, 0.1f, 0.06f});
            if (!pier) continue;
            for (const float x : Spread(edge.length, 2.6f))
                b.Paint(0x7E6044).Cylinder({x, kWaterLevel, 0.1f}, 0.16f, 1.4f, 6);
        }
    }
}

void DrawTufts(MeshBuilder& b, const Terrain& terrain, const Rect& bounds) {
    Rng rng{7};
    // One try for each 4 units of area, up to 900: bounds of 40 by 50 give 500. Tries that miss
    // open grass are not repeated, so paved sites get fewer tufts.
    const int count = std::min(int(bounds.width * bounds.height / 4), 900);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = bounds.Min() + bounds.Size() * Vec2{rng.Value(), rng.Value()};
        if (!Is(terrain.At(at), Finish::Grass) || !terrain.IsOpen(Grown(Spanning(at, at), 0.4f))) continue;
        // A turn of up to 120 degrees is enough, as three equal blades look the same after that.
        const auto placed = b.At(Raised(at), {0, rng.Range(0.f, 120.f), 0}, Vec3{rng.Range(0.7f, 1.3f)});
        b.Paint(terrain.At(at)->color.Shaded(1.1f)).Around(3, [&] {
            b.MirroredZ([&] { b.Face({{0, 0, 0}, {0.08f, 0, 0}, {0.13f, 0.2f, 0}}); });
        });
    }
}

void DrawGround(MeshBuilder& b, const Terrain& terrain, const Rect& bounds) {
    for (const auto& [rect, value] : terrain.patchwork.Patches()) {
        const GroundArea* area = terrain.AreaOf(value);
        b.Paint(area->color, area->kind->coat.finish);
        b.Tile(Raised(rect.Center(), Is(area, Finish::Water) ? kWaterLevel : 0), rect.Size());
    }
    DrawEdges(b, terrain);
    for (const Road& road : terrain.roads) DrawMarkings(b, road, terrain, Grown(bounds, kDetailReach));
    DrawTufts(b, terrain, bounds);
}

/// Lines both pavements, standing `inset` from the kerb and facing the road.
void LineRoad(Site& site, const Road& road, std::string_view prop, float spacing, float inset) {
    if (spacing == 0) return;
    const Edge line = Edge::Between(road.from, road.to);
    const std::vector<float> crossings = Crossings(road, *site.terrain);
    float side = 1;
    for (const float middle : Spread(line.length, spacing)) {
        // Flips before any test, so a skipped spot does not upset the alternation.
        side = -side;
        for (const float x : {middle, middle + 2.5f, middle - 2.5f, middle + 5}) {
            const Vec2 at = line.At(x, side * (road.width / 2 + inset));
            const bool crossed = std::ranges::any_of(crossings, [x](float c) { return std::abs(c - x) < 2; });
            if (crossed || std::abs(x) > line.length / 2 || !Grown(site.plan.bounds, kDetailReach).Contains(at) ||
                !site.terrain->At(at) || site.terrain->IsWater(at) || InJunction(at, road, *site.terrain, 1))
                continue;
            // Drawn only for spots that passed the tests, so changing those tests also shifts
            // later draws from site.rng.
            const PropLook look{.variant = site.rng.Range(0, 8)};
            if (site.TryAdd({&PropNamed(prop, look), Raised(at), line.Yaw() + (side > 0 ? 180 : 0)})) break;
        }
    }
}

} // namespace

Terrain::Terrain(const Plan& plan) {
    // Patches refer to areas by their place in areas_, so these three must come first, in the
    // order of kBase, kPavement and kRoad.
    for (const GroundKind* kind : {plan.base, &ReadGroundKind("paving"), &ReadGroundKind("asphalt")})
        areas_.push_back({{}, kind, Color::Hex(kind->coat.rgb)});
    // Later layers cover earlier ones, with the base beneath them all.
    std::vector<Patchwork::Patch> layers{{Grown(plan.bounds, kHorizon), kBase}};
    for (const GroundArea& area : plan.ground) {
        layers.push_back(
            {Is(&area, Finish::Water) ? ToHorizon(area.rect, plan.bounds) : area.rect, int(areas_.size())});
        areas_.push_back(area);
    }
    for (const Road& road : plan.roads) {
        roads.push_back(Extended(road, plan, false));
        if (road.pavement > 0) layers.push_back({Strip(Extended(road, plan, true), road.pavement), kPavement});
    }
    // A separate loop, after all pavements are down; otherwise one road's pavement would lie
    // across another at a junction.
    for (const Road& road : roads) layers.push_back({Strip(road, 0), kRoad});
    for (const Building& building : plan.buildings)
        for (const Rect& rect : building.footprint) layers.push_back({rect, Patchwork::kNothing});
    patchwork = Patchwork{layers};
}

bool Terrain::IsWater(Vec2 point) const { return Is(At(point), Finish::Water); }

// Samples the corners, side middles and centre, and all nine must pass. Grass and base ground pass
// as they are; other ground only if its area covers more than a third of `field`. For a field of
// 30 by 30, that is more than 300.
bool Terrain::IsOpen(const Rect& rect, const Rect& field) const {
    for (const float u : {0.f, 0.5f, 1.f}) {
        for (const float v : {0.f, 0.5f, 1.f}) {
            const int value = patchwork.At(rect.Min() + rect.Size() * Vec2{u, v});
            const GroundArea* area = AreaOf(value);
            if (!area || value == kPavement || value == kRoad || Is(area, Finish::Water)) return false;
            const Rect shared = area->rect.Intersection(field);
            const bool prevails = !shared.Empty() && shared.width * shared.height > field.width * field.height / 3;
            if (value != kBase && !Is(area, Finish::Grass) && !prevails) return false;
        }
    }
    return true;
}

void BuildGround(Site& site) {
    const Rect bounds = site.plan.bounds;
    site.AddMesh("Ground",
                 [terrain = site.terrain, areas = site.plan.ground, bounds](MeshBuilder& b) {
                     DrawGround(b, *terrain, bounds);
                     for (const GroundArea& area : areas)
                         if (area.kind->name == "parking") DrawParkingBays(b, area.rect);
                 })
        .castShadows = false;
    // The floor to stand on: its top is at 0, and it reaches 20 past the bounds.
    site.AddSolid(Grown(bounds, 20), -2, 0);
    for (const auto& [rect, value] : site.terrain->patchwork.Patches())
        if (Is(site.terrain->AreaOf(value), Finish::Water) && rect.Overlaps(bounds))
            site.AddBarrier(rect.Intersection(bounds));
}

void BuildStreetFurniture(Site& site) {
    // All lamps go up before the first tree, so where both want the same spot the lamp gets it.
    for (const Road& road : site.terrain->roads) LineRoad(site, road, "street_lamp", road.lampSpacing, 0.55f);
    for (const Road& road : site.terrain->roads) LineRoad(site, road, "street_tree", road.treeSpacing, 0.9f);
}

} // namespace magpie::world
