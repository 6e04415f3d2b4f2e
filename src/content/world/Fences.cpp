/*
 * Builds fences and walls along given points and round the edge of the site's bounds. BuildFence
 * cuts its runs at gateways and BuildBoundary cuts the sides where the ground changes. Both hand
 * the stretches to BuildRun, which adds the meshes, one solid and the claims on the ground. The
 * drawing functions are reached through the `draw` pointer of a FenceKind in ReadFenceKind's
 * table. They work in a space centred on the piece, with x along it and y up, and start with the
 * fence's coat already painted, so parts in that coat are drawn before another Paint call.
 * BuildBoundary needs site.terrain to be set.
 */
#include "content/world/Lookup.h"
#include "content/world/Site.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr std::uint32_t kSteel = 0x8D96A4, kCoping = 0xD6D0C4;
/// Runs are drawn in pieces no longer than this, so that what is out of sight can be left out.
constexpr float kLongestPiece = 20;

/// Calls `draw` at both ends and at even steps between.
void Posts(MeshBuilder& b, float length, float spacing, const std::function<void()>& draw) {
    // Rounds to whole bays and then fits the step to them, so that posts stand exactly at both
    // ends. A length of 20 at spacing 2.6 gives 7.69, so 8 bays of 2.5 and 9 posts. The lower
    // limit of 1 avoids a division by zero on short pieces.
    const int bays = std::max(RoundToInt(length / spacing), 1);
    const auto start = b.At({-length / 2, 0, 0});
    b.Row(bays + 1, {length / float(bays), 0, 0}, draw);
}

void Picket(MeshBuilder& b, float length, float height) {
    for (const float x : Spread(length, 0.24f)) {
        b.MirroredZ([&] {
            const float l = x - 0.07f, r = x + 0.07f, top = height - 0.1f;
            // One side of a pointed board: 0.14 wide, with shoulders 0.1 below the tip.
            b.Face({{l, 0, 0.03f}, {r, 0, 0.03f}, {r, top, 0.03f}, {x, height, 0.03f}, {l, top, 0.03f}});
        });
    }
    for (const float y : {0.25f, 0.68f}) b.Box({0, height * y, 0}, {length, 0.08f, 0.05f});
    Posts(b, length, 2.6f, [&] {
        b.Block({}, {0.14f, height + 0.05f, 0.14f}).Cone({0, height + 0.05f, 0}, 0.13f, 0, 0.1f, 4);
    });
}

void Rail(MeshBuilder& b, float length, float height) {
    for (const float y : {0.3f, 0.58f, 0.86f}) b.Box({0, height * y, 0}, {length, 0.13f, 0.06f});
    Posts(b, length, 2.4f, [&] { b.Taper({}, {0.18f, 0.18f}, {0.14f, 0.14f}, height); });
}

void Boards(MeshBuilder& b, float length, float height) {
    b.Block({}, {length, height - 0.1f, 0.08f}).Occlude({0, height / 2 - 0.05f, 0}, {length, height - 0.1f, 0.08f});
    // This coat stays on for the posts below, so they match the top rail and not the panel.
    b.Paint(0x7C5C40).Box({0, height - 0.1f, 0}, {length, 0.08f, 0.14f});
    Posts(b, length, 2.4f, [&] { b.Block({}, {0.18f, height, 0.18f}); });
}

void Masonry(MeshBuilder& b, float length, float height) {
    b.Block({}, {length, height - 0.1f, 0.4f}).Occlude({0, height / 2, 0}, {length, height, 0.4f});
    // The pillars come before the coping coat so that they keep the wall's own. They are height +
    // 0.1 tall, which is where the caps of the second Posts call begin; both calls need the same
    // spacing to line up.
    Posts(b, length, 5, [&] { b.Block({}, {0.6f, height + 0.1f, 0.6f}); });
    b.Paint(kCoping).Block({0, height - 0.1f, 0}, {length, 0.1f, 0.5f});
    Posts(b, length, 5, [&] { b.Taper({0, height + 0.1f, 0}, {0.74f, 0.74f}, {0.4f, 0.4f}, 0.16f); });
}

