#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Program.h"

namespace magpie {

/// What all passes share: programs, cached copies, and the counting of what is drawn.
class Gpu {
public:
    Gpu();

    /// Whether the processor does the device's work, so that each sample has to be paid for.
    const bool software;
    GpuCache cache;
    RenderStats stats;

    /// `shader` must be a literal.
    Program& Use(std::string_view shader, unsigned features = 0);
    /// Also decides whether depth is written.
    void SetBlend(Blend blend);
    void Draw(const Geometry& geometry, std::span<const std::uint32_t> indices);
    /// Draws vertices that are not kept, three to a triangle.
    void DrawTriangles(std::span<const FlatVertex> vertices);
    /// Likewise, four to a quad.
    void DrawQuads(std::span<const FlatVertex> corners);
    /// One quad over the viewport, in clip space.
    void DrawCover(Color color = {});

private:
    std::map<std::pair<std::string_view, unsigned>, Program> programs_;
    Geometry stream_;
    std::size_t unflushed_ = 0;
};

/// The indices that make two triangles of each four corners.
std::vector<std::uint32_t> QuadIndices(std::size_t cornerCount);

} // namespace magpie
