#pragma once

#include "engine/core/Component.h"
#include "engine/math/Shapes.h"

#include <vector>

namespace magpie {

/// Places the active children that have a `UiRect`, in sibling order from the top left. Their anchors are ignored;
/// their offsets still apply, from the place given to them.
class Layout final : public Component {
public:
    enum class Flow {
        Row,    ///< A child of height 0 takes the full height; those of width 0 share the spare width.
        Column, ///< Likewise, turned.
        Grid,   ///< Cells of `cellSize`.
    };

    /// The children with their boxes, from the bottom-left corner of the layout's rectangle.
    struct Arrangement {
        std::vector<std::pair<const Object*, Rect>> slots;
        Vec2 extent; ///< Of all of them, with the padding.
    };

    explicit Layout(Flow direction, float gap = 0) : flow(direction), spacing(gap) {}

    Flow flow;
    Vec2 spacing;
    Vec2 padding{0, 0};
    Vec2 alignment{0.5f, 0.5f}; ///< Where the children stand when there is room to spare; one of `anchors`.
    Vec2 cellSize{100, 100};
    int columns = 0; ///< 0: as many as fit the width.
    int rows = 0;    ///< Above 0, the grid has that many rows, and grows sideways a column at a time.
    /// Lets the rectangle grow to hold the children, as the content of a scroll view must.
    bool growsToFit = false;

    Arrangement Arrange(Vec2 size) const;
};

} // namespace magpie