void Barrier(MeshBuilder& b, float length, float height) {
    const std::vector<float> blocks = Spread(length, 2);
    // Divides by the number of blocks that Spread gave, so that they fill the piece with 0.06 to
    // spare between neighbours. Ten blocks in a length of 20 are 1.94 long each.
    const float each = length / float(blocks.size()) - 0.06f;
    for (const float x : blocks) b.Taper({x, 0, 0}, {each, 0.6f}, {each, 0.2f}, height);
    // A second loop, because painting the stripes inside the first would recolour the blocks that
    // follow.
    for (const float x : blocks) b.Paint(0xE0523E).Box({x, height * 0.82f, 0}, {each * 0.5f, 0.16f, 0.32f});
}

void Hedge(MeshBuilder& b, float length, float height) {
    // Seeded from the length, so that a hedge keeps its shape whenever it is rebuilt; pieces of
    // equal length look alike.
    Rng rng{std::uint64_t(length * 100)};
    std::vector<MeshBuilder::Ring> rings;
    const int count = std::max(int(length / 1.1f), 1);
    for (int i = 0; i <= count; ++i) {
        // The rings run 0.25 past both ends, so that neighbouring pieces grow into each other and
        // leave no slit. A length of 20 gives 18 steps and 19 rings, from x = -10.25 to 10.25.
        const float x = (length + 0.5f) * (float(i) / float(count) - 0.5f);
        auto& ring = rings.emplace_back();
        // The outline of one slice, as shares of the height and offsets in depth. Points at ground
        // level get no random shift, so the foot stays on the floor.
        for (const Vec2 p :
             {Vec2{-0.42f, 0}, {-0.5f, 0.45f}, {-0.42f, 0.88f}, {0, 1}, {0.42f, 0.88f}, {0.5f, 0.45f}, {0.42f, 0}})
            ring.push_back(Vec3{x, p.y * height, p.x} + rng.InsideUnitSphere() * (p.y > 0 ? 0.13f : 0));
    }
    b.Loft(rings).Occlude({0, height * 0.42f, 0}, {length, height * 0.84f, 0.6f});
}

void Bars(MeshBuilder& b, float length, float height) {
    for (const float x : Spread(length, 0.24f))
        b.Loft({{{x - 0.028f, 0, 0}, {x, 0, 0.028f}, {x + 0.028f, 0, 0}, {x, 0, -0.028f}},
                {{x - 0.028f, height, 0}, {x, height, 0.028f}, {x + 0.028f, height, 0}, {x, height, -0.028f}}},
               MeshBuilder::Ends::Open);
    for (const float y : {0.12f, 1.2f, height - 0.04f}) b.Box({0, y, 0}, {length, 0.08f, 0.07f});
    Posts(b, length, 3, [&] { b.Block({}, {0.12f, height + 0.02f, 0.12f}); });
}

void Iron(MeshBuilder& b, float length, float height) {
    // The spikes start on top of the 0.4 high stone base and end at the full height, so the height
    // must be more than 0.4.
    for (const float x : Spread(length, 0.26f)) b.Cone({x, 0.4f, 0}, 0.035f, 0.012f, height - 0.4f, 3);
    for (const float y : {0.6f, height - 0.3f}) b.Box({0, y, 0}, {length, 0.05f, 0.05f});
    b.Paint(0xCFC6B6, Finish::Stone).Block({}, {length, 0.4f, 0.32f});
    Posts(b, length, 4.5f, [&] {
        b.Block({}, {0.46f, height, 0.46f}).Paint(kCoping).Taper({0, height, 0}, {0.6f, 0.6f}, {0.2f, 0.2f}, 0.22f);
    });
}

void Chain(MeshBuilder& b, float length, float height) {
    b.Panel({0, height / 2, 0}, {length, height});
    b.Paint(kSteel).Rod({-length / 2, height, 0}, {length / 2, height, 0}, 0.035f, 4);
    Posts(b, length, 3, [&] { b.Cylinder({}, 0.055f, height + 0.1f, 5); });
}

