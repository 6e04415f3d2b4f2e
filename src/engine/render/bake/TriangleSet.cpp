/*
 * Sorts out triangles that a viewer cannot see, testing whole runs of them before single ones.
 * `Add` appends each triangle to the last cluster, and each new cluster to the last group, so both
 * are plain index ranges that depend on the order of the calls. `Select` walks from groups through
 * clusters to triangles, while `Facing` tests only which way each triangle faces.
 */
#include "engine/render/bake/TriangleSet.h"

#include "engine/render/bake/Occlusion.h"

#include <algorithm>

namespace magpie {
namespace {

/// Small enough that a cluster behind a wall is usually wholly behind it; triangles come in the order that they
/// were built in, so that neighbours in the list are mostly neighbours in space.
constexpr float kClusterRadius = 1.5f, kGroupRadius = 6;
constexpr std::uint32_t kClusterSize = 24, kGroupSize = 32;

/// Adds a piece to the last of `runs` if that stays small enough.
template <typename Run>
bool Extend(std::vector<Run>& runs, const Bounds& piece, float radius, std::uint32_t size) {
    // False makes the caller start a new run, which takes its first piece untested. So a piece
    // larger than `radius` gets a run of its own, and 50 tiny triangles in one place make clusters
    // of 24, 24 and 2.
    if (runs.empty()) return false;
    Run& last = runs.back();
    Bounds joined = last.bounds;
    joined.Include(piece);
    if (last.count >= size || Length(joined.Extents()) > radius) return false;
    last.Include(piece);
    ++last.count;
    return true;
}

} // namespace

void TriangleSet::Add(std::array<std::uint32_t, 3> corners, std::array<Vec3, 3> positions, std::uint8_t joint) {
    const auto& [a, b, c] = positions;
    // Left unnormalised, since only the sign of the plane's product with an eye is used.
    const Vec3 normal = glm::cross(b - a, c - a);
    const Vec3 center = (glm::min(a, glm::min(b, c)) + glm::max(a, glm::max(b, c))) / 2.f;
    const float radius = std::max({Distance(center, a), Distance(center, b), Distance(center, c)});
    triangles_.push_back({{normal, -glm::dot(normal, a)}, center, radius, corners, joint});

    Bounds own;
    for (const Vec3& corner : positions) own.Include(corner);
    if (Extend(clusters_, own, kClusterRadius, kClusterSize)) {
        // The last cluster is always in the last group, which must grow with it or its test would
        // drop visible triangles. Its `count` stays, as no cluster was added, and its radius may
        // pass `kGroupRadius` a little.
        groups_.back().Include(own);
        return;
    }
    clusters_.emplace_back(std::uint32_t(triangles_.size() - 1), own);
    if (!Extend(groups_, own, kGroupRadius, kGroupSize)) groups_.emplace_back(std::uint32_t(clusters_.size() - 1), own);
}

TriangleSet::Cluster::Cluster(std::uint32_t first, const Bounds& piece)
    : bounds(piece), first(first), count(1), center(piece.Center()), radius(Length(piece.Extents())) {}

void TriangleSet::Cluster::Include(const Bounds& piece) {
    bounds.Include(piece);
    center = bounds.Center();
    radius = Length(bounds.Extents());
}

void TriangleSet::Select(const Viewer& viewer, bool doubleSided, Indices& close, Indices& distant) const {
    // Each row becomes one plane, so a single product gives all four distances. A sphere of radius
    // 2 is outside at a distance of -3, but not at -1.
    const Mat4 sides = glm::transpose(Mat4{viewer.sides[0], viewer.sides[1], viewer.sides[2], viewer.sides[3]});
    const auto outside = [&](Vec3 center, float radius) {
        const Vec4 inside = sides * Vec4{center, 1};
        return std::min({inside.x, inside.y, inside.z, inside.w}) < -radius;
    };
    const auto unseen = [&](const Cluster& run) {
        return outside(run.center, run.radius) || (viewer.occlusion && viewer.occlusion->Hides(run.center, run.radius));
    };
    std::vector<std::uint32_t> kept;
    for (const Cluster& group : groups_) {
        if (unseen(group)) continue;
        for (std::uint32_t c = group.first; c < group.first + group.count; ++c) {
            const Cluster& cluster = clusters_[c];
            // A group of one cluster has the same bounds as that cluster and has just passed.
            if (group.count > 1 && unseen(cluster)) continue;
            // Without a branch, since which way a triangle faces is a coin toss.
            kept.resize(cluster.count);
            std::size_t count = 0;
            for (std::uint32_t i = cluster.first; i < cluster.first + cluster.count; ++i) {
                // Every index is written, but the next overwrites it unless `count` moved on: of
                // 10, 11 and 12 with 11 facing away, 10 and 12 remain.
                kept[count] = i;
                count += doubleSided | (glm::dot(triangles_[i].plane, viewer.eye) > 0);
            }
            for (std::size_t k = 0; k < count; ++k) {
                const Triangle& triangle = triangles_[kept[k]];
                const float depth = glm::dot(viewer.depth, Vec4{triangle.center, 1});
                if (outside(triangle.center, triangle.radius) || triangle.radius < depth * viewer.smallest) continue;
                // Only a triangle wholly beyond the limit is distant: at depth 12 with radius 3
                // and a limit of 10, it reaches back to 9 and is close.
                Indices& list = depth - triangle.radius > viewer.distant ? distant : close;
                for (const std::uint32_t corner : triangle.corners) list.push_back(corner);
            }
        }
    }
}

Indices TriangleSet::Facing(const std::vector<Vec4>& eyes) const {
    Indices facing(triangles_.size() * 3);
    auto end = facing.begin();
    for (const Triangle& triangle : triangles_) {
        std::ranges::copy(triangle.corners, end);
        // A joint without an eye, such as `kMixedJoints` with fewer than 256 eyes, keeps its
        // triangle. Otherwise the next copy overwrites these three indices.
        end += 3 * (triangle.joint >= eyes.size() || glm::dot(triangle.plane, eyes[triangle.joint]) > 0);
    }
    facing.erase(end, facing.end());
    return facing;
}

} // namespace magpie
