/*
 * Turns rings and polygons into vertices, one triangle list per finish and a list of occluder
 * boxes. `Loft` places its rings with the current transform, orders them so that the volume is
 * positive, and sends the sides to `AddFace` or `AddSmoothSkin`; `Face` goes to `AddFace`
 * directly. Both paths end in `AddVertex`, which stamps the current state on the vertex, so paint,
 * joint and transform must be set before a shape is drawn. `Scope` restores that state, and `Data`
 * joins the lists into one index buffer.
 */
#include "content/art/MeshBuilder.h"

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <numeric>

namespace magpie {
namespace {

using Ring = MeshBuilder::Ring;

/// Along the polygon's normal, and twice as long as its area.
Vec3 AreaVector(const Ring& points) {
    Vec3 sum{};
    // A fan from the first point. The terms are signed, so the surplus of a concave outline
    // cancels out. A unit square gives 1 + 1 = 2, and fewer than three points give zero.
    for (std::size_t i = 2; i < points.size(); ++i) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    return sum;
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

Ring SideQuad(const std::vector<Ring>& rings, std::size_t ring, std::size_t point) {
    // Wraps so that the last point joins the first: with four points, point 3 pairs with point 0.
    const std::size_t next = (point + 1) % rings[ring].size();
    return {rings[ring][point], rings[ring][next], rings[ring + 1][next], rings[ring + 1][point]};
}

/// Negative when the rings run the way that turns the solid inside out.
float SignedVolume(const std::vector<Ring>& rings) {
    // Area vector times height is six times the volume of the pyramid from `origin` to the face,
    // so a unit cube sums to 6. Only the sign is used.
    const auto under = [origin = rings[0][0]](const Ring& face) {
        return glm::dot(face[0] - origin, AreaVector(face));
    };
    // A flat first ring contains `origin` and would add zero, so only the last ring is counted as
    // a cap.
    float volume = under(rings.back());
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (std::size_t point = 0; point < rings[ring].size(); ++point) volume += under(SideQuad(rings, ring, point));
    return volume;
}

/// Cuts a polygon into triangles by clipping its ears.
void Triangulate(const Ring& points, Vec3 normal, std::uint32_t firstVertex, std::vector<std::uint32_t>& indices) {
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Positive when a, b, c turn the same way as the polygon does about `normal`, which makes b a
    // convex corner.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return glm::dot(glm::cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const std::uint32_t a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        // An ear is a convex corner whose triangle holds no other remaining point. Points on its
        // edge count as inside, hence `>=`.
        const bool ear =
            turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t p) {
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        // An outline that crosses itself has no ear; clipping anyway keeps the loop finite.
        if (!ear && misses++ < left.size()) {
            ++at;
            continue;
        }
        indices.insert(indices.end(), {firstVertex + a, firstVertex + b, firstVertex + c});
        // Removing the tip leaves one point fewer, so n points end as n - 2 triangles. If the tip
        // was entry 0, `at` now equals the size, and the loop header wraps it.
        left.erase(left.begin() + std::ptrdiff_t(tip));
        misses = 0;
    }
}

/// Projects along the normal, with v running uphill, so that courses of bricks and tiles stay level.
Vec2 ProjectedUv(Vec3 position, Vec3 normal) {
    // Near the vertical, the cross product with `kUp` shrinks towards zero and gives no steady
    // direction.
    if (std::abs(normal.y) > 0.99f) return {position.x, position.z};
    // `across` is level because it is perpendicular to `kUp`. A wall facing +Z gets (-x, y).
    const Vec3 across = Normalized(glm::cross(normal, kUp));
    return {glm::dot(position, across), glm::dot(position, glm::cross(across, normal))};
}

} // namespace

// The whole state is saved before the transform changes, so paint set inside the scope is undone
// too. Multiplying on the right makes the new transform act within the enclosing one.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& transform) : builder_(builder), saved_(builder.state_) {
    builder.state_.transform *= transform;
}

MeshPtr MeshBuilder::Deferred(std::function<void(MeshBuilder&)> recipe) {
    return Mesh::Deferred([recipe = std::move(recipe)] {
        MeshBuilder builder;
        recipe(builder);
        return builder.Data();
    });
}

MeshData MeshBuilder::Data() const {
    MeshData data{.vertices = vertices_, .occluders = occluders_};
    // Finishes without triangles still get a part, so that part numbers match finishes; only
    // trailing empty ones are dropped. Lists of 6, 0 and 3 indices become (0, 6), (6, 0) and (6,
    // 3).
    for (const auto& indices : indices_) {
        data.parts.push_back({std::uint32_t(data.indices.size()), std::uint32_t(indices.size())});
        data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    }
    while (!data.parts.empty() && data.parts.back().indexCount == 0) data.parts.pop_back();
    return data;
}

MeshBuilder& MeshBuilder::Paint(Color color, Finish finish) {
    state_.color = color;
    state_.finish = finish;
    state_.glow = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color, float amount) {
    // `Paint` clears the glow, so the amount has to be set after it. The finish returns to its
    // default as well.
    Paint(color).state_.glow = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int joint) {
    state_.joint = joint;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
    state_.smooth = smooth;
    return *this;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    return At(Compose(position, Euler(euler), scale));
}

