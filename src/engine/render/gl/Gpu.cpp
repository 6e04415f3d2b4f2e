/*
 * Sends loose and kept geometry alike through Draw, which counts calls and triangles.
 * DrawTriangles and DrawQuads load their vertices into one shared stream, replacing what the last
 * such call put there, and pass it on with fresh indices; DrawCover builds its corners and goes
 * through DrawQuads. Use and SetBlend change device state that outlasts a draw, so callers set
 * both beforehand.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <numeric>

namespace magpie {
namespace {

/// In triangles.
constexpr std::size_t kFlushEvery = 6000;

bool Mentions(GLenum description, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(description));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

float MostAnisotropy() {
    float most = 1;
    if (Mentions(GL_EXTENSIONS, "texture_filter_anisotropic")) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    return std::min(most, 8.f);
}

} // namespace

// Needs a current context, since the initialisers already query the device. `software` is declared
// before `cache`, so it is set when the cache's limit is chosen.
Gpu::Gpu()
    : software(Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe")),
      cache(software ? 1 : MostAnisotropy()) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Program& Gpu::Use(std::string_view shader, unsigned features) {
    Program& program = programs_.try_emplace({shader, features}, shader, features).first->second;
    program.Use();
    return program;
}

void Gpu::SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    glDepthMask(blend == Blend::Opaque);
    // Over a clear target, either way of blending stores colour times alpha beside plain alpha, so
    // the result is premultiplied: white at alpha 0.5 becomes 0.5, 0.5, 0.5, 0.5.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Draw(const Geometry& geometry, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    geometry.Draw(indices);
    ++stats.drawCalls;
    stats.triangles += int(indices.size() / 3);
    // A software device fills no pixel until it is flushed; from then on it does so beside this thread.
    unflushed_ += indices.size() / 3;
    // Three draws of 2500 triangles bring the count to 7500, so the third one flushes and counting
    // restarts.
    if (software && unflushed_ > kFlushEvery) {
        glFlush();
        unflushed_ = 0;
    }
}

void Gpu::DrawTriangles(std::span<const FlatVertex> vertices) {
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    stream_.SetVertices(vertices);
    Draw(stream_, indices);
}

void Gpu::DrawQuads(std::span<const FlatVertex> corners) {
    stream_.SetVertices(corners);
    Draw(stream_, QuadIndices(corners.size()));
}

void Gpu::DrawCover(Color color) {
    std::vector<FlatVertex> corners;
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        corners.push_back({{uv * 2.f - 1.f, 0}, uv, Pixel::From(color)});
    DrawQuads(corners);
}

std::vector<std::uint32_t> QuadIndices(std::size_t cornerCount) {
    std::vector<std::uint32_t> indices;
    indices.reserve(cornerCount / 4 * 6);
    // Eight corners give 0 1 2 0 2 3 and 4 5 6 4 6 7; one to three corners left over are dropped.
    for (std::uint32_t first = 0; first + 4 <= cornerCount; first += 4)
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    return indices;
}

} // namespace magpie
