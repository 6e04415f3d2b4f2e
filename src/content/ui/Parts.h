#pragma once

// What the widget builders share among themselves.

#include "content/ui/Widgets.h"

namespace magpie::ui::parts {

/// The gradient of raised surfaces.
inline constexpr Color kBottomShade{0.8f, 0.76f, 0.76f, 1};

/// A new child that is a rounded rectangle.
Image& Shape(Object& parent, std::string name, const Placement& at, Color color, float radius = Sprite::kRound);
/// A faint line just inside the edge of a rounded object.
Image& AddRim(Object& object, float radius, float opacity = 0.14f, float width = 2);
/// The theme's dark or light text colour, whichever reads better on `background`.
Color InkOn(Color background);

} // namespace magpie::ui::parts
