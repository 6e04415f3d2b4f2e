#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/text/TextStyle.h"

namespace magpie {

/// Unlit text in the world, centred on its object in the local XY plane. It reads correctly to one who looks along
/// the object's +Z.
class WorldText final : public Component {
public:
    WorldText() = default;
    explicit WorldText(std::string content, float metres = 0.3f) : text(std::move(content)), height(metres) {}

    std::string text;
    Font font = Font::Title;
    float height = 0.3f; ///< The font size, in metres.
    Color color;
    bool faceCamera = false;
};

} // namespace magpie
