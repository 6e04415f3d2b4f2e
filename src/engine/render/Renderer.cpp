/*
 * Draws a frame in a fixed order: the scenery is collected once, the static world is updated from
 * it, pictures and shown render targets are filled, the screen cameras are drawn, and the overlay
 * goes on top. Later steps sample what earlier ones filled, so the order matters. Drawing is
 * forwarded to the nested `Frame`, which keeps the device state and the resources that last from
 * one frame to the next. The cameras draw either straight into the window or into a surface that
 * `Present` copies there.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/render/OverlayList.h"
#include "engine/render/Quality.h"
#include "engine/render/bake/SceneryWatcher.h"
#include "engine/render/gl/Picture.h"
#include "engine/render/gl/ScenePass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stb_image_write.h>

#include <algorithm>

namespace magpie {
namespace {

/// The one count above 1 that every ES 3 device has.
constexpr int kSamples = 4;

/// Where the camera draws on a surface of that size.
Rect PixelsOf(const Camera& camera, IVec2 surfaceSize) {
    // Rounds both corners, not the size, so that cameras side by side share an edge: on a surface
    // 101 pixels wide, a split at 0.3 falls on pixel 30 for both.
    const Vec2 size = surfaceSize;
    return Rect::Between(glm::round(camera.viewport.Min() * size), glm::round(camera.viewport.Max() * size));
}

View ViewOf(const Camera& camera, IVec2 surfaceSize) {
    return {.eye = camera.Owner().Position(),
            .rotation = camera.Owner().Rotation(),
            .projection = camera.ProjectionMatrix(),
            .orthographic = camera.orthographic,
            .pixels = PixelsOf(camera, surfaceSize),
            .clear = camera.clear,
            .background = camera.background,
            .layers = camera.cullingMask,
            .layerCullDistances = camera.layerCullDistances,
            .ambience = camera.ambience.value_or(Atmosphere::Current())};
}

bool CoversScreen(const Camera* camera) {
    return camera->clear != ClearMode::DepthOnly && camera->viewport == Rect{0, 0, 1, 1};
}

/// The cameras whose work would be seen on the screen, in drawing order.
std::vector<const Camera*> ScreenCameras() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::All()) {
        if (camera->target || camera->viewport.Empty()) continue;
        // Nothing drawn earlier survives a camera that clears the whole screen, so those before it
        // are dropped. A covering camera is therefore found only at the front of the list, which
        // `DrawWorld` relies on.
        if (CoversScreen(camera)) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

/// The vignette of the last camera that has one which changes anything.
const Material* VignetteOf(const std::vector<const Camera*>& cameras) {
    // Borrowed from the camera's `effect`, so the pointer must not be kept beyond the frame.
    const Material* vignette = nullptr;
    for (const Camera* camera : cameras)
        if (const Material* effect = camera->effect.get())
            if (effect->shader == Shader::Vignette && (effect->minRadius < 1 || effect->saturation != 1))
                vignette = effect;
    return vignette;
}

} // namespace

/// The renderer's state, and the order of a frame's passes.
class Renderer::Frame {
public:
    Gpu gpu;

    void Draw() {
        gpu.stats = {};
        gpu.cache.DropUnused();
        // Painted early although it is drawn last, because its batches name textures that have to
        // be filled first.
        const OverlayList overlay = OverlayList::Paint();
        const Scenery scenery = watcher_.Collect();
        world_.Update(scenery, Atmosphere::Current());

        std::set<TexturePtr> shown = TexturesOf(scenery);
        for (const OverlayList::Batch& batch : overlay.Batches())
            if (batch.texture) shown.insert(batch.texture);
        DevelopPictures(gpu, pictureSky_, shown);
        // A target that neither the scenery nor the overlay shows costs nothing, as its camera is
        // skipped.
        for (const Camera* camera : Camera::All())
            if (shown.contains(camera->target)) DrawTarget(*camera, scenery);

        DrawWorld(ScreenCameras(), scenery);
        DrawOverlay(overlay);
    }

    void DrawFloor() {
        BeginWindow();
        ClearToBlack();
        gpu.Use("flat").Set("uToClip", Mat4{1});
        gpu.DrawCover(colors::kGrey);
    }

private:
    static void ClearToBlack() {
        glClearColor(0, 0, 0, 1);
        // `glClear` obeys the depth mask: with depth writes left off by an earlier pass, the old
        // depth would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void BeginWindow() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        gpu.SetBlend(Blend::Opaque);
    }

    void DrawTarget(const Camera& camera, const Scenery& scenery) {
        const Surface& surface = gpu.cache.SurfaceOf(camera.target);
        surface.Bind();
        const View view = ViewOf(camera, surface.Size());
        ScenePass(gpu, view, scenery, world_, nullptr).Draw(pictureSky_);
    }

    void DrawWorld(const std::vector<const Camera*>& cameras, const Scenery& scenery) {
        // At least 1 each way, so that a surface is never asked for with no pixels.
        const IVec2 size = glm::max(Quality::Resolution(), 1);
        // Real samples would double the cost of a software device's frame, so a filter stands in for a low count.
        const int wanted = Quality::Settings().antiAliasing;
        const bool smooth = gpu.software && wanted >= 2 && wanted < kSamples;
        // A negative setting lets the device decide: 4 samples on hardware, none in software.
        // Otherwise 0 and 1 mean none, and 2 or 3 give 4 samples on hardware but the filter in
        // software. From 4 up, both use 4 real samples.
        const int samples = (wanted < 0 ? !gpu.software : wanted >= 2 && !smooth) ? kSamples : 0;
        const Material* vignette = VignetteOf(cameras);
        // On a software device the copy from a surface to the window costs a fifth of the frame.
        const bool direct = cameras.empty() || (samples == 0 && !smooth && !vignette && size == Screen::Size());
        // The surface is kept between frames and replaced only when its size or sample count no
        // longer fits. Frames drawn directly leave it alone.
        if (!direct && (!surface_ || surface_->Size() != size || surface_->Samples() != samples))
            surface_.emplace(size, samples);

        // There is one shadow map; it goes to the first camera that wants it.
        const auto shadowed = std::ranges::find(cameras, true, &Camera::shadows);
        // Done before the picture's target is bound, so that whatever framebuffer the shadow pass
        // leaves bound is replaced below.
        const bool hasShadows = shadowed != cameras.end() && CoverWithShadows(ViewOf(**shadowed, size));
        if (direct)
            BeginWindow();
        else
            surface_->Bind();
        // Without a camera that clears everything, parts of the last frame could show through
        // between the viewports.
        if (cameras.empty() || !CoversScreen(cameras.front())) ClearToBlack();
        for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
            View view = ViewOf(**camera, size);
            // A viewport that is not empty can still round to no pixels, such as a width of 0.001
            // on 100 pixels.
            if (view.pixels.Empty()) continue;
            // Tells the pass which areas later cameras will paint over. Those that clear only
            // depth keep the colours below them, so they don't count.
            for (auto later = camera + 1; later != cameras.end(); ++later)
                if ((*later)->clear != ClearMode::DepthOnly) view.covered.push_back(PixelsOf(**later, size));
            // `shadowed` may be the end of the list; `hasShadows` is tested first so that it is
            // not dereferenced then.
            ScenePass(gpu, view, scenery, world_, hasShadows && *camera == *shadowed ? &shadows_ : nullptr).Draw(sky_);
        }
        if (!direct) Present(vignette, smooth);
    }

    bool CoverWithShadows(const View& view) {
        const QualitySettings& quality = Quality::Settings();
        if (!quality.shadows || quality.shadowDistance <= 0 || world_.WorldBounds().Empty()) return false;
        // Under the camera rather than ahead of it, so that looking around costs nothing.
        const Vec3 focus = world_.WorldBounds().ClosestPoint(Flat(view.eye));
        shadows_.Cover(gpu, world_, view.ambience.toMoon, focus, quality.shadowDistance);
        return true;
    }

    // Copies the surface to the window. The flags choose a shader variant with just the steps that
    // this frame needs, and `uVignette` is set only for a variant that has it.
    void Present(const Material* vignette, bool smooth) {
        const GLuint picture = surface_->Resolve();
        BeginWindow();
        Program& program = gpu.Use("present", (vignette ? kVignette : 0u) | (smooth ? kSmoothEdges : 0u) |
                                                  (surface_->Size() != Screen::Size() ? kRescaled : 0u));
        program.Set("uTexel", 1.f / Vec2{surface_->Size()});
        if (vignette) program.Set("uVignette", Vec3{vignette->minRadius, vignette->maxRadius, vignette->saturation});
        BindTexture(kMainUnit, picture);
        gpu.DrawCover();
    }

    void DrawOverlay(const OverlayList& overlay) {
        const Vec2 screen = Screen::Size();
        BeginWindow();
        gpu.SetBlend(Blend::Transparent);
        for (const OverlayList::Batch& batch : overlay.Batches()) {
            if (batch.texture) gpu.cache.Bind(kMainUnit, batch.texture);
            // Maps pixels to clip space with the origin at the bottom left: on a screen 800 wide,
            // x = 400 lands on 0. Depth testing is off, so later batches cover earlier ones.
            gpu.Use("flat", batch.texture ? kTextured : 0u).Set("uToClip", glm::ortho(0.f, screen.x, 0.f, screen.y));
            gpu.DrawTriangles(batch.triangles);
        }
    }

    SceneryWatcher watcher_;
    StaticWorld world_;
    ShadowMap shadows_;
    Sky sky_;
    Sky pictureSky_; ///< A sky keeps one ambience, and pictures and targets often have their own.
    // Empty until a frame first needs more than a direct draw.
    std::optional<Surface> surface_;
};

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {
    // A missing or broken shader should stop the start, not some later frame.
    for (const std::string_view shader : {"flat", "surface", "present"}) frame_->gpu.Use(shader);
}

// Defined here because `unique_ptr` can only delete `Frame` where that type is complete.
Renderer::~Renderer() = default;

void Renderer::Draw() { frame_->Draw(); }
void Renderer::Finish() { glFinish(); }
void Renderer::DrawFloor() { frame_->DrawFloor(); }
RenderStats Renderer::Stats() const { return frame_->gpu.stats; }

Bitmap Renderer::ReadPixels() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bitmap = ReadFramebuffer(Screen::Size());
    // Blending leaves arbitrary alpha in the window, which would make a saved image see-through.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::SavePng(const std::string& path) {
    const Bitmap bitmap = ReadPixels();
    // Row 0 of a bitmap is the bottom one, while a PNG starts at the top. The setting is global to
    // the library and stays on.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), bitmap.size.x, bitmap.size.y, 4, bitmap.pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
}

} // namespace magpie
