/*
 * Fills and draws vertex buffers, makes textures, and sets up surfaces to draw into. The functions
 * work on OpenGL's current bindings and leave them changed, so the order of calls matters. A
 * `Surface` draws straight into its texture or, with samples, into renderbuffers that `Resolve`
 * copies to that texture. `ReadFramebuffer` can then read the result, as `Resolve` leaves the
 * texture's framebuffer bound for reading.
 */
#include "engine/render/gl/Gl.h"

#include "engine/render/bake/CellMesh.h"

#include <bit>

namespace magpie {
namespace {

/// The locations that the vertex shaders declare.
enum Attribute { kPosition, kUv, kColor, kNormal, kLightUv, kLight, kGlowAndJoint, kDistantColor };

template <class V>
void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Takes the buffer bound to `GL_ARRAY_BUFFER` at this moment and records it in the bound
    // vertex array. `GL_TRUE` maps bytes from 0 to 255 onto 0 to 1 and has no effect on floats.
    glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(V), reinterpret_cast<const void*>(offset));
}

template <class V>
void Upload(GLuint array, GLuint buffer, std::span<const V> vertices, GLenum usage) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    Describe<V>(kPosition, 3, GL_FLOAT, offsetof(V, position));
    Describe<V>(kUv, 2, GL_FLOAT, offsetof(V, uv));
    Describe<V>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
}

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // With 0 samples this makes ordinary storage, so `Surface` needs no second path for its depth.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlTexture MakeTexture(IVec2 size, Sampling sampling, GLenum format) {
    GlTexture texture;
    // A unit of its own keeps the textures bound to the other units in place.
    BindTexture(kUploadUnit, texture);
    // Counts the levels down to a single pixel: 256 by 64 gives 9, from 256 to 1. The storage is
    // immutable, so the size and level count are final.
    const int levels = sampling.mipmaps ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

GlTexture MakeTexture(const Bitmap& bitmap, Sampling sampling) {
    GlTexture texture = MakeTexture(bitmap.size, sampling);
    // Writes to the texture that `MakeTexture` left bound. The smaller levels are still undefined
    // and can only be made from this one afterwards.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

Bitmap ReadFramebuffer(IVec2 size) {
    Bitmap bitmap(size);
    // OpenGL starts at the bottom, so the bitmap's first row is the lowest of the picture.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void Geometry::SetVertices(std::span<const SurfaceVertex> vertices) {
    using V = SurfaceVertex;
    Upload(array_, vertices_, vertices, GL_STATIC_DRAW);
    Describe<V>(kNormal, 3, GL_FLOAT, offsetof(V, normal));
    Describe<V>(kLightUv, 2, GL_FLOAT, offsetof(V, lightUv));
    Describe<V>(kLight, 4, GL_UNSIGNED_BYTE, offsetof(V, light));
    // Two bytes from `glow` on, so the joint has to follow it directly in the vertex. It reaches
    // the shader as a fraction: 3 arrives as 3/255.
    Describe<V>(kGlowAndJoint, 2, GL_UNSIGNED_BYTE, offsetof(V, glow));
    Describe<V>(kDistantColor, 4, GL_UNSIGNED_BYTE, offsetof(V, distantColor));
}

void Geometry::SetVertices(std::span<const FlatVertex> vertices) {
    Upload(array_, vertices_, vertices, GL_DYNAMIC_DRAW);
}

void Geometry::Draw(std::span<const std::uint32_t> indices) const {
    glBindVertexArray(array_);
    // The vertex array stores this binding, so it must be bound first. The null pointer below then
    // means the start of this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

Surface::Surface(IVec2 size, int samples) : size_(size), samples_(samples), color_(MakeTexture(size, kFlatSampling)) {
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // Chooses the framebuffer that gets the depth buffer: `sampled_` with samples, else `plain_`,
    // which already has the texture. All attachments of one framebuffer need the same number of
    // samples.
    Bind();
    if (samples > 0) Attach(sampledColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, samples);
}

void Surface::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? sampled_ : plain_); }

GLuint Surface::Resolve() const {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
        // Resolving samples requires equal rectangles and matching colour formats. `plain_` stays
        // bound for drawing afterwards, so `Bind` is needed before drawing more into the samples.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    return color_;
}

} // namespace magpie