MeshBuilder& MeshBuilder::Reflected(Vec3 scale, const std::function<void()>& draw) {
    // A negative scale turns windings over; `Loft` corrects that by volume and `Face` by
    // determinant. Each pass has its own scope, so paint changed in the first does not reach the
    // second.
    for (const Vec3 side : {Vec3{1}, scale}) {
        const auto placed = At({}, {}, side);
        draw();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Corners(const std::function<void()>& draw) {
    return Mirrored([&] { MirroredZ(draw); });
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void()>& draw, Vec3 axis) {
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` leaves out the full turn, which would repeat the first copy: three
        // copies stand at 0, 120 and 240 degrees.
        const auto placed = At(Compose({}, AngleAxis(360 * float(i) / float(count), axis)));
        draw();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Row(int count, Vec3 step, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) {
        const auto placed = At(step * float(i));
        draw();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, Ends ends) {
    if (rings.size() < 2) return *this;
    std::vector<Ring> placed;
    for (const Ring& ring : rings) {
        // Checked before any vertex is added, so a throw leaves the mesh as it was.
        if (ring.size() < 3 || ring.size() != rings[0].size())
            throw std::invalid_argument("The rings of a loft need the same number of points, three or more");
        placed.push_back(Placed(ring));
    }
    // Tested after placing, so mirrored transforms are covered. Reversing the order of the rings
    // flips every side quad and swaps the caps.
    if (SignedVolume(placed) < 0) std::ranges::reverse(placed);

    if (state_.smooth) {
        AddSmoothSkin(placed);
    } else {
        for (std::size_t ring = 0; ring + 1 < placed.size(); ++ring)
            for (std::size_t point = 0; point < placed[ring].size(); ++point) AddFace(SideQuad(placed, ring, point));
    }
    if (ends == Ends::Closed) {
        // The first cap must look away from the rest of the solid, so its points run backwards.
        // Caps have vertices of their own and stay flat under `Smooth`.
        AddFace(Reversed(placed.front()));
        AddFace(placed.back());
    }
    return *this;
}

MeshBuilder& MeshBuilder::Face(const Ring& points, const std::vector<Color>& shades) {
    // A negative determinant means the transform mirrors. The shades are reversed with the points
    // so that each stays with its own.
    if (glm::determinant(Mat3{state_.transform}) < 0)
        AddFace(Reversed(Placed(points)), {shades.rbegin(), shades.rend()});
    else
        AddFace(Placed(points), shades);
    return *this;
}

MeshBuilder& MeshBuilder::Occlude(Vec3 center, Vec3 size) {
    const Mat3 axes{state_.transform};
    // The lengths of the columns are the scale of each axis, and stay positive under mirroring.
    const Vec3 scale{Length(axes[0]), Length(axes[1]), Length(axes[2])};
    occluders_.push_back({Placed({center})[0], size * scale, LookRotation(axes[2], axes[1])});
    return *this;
}

void MeshBuilder::AddFace(Ring placed, const std::vector<Color>& shades) {
    // The tips of cones and spheres are rings of one repeated point.
    if (shades.empty()) {
        // A quad A, B, T, T at a tip becomes the triangle A, B, T. Shaded faces skip this, as
        // dropping a point would shift the shades after it.
        placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
        if (placed.size() > 1 && placed.front() == placed.back()) placed.pop_back();
    }
    const Vec3 area = AreaVector(placed);
    // Leaves before any vertex is added, and keeps the division below away from zero.
    if (Length(area) < 1e-12f) return;
    const Vec3 normal = area / Length(area);
    const auto first = std::uint32_t(vertices_.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        AddVertex(placed[i], normal);
        if (i < shades.size()) vertices_.back().color = state_.color * shades[i];
    }
    Triangulate(placed, normal, first, indices_[std::size_t(state_.finish)]);
}

void MeshBuilder::AddSmoothSkin(const std::vector<Ring>& placed) {
    const std::size_t count = placed[0].size();
    // The same corner order as `SideQuad`, as indices: with four points, ring 0 and point 3 give
    // 3, 0, 4, 7.
    const auto corners = [count](std::size_t ring, std::size_t point) {
        const std::size_t row = ring * count, next = (point + 1) % count;
        return std::array{row + point, row + next, row + count + next, row + count + point};
    };
    std::vector<Vec3> normals(placed.size() * count, Vec3{});
    auto& indices = indices_[std::size_t(state_.finish)];
    for (std::size_t ring = 0; ring + 1 < placed.size(); ++ring) {
        for (std::size_t point = 0; point < count; ++point) {
            const Ring quad = SideQuad(placed, ring, point);
            const auto at = corners(ring, point);
            const Vec3 area = AreaVector(quad);
            if (Length(area) == 0) continue;
            // Unit normals are summed, so each quad counts equally, whatever its size.
            for (const std::size_t corner : at) normals[corner] += area / Length(area);
            // Relies on `vertices_` not having grown yet; the vertices are appended below in the
            // same ring by ring order.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint32_t(vertices_.size() + at[corner]));
        }
    }
    for (std::size_t i = 0; i < normals.size(); ++i)
        AddVertex(placed[i / count][i % count], Length(normals[i]) > 0 ? glm::normalize(normals[i]) : kUp);
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
    // The coordinates come from the placed position, so a scaled shape shows more repeats instead
    // of stretched ones.
    const Vec2 uv = ProjectedUv(position, normal) / RepeatOf(state_.finish);
    vertices_.push_back({position, normal, uv, state_.color, state_.glow, std::uint8_t(state_.joint)});
}

Ring MeshBuilder::Placed(Ring points) const {
    // The 1 makes the translation apply.
    for (Vec3& point : points) point = state_.transform * Vec4{point, 1};
    return points;
}

MeshRenderer& ShowMesh(Object& object, MeshPtr mesh) {
    return object.Add<MeshRenderer>(std::move(mesh), FinishMaterials());
}

} // namespace magpie
