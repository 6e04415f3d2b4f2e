#pragma once

#include "engine/render/Effect.h"
#include "engine/text/TextStyle.h"

namespace magpie {

struct TextBlock;

/// Unlit text in the world, centred on its object in the local XY plane. It reads correctly to one who looks along
/// the object's +Z.
class WorldText final : public Effect {
public:
    WorldText() = default;
    explicit WorldText(std::string content, float metres = 0.3f) : text(std::move(content)), height(metres) {}

    std::string text;
    Font font = Font::Title;
    float height = 0.3f; ///< The font size, in metres.
    Color color;
    bool faceCamera = false;

    void AddQuads(QuadList& quads) const override;

private:
    MaterialPtr DefaultMaterial() const override;

    mutable std::shared_ptr<const TextBlock> block_;
};

} // namespace magpie
