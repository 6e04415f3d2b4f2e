#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace magpie {

class Painter;

/// Something drawn in an object's rectangle while it is enabled. Set its fields at any time.
class Graphic : public Component {
public:
    Color color;
    /// Stops touches from reaching what lies behind. Controls stop them anyway; set this on panels and dimmers.
    bool blocksTouches = false;

    /// Draws into the box from (0, 0) to `box`, in canvas units.
    virtual void Paint(Painter& painter, Vec2 box) const = 0;
};

} // namespace magpie
