#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Frustum.h"
#include "engine/render/Quality.h"

#include <glm/gtc/matrix_transform.hpp>

namespace magpie {
namespace {

/// How far the focus may stray, as a share of the shadow distance.
constexpr float kSlack = 0.25f;
/// Metres towards the moon, beyond the covered ground, from which tall things still reach into it.
constexpr float kCasterReach = 40;

} // namespace

void ShadowMap::Cover(Gpu& gpu, StaticWorld& world, Vec3 toMoon, Vec3 focus, float distance) {
    const QualitySettings& quality = Quality::Settings();
    const Inputs inputs{world.Revision(),
                        toMoon,
                        distance,
                        quality.shadowNearPlaneOffset,
                        512 * (int(quality.shadowResolution) + 1),
                        quality.shadowCascades >= 2};
    if (inputs == inputs_ && Distance(focus, focus_) < distance * kSlack) return;
    const Inputs before = std::exchange(inputs_, inputs);
    focus_ = focus;
    if (inputs.side != before.side || inputs.smooth != before.smooth) Allocate();
    Render(gpu, world);
}

void ShadowMap::Allocate() {
    depth_ = MakeTexture(IVec2{inputs_.side}, kFlatSampling, GL_DEPTH_COMPONENT16);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, inputs_.smooth ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth_, 0);
}

void ShadowMap::Render(Gpu& gpu, StaticWorld& world) {
    const float radius = inputs_.distance * (1 + kSlack);
    texelSize_ = radius * 2 / float(inputs_.side);
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-inputs_.toMoon)));
    // Whole texels only, so that shadows keep their edges when the map moves on.
    const Vec3 center = glm::round(Vec3{view * Vec4{focus_, 1}} / texelSize_) * texelSize_;
    const Mat4 toClip = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                   center.z - radius - kCasterReach - inputs_.nearOffset, center.z + radius * 2) *
                        view;
    matrix_ = Compose(Vec3{0.5f}, kNoRotation, Vec3{0.5f}) * toClip;

    const Frustum frustum(toClip);
    const auto cells = world.Select([&](const StaticWorld::Cell& cell) {
        return cell.key.layer != layers::kMinimap && frustum.Touches(cell.bounds) &&
               Length(Flat(cell.bounds.ClosestPoint(focus_) - focus_)) < radius;
    });

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, inputs_.side, inputs_.side);
    gpu.SetBlend(Blend::Opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so whatever lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, inputs_.side - 2, inputs_.side - 2);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    gpu.Use("flat").Set("uToClip", toClip);
    for (const StaticWorld::Cell* cell : cells) gpu.Draw(cell->geometry, cell->mesh->casters);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace magpie
