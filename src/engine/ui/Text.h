#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace magpie {

struct TextBlock;

/// UTF-8 text in a rectangle. It may hold line breaks, `<b>..</b>`, `<color=#RRGGBB>..</color>` (also with alpha, or
/// a name such as `red`) and icons. It is shaped only when drawn or measured, so setting it every frame is cheap.
class Text final : public Graphic {
public:
    Text() = default;
    explicit Text(std::string content, float size = 24) : text(std::move(content)), fontSize(size) {}

    std::string text;
    Font font = Font::Body;
    float fontSize = 24;    ///< Canvas units.
    float minFontSize = 20; ///< Text that does not fit shrinks, down to this.
    bool wrap = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool shadow = false;          ///< For text that stands over the world.
    Color plate = colors::kClear; ///< A rounded backing that hugs the letters: captions, subtitles.

    /// The room that the text takes at full size, wrapped at `width`.
    Vec2 PreferredSize(float width = 1e6f) const;
    /// The text as it is set in a box of that size.
    const TextBlock& Typeset(Vec2 box) const;

    void Paint(Painter& painter, Vec2 box) const override;

private:
    mutable std::shared_ptr<const TextBlock> block_;
};

} // namespace magpie