void PrisonWall(MeshBuilder& b, float length, float height) {
    b.Block({}, {length, height, 0.6f}).Occlude({0, height / 2, 0}, {length, height, 0.6f});
    Posts(b, length, 5, [&] { b.Taper({}, {0.7f, 1}, {0.7f, 0.7f}, height + 0.15f); });
    b.Paint(0x7A8290).Block({0, height - 0.3f, 0}, {length, 0.34f, 0.76f});
    // A coil made by running an angle of x * 9 along the wall, one turn in about 0.7. Steps of
    // 0.12 give nearly six points a turn; much longer steps would flatten it. Its lowest points
    // lie at height + 0.06, just above the capping.
    std::vector<Vec3> coil;
    for (const float x : Spread(length, 0.12f))
        coil.push_back({x, height + 0.4f + 0.34f * std::sin(x * 9), 0.34f * std::cos(x * 9)});
    b.Paint(0xC4CCD8).Tube(coil, 0.02f, 3);
}

// Builds the stretch of `run` between two distances measured from the run's middle, so `from` is
// usually negative at the start of a run.
void BuildRun(Site& site, const Fence& fence, const Edge& run, float from, float to) {
    // Drops slivers, and also stretches where `to` lies before `from`, which BuildFence passes
    // when gaps overlap.
    if (to - from < 0.2f) return;
    const std::vector<float> pieces = Spread(to - from, kLongestPiece);
    const float length = (to - from) / float(pieces.size());
    for (const float x : pieces) {
        const Edge piece{run.At((from + to) / 2 + x), run.normal, length};
        // Captures values and the kind's pointer, not `fence`, which BuildBoundary passes as a
        // temporary.
        site.AddMesh("Fence", [piece, kind = fence.kind, color = fence.color, height = fence.height](MeshBuilder& b) {
            const auto placed = b.At(piece.Space());
            kind->draw(b.Paint(color, kind->coat.finish), piece.length, height);
        });
    }
    const float half = fence.kind->thickness / 2;
    site.AddSolid(run, {{from, 0, -half}, {to, fence.height, half}});
    // Rects lie square to the axes, so one rect round a slanting run would claim far too much:
    // about 14 by 14 for a diagonal of 20. Claims 2 long follow the line closely.
    for (const float x : Spread(to - from, 2)) {
        const float middle = (from + to) / 2 + x;
        site.Take(Grown(Spanning(run.At(middle - 1), run.At(middle + 1)), half));
    }
}

} // namespace

const FenceKind& ReadFenceKind(const Json& name) {
    // Columns are name, usual height, thickness, coat, gate leaf and drawing function. The table
    // is static because callers keep pointers into it, and BuildBoundary tells kinds apart by
    // address.
    static constexpr FenceKind kinds[] = {{"picket", 1, 0.16f, {Finish::Plain, 0xF2EEE4}, Leaf::Gate, Picket},
                                          {"rail", 1.2f, 0.18f, {Finish::Plain, 0xA8825A}, Leaf::Gate, Rail},
                                          {"stone", 1.2f, 0.5f, {Finish::Stone, 0xB8B2A8}, Leaf::Gate, Masonry},
                                          {"barrier", 1, 0.5f, {Finish::Concrete, 0xDAD8D2}, Leaf::Gate, Barrier},
                                          {"hedge", 1.9f, 0.9f, {Finish::Grass, 0x4C9A58}, Leaf::Gate, Hedge},
                                          {"wood", 2, 0.18f, {Finish::Planks, 0xBE9464}, Leaf::Gate, Boards},
                                          {"iron", 2.2f, 0.36f, {Finish::Plain, 0x3A4050}, Leaf::Bars, Iron},
                                          {"brick", 2.3f, 0.5f, {Finish::Brick, 0xBA725C}, Leaf::Bars, Masonry},
                                          {"chain", 2.6f, 0.16f, {Finish::ChainLink, 0xB8C2D0}, Leaf::Bars, Chain},
                                          {"hoarding", 2.5f, 0.18f, {Finish::Metal, 0x5C90C4}, Leaf::Steel, Boards},
                                          {"bars", 3.2f, 0.16f, {Finish::Plain, 0x566074}, Leaf::Bars, Bars},
                                          {"prison", 5, 0.8f, {Finish::Concrete, 0xB4B6BA}, Leaf::Steel, PrisonWall}};
    return Lookup(kinds, &FenceKind::name, name, "fence kind");
}

