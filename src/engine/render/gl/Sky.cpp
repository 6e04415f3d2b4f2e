#include "engine/render/gl/Sky.h"

#include "engine/render/Frustum.h"

#include <random>

namespace magpie {
namespace {

constexpr Color kMoonColor = Color::Hex(0xF4F1DE);
constexpr Color kCraterColor = Color::Hex(0xD9D8CC);
constexpr Color kMoonGlow = Color::Hex(0x7F96D6);
constexpr Color kWindowColor = Color::Hex(0xFFC46B);
/// The moon is shown no higher than this, or a camera that follows a person would never have it in view.
constexpr float kHighestMoon = 14;

Vec3 Direction(float yaw, float elevation) { return Euler(-elevation, yaw, 0) * kForward; }

/// Builds the sky from back to front, as quads on the unit sphere. It is all opaque: what should be faint is
/// mixed with the colour of the air behind it.
class SkyBuilder {
public:
    explicit SkyBuilder(const Ambience& ambience) : ambience_(ambience) {
        const float elevation = 90 - Angle(ambience.toMoon, kUp);
        moon_ = Direction(YawOf(ambience.toMoon), std::min(elevation, kHighestMoon));
        AddDome();
        if (ambience.stars) AddStars();
        if (ambience.moon) AddMoon();
        if (!ambience.skyline) return;
        AddSkyline(0.86f, 7.5f, 0.35f);
        AddSkyline(0.66f, 5, 0.7f);
    }

    std::vector<FlatVertex> corners;

private:
    float Roll(float from, float to) { return Lerp(from, to, float(dice_() % 10000) / 10000); }

    Color Air(Vec3 direction) const {
        const float height = std::max(direction.y, 0.f);
        // The town's lights lift the air just over the roofs.
        const Color haze = Color{0.085f, 0.07f, 0.1f, 0} * (height * 14 * std::exp(1 - height * 14));
        const Color air = Lerp(ambience_.zenith, ambience_.fog, std::exp(-height * 3.2f)) + haze;
        if (!ambience_.moon) return air;
        return Lerp(air, kMoonGlow, 0.3f * std::exp(-Angle(direction, moon_) / 11) * Clamp01(height * 8));
    }

    void Add(Vec3 direction, Color color) { corners.push_back({direction, {}, Pixel::From(color)}); }

    void AddDome() {
        // It starts at the horizon: below it the air is as thick as the fog, and `Sky::Below` has that colour.
        constexpr float kRings[] = {0, 2, 4, 7, 11, 15, 19, 24, 30, 38, 50, 68, 90};
        constexpr float kStep = 7.5f;
        for (std::size_t ring = 1; ring < std::size(kRings); ++ring)
            for (float yaw = 0; yaw < 360; yaw += kStep)
                for (const Vec2& at : {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}}) {
                    const Vec3 direction = Direction(Repeat(yaw + at.x * kStep, 360), kRings[ring - int(at.y)]);
                    Add(direction, Air(direction));
                }
    }

    void AddStars() {
        for (int star = 0; star < 650; ++star) {
            const float yaw = Roll(0, 360), height = Roll(0.1f, 1), rank = std::pow(Roll(0, 1), 3.f);
            const Quat aim = Euler(-Degrees(std::asin(height)), yaw, 0);
            const Color tint = Lerp(Color::Hex(0xBFD0FF), Color::Hex(0xFFF2DC), Roll(0, 1));
            const Color color = Lerp(Air(aim * kForward), tint, (0.25f + 0.75f * rank) * Clamp01(height * 4));
            for (const Vec3& arm : {kRight, kUp, -kRight, -kUp})
                Add(aim * (kForward + arm * (0.0013f + 0.0011f * rank)), color);
        }
    }

