#pragma once

#include "engine/core/Component.h"
#include "engine/math/Shapes.h"

namespace magpie {

/// Points of a rectangle, as fractions from its bottom-left corner.
namespace anchors {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchors

/// Where a rectangle stands in its parent, in canvas units with Y up. By default it fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0, 0}; ///< Of the pivot, from the same fraction of the box between the anchors.
    Vec2 size{0, 0};   ///< Added to the size of the box between the anchors.
};

/// The rectangle of an object in a canvas.
///
/// The offset *is* the object's local X and Y, and its local scale and Z rotation apply about the pivot, so whatever
/// tweens or animates a local transform works on UI. World positions mean nothing here: use `ScreenPosition`.
/// An object without a `UiRect` fills its parent. Nothing is cached, so every reading is up to date.
class UiRect final : public Component {
public:
    /// A new last child of `parent` with a rectangle.
    static UiRect& Create(Object& parent, std::string name, const Placement& placement = {});

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{0, 0};           ///< Added to the size of the box between the anchors.
    bool ignoreLayout = false; ///< Keeps its own place under a parent that has a `Layout`.
    bool inFront = false;      ///< Drawn over its siblings, whatever its index.

    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Placement GetPlacement() const;
    void Place(const Placement& placement);

    /// In canvas units, before the object's scale.
    Vec2 ResolvedSize() const;
    /// The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    /// Of the pivot, in screen pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    /// The offset that would put the pivot at `pixels`: the end value for a tween to a place on the screen.
    Vec2 OffsetFor(Vec2 pixels) const;
};

} // namespace magpie
