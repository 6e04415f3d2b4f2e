/*
 * Turns textures that are described by a stage into bitmaps. DevelopPictures claims each waiting
 * picture, lets its director fill a stage, develops the pictures which that stage shows, then
 * renders it and hands the result to the cache. Render draws the stage larger than asked into a
 * surface of its own, and Shrunk averages that down, which smooths the edges.
 */
#include "engine/render/gl/Picture.h"

#include "engine/core/Fault.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/ScenePass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace magpie {
namespace {

constexpr float kLongestShadows = 40;

/// Averages squares of premultiplied pixels into straight ones.
Bitmap Shrunk(const Bitmap& large, int factor) {
    Bitmap small(large.size / factor);
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x) {
            // With a factor of 2, one opaque red pixel among three clear ones sums to red 1, alpha
            // 1. Dividing by the summed alpha keeps the red at full strength, and the alpha
            // becomes 0.25. Where the sum is clear there is nothing to divide by, so the pixel is
            // left alone.
            Color sum = colors::kClear;
            for (int i = 0; i < factor * factor; ++i)
                sum = sum + large.At(x * factor + i % factor, y * factor + i / factor).ToColor();
            if (sum.a > 0)
                small.At(x, y) = Pixel::From(sum.Shaded(1 / sum.a).WithAlpha(sum.a / float(factor * factor)));
        }
    return small;
}

Bitmap Render(Gpu& gpu, Sky& sky, const Stage& stage, IVec2 size) {
    // A longest side of 256 is drawn at 768, one of 257 at 514.
    const int oversampling = std::max(size.x, size.y) <= 256 ? 3 : 2;
    const Surface surface(size * oversampling);
    const float aspect = float(size.x) / float(size.y);
    const auto [eye, target] = stage.Viewpoint(aspect);
    // The floor keeps the near plane above 0, as a perspective projection needs. At a distance of
    // 2 the planes lie at 0.1 and 304; from 6 on the near one stays at 0.3.
    const float distance = std::max(Distance(eye, target), 0.01f);
    const View view{.eye = eye,
                    .rotation = LookRotation(target - eye),
                    .projection = glm::perspective(Radians(stage.fieldOfView), aspect, std::min(distance / 20, 0.3f),
                                                   distance * 2 + 300),
                    .pixels = Rect::Between({}, surface.Size()),
                    .clear = stage.sky ? ClearMode::Sky : ClearMode::Color,
                    .background = stage.background,
                    .ambience = stage.ambience};

    StaticWorld world;
    world.Update(stage.Contents(), stage.ambience);
    ShadowMap shadows;
    // A stage without static geometry has nothing to fit a shadow map to, so the pass gets none.
    const bool shadowed = !world.WorldBounds().Empty();
    if (shadowed)
        shadows.Cover(gpu, world, stage.ambience.toMoon, target,
                      std::min(Length(world.WorldBounds().Size()), kLongestShadows));

    // Bound after the shadow map is done and right before the pass, and read back before anything
    // else is drawn.
    surface.Bind();
    ScenePass(gpu, view, stage.Contents(), world, shadowed ? &shadows : nullptr).Draw(sky);
    return Shrunk(ReadFramebuffer(surface.Size()), oversampling);
}

} // namespace

std::set<TexturePtr> TexturesOf(const Scenery& scenery) {
    std::set<TexturePtr> textures;
    const auto add = [&](const std::vector<MaterialPtr>& materials) {
        for (const MaterialPtr& material : materials)
            if (material && material->texture) textures.insert(material->texture);
    };
    for (const auto& model : scenery.fixed) add(model->materials);
    for (const Model& model : scenery.moving) add(model.materials);
    for (const Effect* effect : scenery.effects) add(effect->materials);
    return textures;
}

void DevelopPictures(Gpu& gpu, Sky& sky, const std::set<TexturePtr>& textures) {
    bool patientOneDone = false;
    for (const TexturePtr& texture : textures) {
        // Skips before claiming, since a claim cannot be repeated: a patient picture passed over
        // here stays waiting for a later call.
        if (texture->Patient() && patientOneDone) continue;
        const Texture::Director direct = gpu.cache.ClaimPicture(texture);
        if (!direct) continue;
        patientOneDone = patientOneDone || texture->Patient();
        Stage stage;
        Guarded("setting the stage of a picture", [&] { direct(stage); });
        // These must be finished before Render starts its own passes. The current picture is
        // already claimed, so a stage that shows itself does not recurse forever. The nested call
        // keeps its own count of patient pictures.
        DevelopPictures(gpu, sky, TexturesOf(stage.Contents()));
        gpu.cache.SetPicture(texture, Render(gpu, sky, stage, texture->Size()));
    }
}

} // namespace magpie