    /// A ring about a point near the moon; `glow` is the share of `color` at its inner and outer edge.
    void AddRing(Vec2 center, Vec2 radii, Color color, Vec2 glow) {
        constexpr int kSides = 32;
        const Quat aim = LookRotation(moon_);
        for (int side = 0; side < kSides; ++side)
            for (const IVec2& at : {IVec2{0, 0}, IVec2{0, 1}, IVec2{1, 1}, IVec2{1, 0}}) {
                const float angle = float((side + at.x) % kSides) * 2 * kPi / kSides;
                const Vec3 direction = aim * Vec3{center + Vec2{std::cos(angle), std::sin(angle)} * radii[at.y], 1};
                Add(direction, Lerp(Air(Normalized(direction)), color, glow[at.y]));
            }
    }

    void AddMoon() {
        constexpr float kRadius = 0.042f;
        AddRing({}, Vec2{1.7f, 3.4f} * kRadius, kMoonGlow, {0.2f, 0});
        AddRing({}, Vec2{1, 1.7f} * kRadius, kMoonGlow, {0.62f, 0.2f});
        AddRing({}, Vec2{0.97f, 1.03f} * kRadius, kMoonColor, {1, 0.35f});
        AddRing({}, Vec2{0, 0.97f} * kRadius, kMoonColor, {1, 1});
        for (const Vec3& crater :
             {Vec3{-0.35f, 0.3f, 0.26f}, Vec3{0.3f, -0.38f, 0.2f}, Vec3{0.4f, 0.3f, 0.12f}, Vec3{-0.25f, -0.4f, 0.11f}})
            AddRing(Vec2{crater} * kRadius, {0, crater.z * kRadius}, kCraterColor, {1, 1});
    }

    /// An upright panel, in degrees, whose foot fades into the fog.
    void AddPanel(Rect panel, Color color) {
        for (const Vec2& at : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            const Vec2 point = panel.Min() + panel.Size() * at;
            Add(Direction(point.x, 0) + kUp * Radians(point.y), Lerp(ambience_.fog, color, point.y / 2.5f));
        }
    }

    void AddSkyline(float shade, float tallest, float windowGlow) {
        const Color wall = ambience_.fog.Shaded(shade);
        for (float yaw = 0; yaw < 360;) {
            const float width = Roll(1.6f, 3.8f), height = 1.5f + (tallest - 1.5f) * std::pow(Roll(0, 1), 1.8f);
            AddPanel({yaw, 0, width, height}, wall);
            if (Roll(0, 1) < 0.4f) AddPanel({yaw + width * 0.25f, height, width * 0.5f, Roll(0.2f, 0.6f)}, wall);
            if (height > tallest * 0.8f) AddPanel({yaw + width / 2, height, 0.1f, 1.4f}, wall);
            for (float y = 1; y < height - 0.45f; y += 0.5f)
                for (float x = 0.3f; x < width - 0.4f; x += 0.45f)
                    if (Roll(0, 1) < 0.14f)
                        AddPanel({yaw + x, y, 0.19f, 0.24f}, Lerp(wall, kWindowColor, windowGlow * Roll(0.4f, 1)));
            yaw += width + Roll(-0.3f, 0.9f);
        }
    }

    const Ambience& ambience_;
    Vec3 moon_;
    std::minstd_rand dice_{7};
};

} // namespace

void Sky::Draw(Gpu& gpu, const Ambience& ambience, const Mat4& toClip) {
    if (builtFor_ != ambience) {
        builtFor_ = ambience;
        const std::vector<FlatVertex> corners = SkyBuilder(ambience).corners;
        geometry_.SetVertices(corners);
        quads_.clear();
        for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
            Bounds& bounds = quads_.emplace_back();
            for (std::size_t corner = first; corner < first + 4; ++corner) bounds.Include(corners[corner].position);
        }
    }
    // Most of the sky is out of view, and the driver would spend nearly as much on each of those triangles.
    const Frustum frustum(toClip);
    Indices indices;
    for (std::uint32_t quad = 0; quad < quads_.size(); ++quad)
        if (frustum.Touches(quads_[quad]))
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    gpu.SetBlend(Blend::Opaque);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthRangef(1, 1);
    gpu.Use("flat").Set("uToClip", toClip);
    gpu.Draw(geometry_, indices);
    glDepthRangef(0, 1);
}

} // namespace magpie
