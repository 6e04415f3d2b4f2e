#pragma once

// Owners of OpenGL objects. Only the sources of the renderer include this.

#include "engine/render/FlatVertex.h"
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace magpie {

struct SurfaceVertex;

template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture units that the shaders read.
enum TextureUnit { kMainUnit, kEmissionUnit, kLightMapUnit, kShadowUnit, kUploadUnit };

void BindTexture(TextureUnit unit, GLuint texture);
/// A texture with undefined contents, left bound to the upload unit.
GlTexture MakeTexture(IVec2 size, Sampling sampling, GLenum format = GL_RGBA8);
GlTexture MakeTexture(const Bitmap& bitmap, Sampling sampling);
/// From the framebuffer that is bound for reading.
Bitmap ReadFramebuffer(IVec2 size);
void SetEnabled(GLenum capability, bool enabled);

/// Vertices on the device. Which triangles to make of them is decided anew for each draw.
class Geometry {
public:
    void SetVertices(std::span<const SurfaceVertex> vertices);
    void SetVertices(std::span<const FlatVertex> vertices);
    void Draw(std::span<const std::uint32_t> indices) const;

private:
    GlVertexArray array_;
    GlBuffer vertices_, indices_;
};

/// A colour texture with a depth buffer, to draw into.
class Surface {
public:
    explicit Surface(IVec2 size, int samples = 0);

    IVec2 Size() const { return size_; }
    int Samples() const { return samples_; }
    void Bind() const;
    /// What has been drawn, as a texture. It leaves that bound as the framebuffer to read from.
    GLuint Resolve() const;
    /// The texture as `Resolve` last left it.
    GLuint ColorTexture() const { return color_; }

private:
    IVec2 size_;
    int samples_;
    GlTexture color_;
    GlRenderbuffer depth_, sampledColor_;
    GlFramebuffer plain_, sampled_;
};

} // namespace magpie
