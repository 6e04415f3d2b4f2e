#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"

#include <optional>
#include <string>
#include <vector>

namespace magpie {

class Object;

/// What the player sees and can touch now, for tests and scripts. Rectangles are in screen pixels. Each call walks
/// the whole visible UI; immediate-mode labels and buttons are included.
namespace UiInspector {

struct VisibleText {
    std::string text; ///< Without tags.
    Rect rect;        ///< Around the letters.
    float size = 0;   ///< The font size in pixels.
};

struct Control {
    std::string name;
    std::string text; ///< The texts on it, joined by blanks.
    Rect rect;        ///< The part that is not clipped. A touch at its centre reaches the control.
    Ref<Object> object;
};

std::vector<VisibleText> Texts();
/// Whether a visible text contains `part`. Much cheaper than `Texts`, since only matches are shaped.
bool ShowsText(std::string_view part);
/// The buttons and toggles that would answer a touch, back to front.
std::vector<Control> Buttons();
/// The topmost of them with that name.
std::optional<Control> FindButton(std::string_view name);
/// Whatever would answer a drag: joysticks, look pads, sliders and scroll views. Where a control is partly covered,
/// the rectangle is a free part of it.
std::vector<Control> DragAreas();
/// One line for each text that overflows, is cut off or is under 20 units, each button under 72 or off screen, and
/// each pair of texts in sight whose letters overlap.
std::vector<std::string> Problems();

} // namespace UiInspector

} // namespace magpie