void BuildFence(Site& site, const Fence& fence) {
    // Joins each point to the one before, so fewer than two points build nothing, and a closed
    // fence must repeat its first point at the end.
    for (std::size_t i = 1; i < fence.points.size(); ++i) {
        const Edge run = Edge::Between(fence.points[i - 1], fence.points[i]);
        std::vector<std::pair<float, float>> gaps;
        for (const Doorway& gap : fence.gaps) {
            // The end posts stand outside the gap's clear width.
            const float middle = run.Along(Xz(gap.position)), half = (gap.width + fence.kind->thickness * 0.6f) / 2;
            // The gaps belong to the whole fence, so each run picks out those that lie on it.
            if (run.Holds(Xz(gap.position))) gaps.emplace_back(middle - half, middle + half);
        }
        std::ranges::sort(gaps);
        float from = -run.length / 2;
        for (const auto& [start, end] : gaps) {
            BuildRun(site, fence, run, from, start);
            // Never steps back, so overlapping gaps merge. On a run of length 10 with gaps -2 to 0
            // and -1 to 1, the calls are -5 to -2, then 0 to -1, which BuildRun drops, and last 1
            // to 5.
            from = std::max(from, end);
        }
        BuildRun(site, fence, run, from, run.length / 2);
    }
}

void BuildBoundary(Site& site) {
    const Terrain& terrain = *site.terrain;
    // The kind that suits the ground at a point, or null for no fence: over water, where there is
    // no ground, or when the plan names no boundary. Roads and pavements are tested first and get
    // a barrier.
    const auto kindAt = [&](Vec2 point) -> const FenceKind* {
        const int value = terrain.patchwork.At(point);
        if (value == Terrain::kRoad || value == Terrain::kPavement) return &ReadFenceKind("barrier");
        return value == Patchwork::kNothing || terrain.IsWater(point) ? nullptr : site.plan.boundary;
    };
    for (const Edge& side : Patchwork{{{site.plan.bounds, 0}}}.Edges()) {
        if (side.front != 0) continue;
        const float half = side.length / 2;
        // Stands just outside the bounds and runs 1 past both corners, so that neighbouring sides
        // leave no opening. It is added before the check below, so a site without a visible
        // boundary is closed too.
        site.AddBarrier(Spanning(side.At(-half - 1, 0), side.At(half + 1, -1)));
        if (!site.plan.boundary) continue;
        const std::vector<float> steps = Spread(side.length, 0.5f);
        // Half a step. The steps are middles, so a stretch has to be widened by this at both ends
        // to meet its neighbours: 20 steps on a side of 10 are 0.5 apart and reach 0.25.
        const float reach = half / float(steps.size());
        // Gathers neighbouring steps of one kind into a single run. The step at `start` always
        // matches itself, so `end` moves on by at least one, which ends the loop and keeps
        // steps[end - 1] valid.
        for (std::size_t start = 0, end = 0; start < steps.size(); start = end) {
            const FenceKind* kind = kindAt(side.At(steps[start], 0.3f));
            while (end < steps.size() && kindAt(side.At(steps[end], 0.3f)) == kind) ++end;
            if (kind)
                BuildRun(site, {kind, {}, kind->height, Color::Hex(kind->coat.rgb)}, side, steps[start] - reach,
                         steps[end - 1] + reach);
        }
    }
}

} // namespace magpie::world
