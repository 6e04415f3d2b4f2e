/*
 * Computes the colour of a surface pattern at a point, with the unit square as one repeat. `Noise`
 * blends hashed grid values and `Bond` finds the block around a point; the patterns mix these into
 * a brightness, which `Grey` clamps to 0 to 1. Nothing is stored between calls, so points can be
 * evaluated in any order. To join up at the edges of the square, noise needs whole bump counts,
 * and a bond needs rows times stagger to be whole, as in `Planks`, where 8 * 0.375 = 3.
 */
#include "content/art/Patterns.h"

#include <algorithm>

namespace magpie::patterns {
namespace {

/// In [0, 1), repeating every `period` cells.
float Hash(IVec2 cell, IVec2 period) {
    // The remainder of a negative number is negative in C++, hence the second one: cell -1 with
    // period 4 becomes 3.
    const IVec2 c = (cell % period + period) % period;
    std::uint32_t h = std::uint32_t(c.x) * 0x9E3779B1u ^ std::uint32_t(c.y + period.x * 131) * 0x85EBCA77u;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 12) * 0x297A2D39u;
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return float(h >> 8) / float(1 << 24);
}

/// Smooth, in [-0.5, 0.5], with that many bumps across the square.
float Noise(Vec2 p, IVec2 bumps) {
    const Vec2 q = p * Vec2{bumps};
    // Rounding down, unlike a plain cast, agrees with `fract` below zero. With four bumps, cell 3
    // blends towards cell 4, which `Hash` wraps to 0, so the edges meet.
    const IVec2 cell{glm::floor(q)};
    const Vec2 t = glm::smoothstep(Vec2{0}, Vec2{1}, glm::fract(q));
    const auto row = [&](int y) { return Lerp(Hash(cell + IVec2{0, y}, bumps), Hash(cell + IVec2{1, y}, bumps), t.x); };
    return Lerp(row(0), row(1), t.y) - 0.5f;
}

float Noise(Vec2 p, int bumps) { return Noise(p, {bumps, bumps}); }

Color Grey(float value) { return colors::kWhite.Shaded(Clamp01(value)); }

/// One block of a bond, as seen from a point in it.
struct Block {
    IVec2 cell;
    Vec2 inside; ///< 0 to 1 across the block.
    float edge;  ///< The distance to the nearest joint.
    float tone;  ///< The block's own number in [-0.5, 0.5].

    /// 0 in a joint of that half width, 1 on the face.
    float Face(float joint) const { return glm::smoothstep(joint * 0.5f, joint * 1.5f, edge); }
};

/// Each row is shifted by `stagger` blocks from the one before.
Block Bond(Vec2 p, IVec2 count, float stagger) {
    Vec2 q = p * Vec2{count};
    q.x += std::floor(q.y) * stagger;
    // Dividing by the count returns to units of the square, so joints are equally wide both ways
    // although blocks are not square.
    const Vec2 inside = glm::fract(q), margin = glm::min(inside, 1.f - inside) / Vec2{count};
    const IVec2 cell{glm::floor(q)};
    return {cell, inside, std::min(margin.x, margin.y), Hash(cell, count) - 0.5f};
}

} // namespace

Color Brick(Vec2 p) {
    const Block b = Bond(p, {4, 12}, 0.5f);
    const float face = 0.86f + 0.2f * b.tone + 0.06f * Noise(p, 48) + 0.06f * b.inside.y;
    // The joint is 0.6 up to 0.0025 from the block's edge, and the face is complete from 0.0075.
    return Grey(Lerp(0.6f, face, b.Face(0.005f)));
}

Color Stone(Vec2 p) {
    // Bends the joints by shifting the point, by at most 0.006 each way.
    const Block b = Bond(p + 0.012f * Vec2{Noise(p, 10), Noise(p, 14)}, {3, 6}, 0.5f);
    const float face = 0.84f + 0.16f * b.tone + 0.07f * Noise(p, 24) + 0.08f * b.inside.y;
    return Grey(Lerp(0.6f, face, b.Face(0.006f)));
}

Color Planks(Vec2 p) {
    const Block b = Bond(p, {1, 8}, 0.375f);
    // Few bumps along the plank and many across it draw the noise out into grain.
    return Grey(Lerp(0.58f, 0.86f + 0.18f * b.tone + 0.12f * Noise(p, {4, 96}), b.Face(0.003f)));
}

Color Siding(Vec2 p) {
    const Block b = Bond(p, {1, 8}, 0);
    // Darkens the top fifth of each board, which marks the boards without a joint.
    const float shadow = glm::smoothstep(0.8f, 1.f, b.inside.y);
    return Grey(0.96f + 0.05f * b.tone + 0.04f * Noise(p, {4, 64}) - 0.08f * b.inside.y - 0.3f * shadow);
}

