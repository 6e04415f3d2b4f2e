// Trees, plants and stones. The far ones are cheap, and have no colliders.

#include "content/world/Plane.h"
#include "content/world/props/PropBuilder.h"

namespace magpie::world {
namespace {

using namespace paint;

// Builds trees, plants, stones and logs, much of it varied by the builder's random numbers.
// Crowns, conifers, blooms and logs have helpers that take sizes and counts, so near, far, large
// and small versions share one way of drawing. Main takes a shade of the prop's colour, which lets
// neighbouring lumps of one plant differ in brightness. Adding, removing or reordering random
// draws changes what later draws receive, and so the look of the prop. Tree colliders fit the
// trunk and leave the crown free.
const std::vector<std::uint32_t> kLeaves{0x58A85C, 0x74B458, 0x489868, 0x8CB04C};
const std::vector<std::uint32_t> kNeedles{0x3C8C64, 0x34805E, 0x4C9868};
constexpr std::uint32_t kBark = 0x7C5A40;

/// A heap of foliage around `center`.
void DrawCrown(PropBuilder& p, Vec3 center, float radius, int lumps) {
    p.Main(1.08f).Lump(center + kUp * (radius * 0.3f), Vec3{radius * 0.75f});
    for (int i = 0; i < lumps; ++i) {
        // Spreads the outer lumps evenly and shifts each by up to half a sector. With 5 lumps a
        // sector is 72 degrees, so the first lies between 0 and 36 and the second between 72 and
        // 108, and they can't change places. The pitch tips them down by up to 30 degrees, below
        // the brighter lump in the middle.
        const Vec3 out =
            Euler(p.rng.Range(0.f, 30.f), 360 * (float(i) + p.rng.Value() / 2) / float(lumps), 0) * kForward;
        p.Main(p.rng.Range(0.8f, 1.f))
            .Lump(center + out * (radius * 0.55f), Vec3{1, 0.85f, 1} * radius * p.rng.Range(0.48f, 0.6f), 6);
    }
}

void Oak(PropBuilder& p) {
    p.Paint(kBark).Lathe({}, {{0.42f, 0}, {0.26f, 0.4f}, {0.2f, 3.4f}}, 6);
    // Three branches start inside the trunk and thin out from 0.13 to 0.07. They end at 3.7,
    // within the crown, which hides their tips.
    p.Around(3, [&] { p.Rod({0, 2.1f, 0}, {1.1f, 3.7f, 0}, 0.13f, 4, 0.07f); });
    DrawCrown(p, {0, 4.5f, 0}, 2.4f, 5);
    p.Solid({0.55f, 3, 0.55f});
}

void StreetTree(PropBuilder& p) {
    p.Paint(0x54463C).Tile({0, 0.015f, 0}, {1, 1}).Paint(kBark).Cone({}, 0.15f, 0.09f, 3.3f, 6);
    DrawCrown(p, {0, 3.9f, 0}, 1.55f, 4);
    p.Solid({0.3f, 3, 0.3f});
}

void Birch(PropBuilder& p) {
    p.Paint(0xE8E4D8).Cone({}, 0.15f, 0.08f, 4, 6);
    for (const float y : {0.5f, 1.1f, 1.5f, 2.2f})
        p.Paint(kIron).Cylinder({0.015f, y, 0}, 0.145f - y * 0.017f, 0.06f, 6);
    p.Main(1.15f).Lump({0, 4.8f, 0}, {1.1f, 1.7f, 1.1f}).Main().Lump({0.5f, 3.7f, 0.2f}, Vec3{0.85f}, 6);
    p.Main(0.9f).Lump({-0.55f, 3.9f, -0.2f}, Vec3{0.8f}, 6).Solid({0.3f, 3, 0.3f});
}

void DrawConifer(PropBuilder& p, int tiers, float lowest) {
    p.Paint(kBark).Cone({}, 0.28f, 0.18f, lowest + 0.3f, 5);
    // The tiers share the height between `lowest` and 6.2. Pine has 4 tiers from 2.1, a step of
    // 1.025. The cones are 1.9 steps high, so a tier reaches well into the next and no trunk shows
    // between them.
    const float step = (6.2f - lowest) / float(tiers);
    for (int i = 0; i < tiers; ++i) {
        const float share = float(i) / float(tiers);
        const auto turned = p.At({0, lowest + step * float(i), 0}, {p.rng.Range(-3.f, 3.f), p.rng.Range(0.f, 60.f), 0});
        // Going up, the tiers get lighter and narrower: with 4 of them the radii are 2, 1.625,
        // 1.25 and 0.875.
        p.Main(0.85f + 0.3f * share).Cone({}, 2 - 1.5f * share, 0, step * 1.9f, 7);
    }
}

void Pine(PropBuilder& p) {
    DrawConifer(p, 4, 2.1f);
    p.Solid({0.5f, 3, 0.5f});
}

void FarPine(PropBuilder& p) { DrawConifer(p, 3, 1); }

void FarOak(PropBuilder& p) {
    p.Paint(kBark).Cone({}, 0.35f, 0.2f, 3, 4);
    p.Main().Lump({0, 4.6f, 0}, {2.2f, 2.1f, 2.2f}, 6).Main(0.85f).Lump({1.2f, 3.4f, 0.5f}, {1.7f, 1.4f, 1.7f}, 5);
}

// Centred below the ground, so that the slopes run into it and the underside stays hidden.
void Hill(PropBuilder& p) { p.Lump({0, -1, 0}, {30, 11, 26}, 9); }

void Bush(PropBuilder& p) {
    DrawCrown(p, {0, 0.5f, 0}, 0.75f, 3);
    p.Solid({1.1f, 1.1f, 1.1f});
}

void Topiary(PropBuilder& p) {
    p.Paint(kStone).Taper({}, {0.5f, 0.5f}, {0.66f, 0.66f}, 0.5f).Paint(kBark).Cylinder({}, 0.04f, 1.7f, 4);
    p.Main().Sphere({0, 1, 0}, 0.42f);
    p.Main(1.1f).Sphere({0, 1.68f, 0}, 0.3f);
    p.Solid({0.66f, 1.8f, 0.66f});
}

void DrawBlooms(PropBuilder& p, Vec3 base, Vec2 half, int count) {
    for (int i = 0; i < count; ++i) {
        // `half` holds half the width and half the depth of the bed, measured from `base`. The
        // planter passes 0.68 and 0.2 to stay inside soil that reaches 0.75 and 0.25.
        const Vec3 at = base + Raised(half * Vec2{p.rng.Range(-1.f, 1.f), p.rng.Range(-1.f, 1.f)});
        const float height = p.rng.Range(0.22f, 0.42f);
        p.Paint(kLeaf).Cone(at, 0.1f, 0, height + 0.04f, 3);
        // Numbers 0, 3, 6 and so on are pale and the rest take the prop's colour, so 9 flowers
        // have 3 pale ones. The blossom is a cone standing on its tip, begun 0.04 below `height`
        // so that the stem ends inside it.
        p.Glow(i % 3 ? p.color : Color::Hex(0xFFF0C8), 0.2f).Cone(at + kUp * (height - 0.04f), 0, 0.09f, 0.09f, 5);
    }
}

void Flowers(PropBuilder& p) { DrawBlooms(p, {}, Vec2{0.45f}, 9); }

void Planter(PropBuilder& p) {
    p.Paint(kStone).Block({}, {1.7f, 0.5f, 0.7f}, 0.04f).Paint(0x54463C).Tile({0, 0.51f, 0}, {1.5f, 0.5f});
    DrawBlooms(p, {0, 0.5f, 0}, {0.68f, 0.2f}, 14);
    p.Bulk({1.7f, 0.5f, 0.7f});
}

void Reeds(PropBuilder& p) {
    for (int i = 0; i < 9; ++i) {
        // The tip lies 1.7 times as far from the middle as the foot, so the reeds fan out and
        // those near the centre stand almost straight.
        const Vec3 foot = Raised(p.rng.InsideUnitCircle() * 0.4f), tip = foot * 1.7f + kUp * p.rng.Range(0.8f, 1.4f);
        p.Paint(0x8CA858).Rod(foot, tip, 0.035f, 3, 0);
        // The odd ones get a brown head, 4 of the 9, covering the stem from 75 to 92 percent of
        // its length.
        if (i % 2) p.Paint(kWalnut).Rod(Lerp(foot, tip, 0.75f), Lerp(foot, tip, 0.92f), 0.035f, 3);
    }
}

void Rock(PropBuilder& p) {
    p.Lump({0, 0.35f, 0}, {0.9f, 0.75f, 0.75f}, 6).Main(0.85f).Lump({0.75f, 0.1f, 0.4f}, {0.4f, 0.3f, 0.35f}, 5);
    p.Solid({1.5f, 1, 1.25f});
}

void DrawLog(PropBuilder& p, Vec3 center, float length, float radius) {
    const Vec3 half = kRight * (length / 2);
    p.Paint(kBark).Rod(center - half, center + half, radius, 7);
    // The pale core is thinner than the bark but 1 percent longer, so it shows at both ends as a
    // cut face inside a ring of bark.
    p.Paint(0xDCBC88).Rod(center - half * 1.01f, center + half * 1.01f, radius * 0.8f, 7);
}

void Log(PropBuilder& p) {
    DrawLog(p, {0, 0.23f, 0}, 2, 0.25f);
    p.Solid({2, 0.48f, 0.5f});
}

void LogPile(PropBuilder& p) {
    // The span shrinks by one log width per row: 1.26, 0.84, 0.42. Rows rise by 0.35, less than
    // the 0.42 between logs, because the upper ones settle into the gaps.
    for (int row = 0; row < 3; ++row)
        for (const float z : Spread(0.42f * float(3 - row), 0.42f))
            DrawLog(p, {0, 0.2f + 0.35f * float(row), z}, p.rng.Range(2.f, 2.4f), 0.21f);
    p.Solid({2.3f, 1.05f, 1.25f});
}

void Stump(PropBuilder& p) {
    p.Paint(kBark)
        .Lathe({}, {{0.5f, 0}, {0.36f, 0.2f}, {0.34f, 0.55f}}, 7)
        .Paint(0xDCBC88)
        .Disc({0, 0.56f, 0}, 0.29f, 7);
    p.Solid({0.7f, 0.55f, 0.7f}).Surface({0, 0.56f, 0});
}

} // namespace

PropRecipes NatureProps() {
    return {{"oak", Oak, kLeaves},
            {"street_tree", StreetTree, kLeaves},
            {"birch", Birch, {0x9CC060, 0xD8B04C}},
            {"pine", Pine, kNeedles},
            {"far_pine", FarPine, kNeedles},
            {"far_oak", FarOak, kLeaves},
            {"hill", Hill, {0x4C8C58, 0x5C9454}},
            {"bush", Bush, kLeaves},
            {"topiary", Topiary, {0x489860}},
            {"flowers", Flowers, {0xF07C9C, 0xF8D050, 0xA88CF0}},
            {"planter", Planter, {0xF07C9C, 0xF8D050}},
            {"reeds", Reeds},
            {"rock", Rock, {0xA4A8B0, 0x98948C}},
            {"log", Log},
            {"log_pile", LogPile},
            {"stump", Stump}};
}

} // namespace magpie::world
