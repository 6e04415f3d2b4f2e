/*
 * Derives a building's look, door and floor layout, and a prop's ground cover and surface points,
 * from data already in the plan.
 */
#include "content/world/Plan.h"

#include "engine/core/Random.h"

namespace magpie::world {

// The wall colour is drawn before the accent, as initialisers run in order; swapping or adding
// draws changes what a seed yields.
Building Building::InStyle(const Style& style, std::uint32_t seed) {
    static constexpr std::uint32_t kAccents[] = {0xC8473F, 0x2F8F7A, 0x3C68B4, 0xD9962E, 0x8A4C96, 0x3E8A4C};
    Rng rng{seed};
    return {.style = &style,
            .storeys = style.storeys,
            .height = style.height,
            .color = Color::Hex(rng.Pick(style.colors)),
            .roofColor = Color::Hex(style.roofCoat.rgb),
            .accent = Color::Hex(rng.Pick(kAccents)),
            .seed = seed};
}

void Building::Fill(const Rect& plot, Vec2 facing) {
    footprint = {plot};
    // The middle of the side faced: a 10 by 8 plot centred on (5, 4) and facing (0, -1) gets its
    // door at (5, 0).
    const Vec2 middle = plot.Center() + facing * plot.Size() / 2.f;
    doorways = {
        {.position = Raised(middle), .yaw = YawOf(Raised(facing)), .width = 1.3f, .height = 2.4f, .leaf = style->leaf}};
}

Patchwork Building::Floors() const {
    std::vector<Patchwork::Patch> patches;
    for (const Rect& rect : footprint) patches.push_back({rect, int(patches.size())});
    return Patchwork{patches};
}

Rect Placement::SolidCover() const {
    Bounds all;
    for (const Bounds& solid : prop->solids) all.Include(solid);
    return all.Empty() ? Rect{position.x, position.z, 0, 0} : Footprint(all.Transformed(Space()));
}

std::vector<Vec3> Placement::Surfaces() const {
    std::vector<Vec3> surfaces;
    for (const Vec3 surface : prop->surfaces) surfaces.emplace_back(Space() * Vec4{surface, 1});
    return surfaces;
}

} // namespace magpie::world
