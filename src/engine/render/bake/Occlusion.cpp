#include "engine/render/bake/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace magpie {
namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();
/// A box stands a little inside what it stands for, so that the surface on it and what juts from it always show.
constexpr float kInset = 0.2f, kLargestInset = 0.3f;
/// A box this near to the eye is left out, rather than cut by the near plane.
constexpr float kNearest = 0.6f;

/// The entry of a ray into a box that is centred on the origin, or infinity.
float Entry(Vec3 start, Vec3 direction, Vec3 half) {
    const Vec3 inverse = 1.f / direction;
    const Vec3 a = (-half - start) * inverse, b = (half - start) * inverse;
    const Vec3 entries = glm::min(a, b), exits = glm::max(a, b);
    const float entry = std::max({entries.x, entries.y, entries.z}), exit = std::min({exits.x, exits.y, exits.z});
    return entry > 0 && entry <= exit ? entry : kNothing;
}

/// The rays through the pixels' corners for a view. A camera that has not turned since the last picture has the same
/// ones, bit for bit, which spares some fifteen thousand of them in each picture.
std::shared_ptr<const std::vector<Vec3>> RaysOf(const Mat4& projection, Quat rotation, int columns, int rows) {
    struct Made {
        Mat4 projection;
        Quat rotation;
        std::shared_ptr<const std::vector<Vec3>> rays;
    };
    // The last few, for the views of one frame; only a copy of what the same sums would give again.
    static thread_local std::vector<Made> made;
    for (const Made& entry : made)
        if (entry.projection == projection && entry.rotation == rotation) return entry.rays;

    // Points of the far plane in the eye's space, which are linear in the position on the screen.
    const Mat4 fromClip = glm::inverse(projection);
    const Vec4 across = fromClip[0], up = fromClip[1], start = fromClip[2] + fromClip[3];
    const Mat3 turn = glm::mat3_cast(rotation);
    auto rays = std::make_shared<std::vector<Vec3>>();
    rays->reserve(std::size_t(columns + 1) * std::size_t(rows + 1));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const Vec4 far =
                start + across * (float(column) / float(columns) * 2 - 1) + up * (float(row) / float(rows) * 2 - 1);
            rays->push_back(turn * (Vec3{far} / far.z));
        }
    constexpr std::size_t kKept = 4;
    if (made.size() == kKept) made.erase(made.begin());
    made.push_back({projection, rotation, rays});
    return rays;
}

} // namespace

Occlusion::Occlusion(const Mat4& projection, Vec3 eye, Quat rotation, std::span<const SolidBox* const> boxes)
    : toClip_(projection * glm::inverse(Compose(eye, rotation))), eye_(eye), right_(rotation * kRight),
      up_(rotation * kUp),
      forward_(rotation * kForward), scale_{projection[0][0], projection[1][1]}, offset_{projection[2][0],
                                                                                         projection[2][1]},
      columns_(kColumns),
      rows_(std::clamp(int(std::lround(float(kColumns) * projection[0][0] / projection[1][1])), 1, 4 * kColumns)) {
    rays_ = RaysOf(projection, rotation, columns_, rows_);
    levels_.push_back({columns_, rows_, std::vector<float>(std::size_t(columns_) * std::size_t(rows_), kNothing)});
    std::vector<float> scratch;
    for (const SolidBox* box : boxes) Cover(*box, scratch);
    if (!anything_) return;
    while (levels_.back().columns > 1 || levels_.back().rows > 1) {
        const Level& fine = levels_.back();
        Level coarse{(fine.columns + 1) / 2, (fine.rows + 1) / 2, {}};
        coarse.depth.resize(std::size_t(coarse.columns) * std::size_t(coarse.rows));
        for (int row = 0; row < coarse.rows; ++row)
            for (int column = 0; column < coarse.columns; ++column) {
                float farthest = 0;
                for (int y = 2 * row; y < std::min(2 * row + 2, fine.rows); ++y)
                    for (int x = 2 * column; x < std::min(2 * column + 2, fine.columns); ++x)
                        farthest = std::max(farthest, fine.depth[std::size_t(y * fine.columns + x)]);
                coarse.depth[std::size_t(row * coarse.columns + column)] = farthest;
            }
        levels_.push_back(std::move(coarse));
    }
}

