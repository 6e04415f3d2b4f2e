#pragma once

#include "engine/math/Shapes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace magpie {

class Occlusion;

using Indices = std::vector<std::uint32_t>;

/// Triangles with what it takes to sort out the unseen ones. A software device spends far longer on rejecting a
/// triangle than it takes to test one here.
class TriangleSet {
public:
    struct Viewer {
        Vec4 eye;                  ///< A point, or with w = 0 the direction towards an orthographic camera.
        std::array<Vec4, 4> sides; ///< Unit planes that face inwards.
        Vec4 depth;                ///< The plane through the eye that faces ahead.
        float smallest = 0;        ///< Triangles whose radius is below this share of their depth are left out.
        float distant = 0;         ///< The depth from which triangles count as distant.
        const Occlusion* occlusion = nullptr;
    };

    static constexpr std::uint8_t kMixedJoints = 255;

    void Add(std::array<std::uint32_t, 3> corners, std::array<Vec3, 3> positions, std::uint8_t joint = 0);

    /// Appends those that the viewer may see to one of two lists, which may be the same.
    void Select(const Viewer& viewer, bool doubleSided, Indices& close, Indices& distant) const;
    /// Those that face the eye, which is given once in the space of each joint.
    Indices Facing(const std::vector<Vec4>& eyes) const;
    std::size_t Size() const { return triangles_.size(); }

private:
    struct Triangle {
        Vec4 plane;
        Vec3 center;
        float radius;
        std::array<std::uint32_t, 3> corners;
        std::uint8_t joint;
    };
    /// Neighbouring triangles, which are tested together before one by one.
    struct Cluster {
        Bounds bounds;
        std::uint32_t first = 0, count = 0;
        Vec3 center; ///< Of the bounds, with the radius kept for the tests of each frame.
        float radius = 0;

        /// Starts at `first`, holding one piece.
        Cluster(std::uint32_t first, const Bounds& piece);
        void Include(const Bounds& piece);
    };

    std::vector<Triangle> triangles_;
    std::vector<Cluster> clusters_;
    /// Neighbouring clusters, so that a whole house behind another costs one test. `first` and `count` are of
    /// clusters.
    std::vector<Cluster> groups_;
};

} // namespace magpie
