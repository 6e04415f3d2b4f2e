#pragma once

#include "engine/math/Shapes.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace magpie {

class ScrollView;

/// A rectangle from (0, 0) to `size` in canvas units, and where that lies on the screen.
struct UiBox {
    static UiBox WholeScreen();
    /// The box of an object, worked out from its root down.
    static UiBox Of(const Object& object);

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// The upright rectangle around `local`.
    Rect ToScreen(const Rect& local) const;
    Rect ScreenRect() const { return ToScreen(Rect::Between({0, 0}, size)); }
    /// Zero for a collapsed box.
    Vec2 ToLocal(Vec2 screen) const;
    bool Contains(Vec2 screen) const;
    /// Whether it is scaled down to a line or a point.
    bool Collapsed() const;

    Vec2 size;
    Vec2 origin;
    Vec2 xAxis, yAxis; ///< The pixels that one unit spans.
};

/// Places the children of one object by their anchors, its layout and its scrolling.
class ChildPlacer {
public:
    ChildPlacer(const Object& parent, const UiBox& parentBox);

    UiBox BoxOf(const Object& child) const;

private:
    std::optional<Rect> SlotOf(const Object& child) const;

    UiBox box_;
    Layout::Arrangement arrangement_;
    const ScrollView* scrollView_;
};

} // namespace magpie
