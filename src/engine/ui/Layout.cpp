/*
 * Computes where a layout's children go, without moving them. `Arrange` collects the sizes of the
 * children that take part, has a line or grid helper place them from a top-left origin, then
 * aligns the whole block and turns it to Y up.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace magpie {
namespace {

// These two work from the top left, with Y down, and return the room that the slots take.

using Slots = decltype(Layout::Arrangement::slots);

// `slots` must not be empty, or `size() - 1` would wrap around; `Arrange` returns early for that.
Vec2 ArrangeLine(Slots& slots, int along, Vec2 room, float gap, Vec2 alignment) {
    const int across = 1 - along;
    float fixed = gap * float(slots.size() - 1), breadth = room[across];
    int stretching = 0;
    for (const auto& [child, slot] : slots) {
        if (slot.Size()[along] > 0)
            fixed += slot.Size()[along];
        else
            ++stretching;
        breadth = std::max(breadth, slot.Size()[across]);
    }
    // In a width of 500 with gap 10, children of width 100, 0 and 0 leave 500 - 120 = 380, so each
    // stretching one gets 190.
    const float share = std::max(room[along] - fixed, 0.f) / float(std::max(stretching, 1));

    Vec2 corner{0, 0};
    for (auto& [child, slot] : slots) {
        Vec2 size = slot.Size();
        if (size[along] <= 0) size[along] = share;
        if (size[across] <= 0) size[across] = room[across];
        corner[across] = (breadth - size[across]) * alignment[across];
        slot = Rect::Between(corner, corner + size);
        corner[along] += size[along] + gap;
    }
    // Takes back the gap added after the last child.
    corner[along] -= gap;
    corner[across] = breadth;
    return corner;
}

Vec2 ArrangeGrid(Slots& slots, const Layout& layout, Vec2 room) {
    const Vec2 step = layout.cellSize + layout.spacing;
    // n cells need n steps less one spacing, hence the added spacing; the 0.01 absorbs rounding.
    // Room 320 with cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns.
    const int fitting = std::max(1, FloorToInt((room.x + layout.spacing.x + 0.01f) / step.x));
    const int columns = layout.columns > 0 ? layout.columns : fitting;
    Vec2 extent{0, 0};
    for (int i = 0; auto& [child, slot] : slots) {
        const Vec2 cell = layout.rows > 0 ? Vec2{i / layout.rows, i % layout.rows} : Vec2{i % columns, i / columns};
        slot = Rect::Between(cell * step, cell * step + layout.cellSize);
        extent = glm::max(extent, slot.Max());
        ++i;
    }
    return extent;
}

} // namespace

Layout::Arrangement Layout::Arrange(Vec2 size) const {
    Slots slots;
    for (const Object* child : Owner().Children())
        if (const UiRect* rect = child->ActiveSelf() ? child->Get<UiRect>() : nullptr; rect && !rect->ignoreLayout)
            slots.emplace_back(child, Rect::Between({0, 0}, rect->size));
    if (slots.empty()) return {};

    const Vec2 room = size - 2.f * padding;
    const Vec2 fromTopLeft{alignment.x, 1 - alignment.y};
    const int along = flow == Flow::Column ? 1 : 0;
    const Vec2 extent = flow == Flow::Grid ? ArrangeGrid(slots, *this, room)
                                           : ArrangeLine(slots, along, room, spacing[along], fromTopLeft);
    // When the children need more than the room, the difference is negative and they overflow on
    // the sides away from their alignment.
    const Vec2 start = padding + (room - extent) * fromTopLeft;
    for (auto& [child, slot] : slots) {
        slot.x += start.x;
        // In a height of 300, a slot at 0 of height 50 with a start of 10 lands at y = 240.
        slot.y = size.y - start.y - slot.y - slot.height;
    }
    return {std::move(slots), extent + 2.f * padding};
}

} // namespace magpie
