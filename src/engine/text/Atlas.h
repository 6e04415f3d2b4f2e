#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

#include <unordered_map>

namespace magpie {

/// Small white images packed into one texture, so that a screen of letters and shapes takes few draw calls. When the
/// page is full a fresh one is begun, and images are made again as they are asked for.
class Atlas {
public:
    struct Stamp {
        TexturePtr page;
        Rect uv;
        Rect pixels; ///< From the pen. Empty for a blank.
    };

    explicit Atlas(bool mipmaps);

    /// The result is good until the next call of either.
    const Stamp& Glyph(GlyphId glyph, int pixelSize);
    /// `key` must be below 2^48 and stand for what `draw` returns.
    const Stamp& Shape(std::uint64_t key, const std::function<GlyphImage()>& draw);

    const TexturePtr& Page() const { return page_; }

private:
    void BeginPage();
    const Stamp& Insert(std::uint64_t key, const GlyphImage& image);

    bool mipmaps_;
    TexturePtr page_;
    std::unordered_map<std::uint64_t, Stamp> stamps_;
    IVec2 cursor_;
    int shelfHeight_ = 0;
};

} // namespace magpie