Color Tiles(Vec2 p) {
    const Block b = Bond(p, {4, 4}, 0);
    return Grey(Lerp(0.68f, 0.93f + 0.08f * b.tone + 0.03f * Noise(p, 16), b.Face(0.004f)));
}

Color Checker(Vec2 p) {
    const Block b = Bond(p, {4, 4}, 0);
    // An odd sum picks the dark square, and -1 counts as odd too. The even count of four keeps the
    // alternation going across repeats.
    const float face = ((b.cell.x + b.cell.y) % 2 ? 0.55f : 0.96f) + 0.07f * Noise(p, 20);
    return Grey(Lerp(0.6f, face, b.Face(0.003f)));
}

Color Wallpaper(Vec2 p) {
    const Block b = Bond(p, {8, 8}, 0);
    // Odd columns are plain stripes with a white line along both sides; even columns carry a
    // diamond in each block.
    if (b.cell.x % 2) return Grey(std::abs(b.inside.x - 0.5f) > 0.42f ? 1 : 0.88f);
    const Vec2 d = glm::abs(b.inside - 0.5f);
    return Grey(Lerp(0.84f, 0.96f, glm::smoothstep(0.16f, 0.22f, d.x + d.y * 0.7f)));
}

Color Carpet(Vec2 p) {
    const Vec2 d = glm::abs(Bond(p, {4, 4}, 0).inside - 0.5f);
    // The edges are given in falling order, so the result is 1 near the diamond's outline and 0
    // away from it.
    return Grey(0.88f + 0.1f * Noise(p, 96) + 0.08f * glm::smoothstep(0.06f, 0.02f, std::abs(d.x + d.y - 0.5f)));
}

Color Asphalt(Vec2 p) { return Grey(0.86f + 0.1f * Noise(p, 5) + 0.06f * Noise(p, 18) + 0.14f * Noise(p, 128)); }

Color Paving(Vec2 p) {
    const Block b = Bond(p, {3, 4}, 0.5f);
    return Grey(Lerp(0.64f, 0.9f + 0.12f * b.tone + 0.06f * Noise(p, 40), b.Face(0.005f)));
}

Color Concrete(Vec2 p) {
    const float face = 0.9f + 0.09f * Noise(p, 4) + 0.05f * Noise(p, 16) + 0.05f * Noise(p, 96);
    // A single block fills the square, so the only joint runs round its border.
    return Grey(Lerp(0.72f, face, Bond(p, {1, 1}, 0).Face(0.004f)));
}

Color Grass(Vec2 p) {
    const float patch = Noise(p, 3) + 0.6f * Noise(p, 9);
    const Color c = Grey(0.82f + 0.13f * patch + 0.1f * Noise(p, 44) + 0.14f * Noise(p, 110));
    // Red rises with `patch`, so brighter patches also look yellower.
    return {c.r * (0.94f + 0.12f * patch), c.g, c.b * 0.95f, 1};
}

Color Dirt(Vec2 p) {
    // Noise reaches 0.5 at most, so this threshold leaves only scattered peaks.
    const float pebble = glm::smoothstep(0.36f, 0.42f, Noise(p, 56));
    return Grey(0.8f + 0.14f * Noise(p, 5) + 0.1f * Noise(p, 20) + 0.08f * Noise(p, 100) + 0.14f * pebble);
}

Color Water(Vec2 p) {
    const float swell = Noise(p, {5, 14}) + 0.5f * Noise(p, {12, 30});
    // Only the highest crests pass 0.34 and get the bright glint.
    return Grey(0.6f + 0.16f * swell + 0.34f * glm::smoothstep(0.34f, 0.44f, swell));
}

Color RoofTiles(Vec2 p) {
    const Block b = Bond(p, {6, 6}, 0.5f);
    const float round = std::abs(b.inside.x - 0.5f) * 2;
    // The tile starts at a curve, 0 in the middle of its width and 0.25 at its sides, which rounds
    // the end; below the curve the dark joint tone shows.
    const float lip = glm::smoothstep(0.f, 0.08f, b.inside.y - 0.25f * round * round * round);
    return Grey(Lerp(0.55f, 0.98f + 0.16f * b.tone - 0.28f * b.inside.y, lip * b.Face(0.003f)));
}

Color Metal(Vec2 p) {
    // Eight ribs across the square. Scaling by 1.8 before clamping flattens their tops and
    // bottoms.
    const float rib = std::clamp(1.8f * std::sin(p.x * 16 * kPi), -1.f, 1.f);
    return Grey(0.85f + 0.1f * rib + 0.08f * Noise(p, {24, 3}));
}

Color ChainLink(Vec2 p) {
    // Sum and difference turn the grid by 45 degrees, and both change by whole numbers from one
    // repeat to the next. The joints are the wire, opaque, and the faces are the clear holes.
    return colors::kWhite.WithAlpha(1 - Bond({p.x + p.y, p.x - p.y + 1}, {4, 4}, 0).Face(0.014f));
}

} // namespace magpie::patterns