void Occlusion::Cover(const SolidBox& box, std::vector<float>& scratch) {
    const Vec3 full = box.HalfSize();
    const Vec3 half = full - glm::min(Vec3{kInset}, full * kLargestInset);
    const Mat3& toLocal = box.ToLocal();
    const Vec3 start = toLocal * (eye_ - box.Center());
    if (Length(glm::max(glm::abs(start) - half, 0.f)) < kNearest) return;

    // The pixels that the box may cover, from its corners on the screen.
    const Mat3 axes = glm::transpose(toLocal);
    Vec2 low{kNothing}, high{-kNothing};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec4 clip = toClip_ * Vec4{box.Center() + axes * (sign * half), 1};
        if (clip.w < kNearest) return;
        low = glm::min(low, Vec2{clip} / clip.w);
        high = glm::max(high, Vec2{clip} / clip.w);
    }
    const Span span = Covering(low, high);
    if (span.Empty()) return;
    const auto [left, right, bottom, top] = span;

    // Where each pixel corner's ray meets the box; a pixel is covered when all four of its corners are.
    const int width = right - left + 2;
    scratch.resize(std::size_t(width) * std::size_t(top - bottom + 2));
    for (int row = bottom; row <= top + 1; ++row)
        for (int column = left; column <= right + 1; ++column)
            scratch[std::size_t((row - bottom) * width + column - left)] =
                Entry(start, toLocal * (*rays_)[std::size_t(row * (columns_ + 1) + column)], half);
    anything_ = true;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) {
            const float* below = &scratch[std::size_t((row - bottom) * width + column - left)];
            const float* above = below + width;
            // The front of a box is convex, so within a pixel it reaches farthest at a corner.
            const float farthest = std::max({below[0], below[1], above[0], above[1]});
            float& depth = levels_.front().depth[std::size_t(row * columns_ + column)];
            depth = std::min(depth, farthest);
        }
}

IVec2 Occlusion::PixelOf(Vec2 screen) const {
    const Vec2 pixel = glm::floor((screen * 0.5f + 0.5f) * Vec2{float(columns_), float(rows_)});
    return {int(pixel.x), int(pixel.y)};
}

Occlusion::Span Occlusion::Covering(Vec2 low, Vec2 high) const {
    const IVec2 first = glm::max(PixelOf(low), 0), last = glm::min(PixelOf(high), IVec2{columns_ - 1, rows_ - 1});
    return {first.x, last.x, first.y, last.y};
}

bool Occlusion::Hides(Vec3 center, float radius) const {
    if (!anything_) return false;
    const Vec3 offset = center - eye_;
    const Vec3 seen{glm::dot(offset, right_), glm::dot(offset, up_), glm::dot(offset, forward_)};
    const float nearest = seen.z - radius;
    if (!(nearest > 0)) return false;
    // Most of what is tested shows, and shows at its middle.
    const Vec2 middle = Vec2{seen} / seen.z * scale_ + offset_;
    const IVec2 at = PixelOf(middle);
    const Level& pixels = levels_.front();
    if (at.x >= 0 && at.x < columns_ && at.y >= 0 && at.y < rows_ &&
        !(pixels.depth[std::size_t(at.y * columns_ + at.x)] < nearest))
        return false;

    // The box around the sphere, seen in perspective: each side is at its widest on the screen where it is nearest.
    const float nearer = 1 / nearest, farther = 1 / (seen.z + radius);
    const Vec2 low = Vec2{seen} - radius, high = Vec2{seen} + radius;
    const Vec2 least = low * glm::mix(Vec2{farther}, Vec2{nearer}, glm::lessThan(low, Vec2{0}));
    const Vec2 most = high * glm::mix(Vec2{nearer}, Vec2{farther}, glm::lessThan(high, Vec2{0}));
    const Vec2 from = glm::min(least * scale_, most * scale_) + offset_;
    const Vec2 to = glm::max(least * scale_, most * scale_) + offset_;
    // Wholly off the picture is the frustum's business.
    const Span span = Covering(from, to);
    if (span.Empty()) return false;
    auto [left, right, bottom, top] = span;
    std::size_t level = 0;
    while (level + 1 < levels_.size() && std::max(right - left, top - bottom) > 3) {
        left /= 2, right /= 2, bottom /= 2, top /= 2;
        ++level;
    }
    const Level& squares = levels_[level];
    for (int r = bottom; r <= top; ++r)
        for (int c = left; c <= right; ++c)
            if (!(squares.depth[std::size_t(r * squares.columns + c)] < nearest)) return false;
    return true;
}

} // namespace magpie
