#pragma once

#include "engine/math/Shapes.h"
#include "engine/ui/Image.h"

namespace magpie {

/// The look of immediate-mode labels and buttons.
struct GuiSkin {
    float fontSize = 24;
    Color textColor = Color::Hex(0xF2F4FA);
    Color labelColor = Color::Hex(0x141A2E, 0.8f); ///< Of the plate behind a label's text.
    Color buttonColor = Color::Hex(0x33416F);
};

/// Labels and buttons that exist for as long as some `Component::OnGui` asks for them each frame.
///
/// Unlike everywhere else, a rectangle here is in canvas units from the *top* left; the screen is `Gui::Size()`.
namespace Gui {
/// They stand above the HUD and below dialogs.
inline constexpr int kSortOrder = 150;

Vec2 Size();
void Label(Rect rect, std::string_view text, const GuiSkin& skin = {});
void Picture(Rect rect, const Sprite& sprite, Color tint = {});
/// True once for each click. Scripts know it by `name`, or by its text when that is empty. Escape can press it.
bool Button(Rect rect, std::string_view text, const GuiSkin& skin = {}, std::string_view name = {},
            bool backKey = false);
} // namespace Gui

} // namespace magpie
