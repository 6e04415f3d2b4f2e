/*
 * Holds geometry that is generated, checked and measured on first use. Ready data and deferred
 * data take the same path, since `Create` wraps its data in a generator. Both bounds queries go
 * through `Data` first, so any of the three may be the first call.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <utility>

namespace magpie {
namespace {

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    // `normal` and `up` must be perpendicular unit vectors for the square to have side 1 and its
    // triangles to face along `normal`.
    const Vec3 right = glm::cross(normal, up);
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void Validate(const MeshData& mesh) {
    for (const std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size()) throw std::out_of_range("a mesh index names no vertex");
    // The sum is widened to `std::size_t` because two large 32-bit values could wrap around and
    // pass the test.
    for (const MeshPart& part : mesh.parts)
        if (part.indexCount % 3 != 0 || std::size_t{part.firstIndex} + part.indexCount > mesh.indices.size())
            throw std::out_of_range("a mesh part is not a run of the mesh's triangles");
}

} // namespace

MeshPtr Mesh::Create(MeshData data) {
    return Deferred([data = std::move(data)]() mutable { return std::move(data); });
}

MeshPtr Mesh::Deferred(Generator generate) { return std::make_shared<const Mesh>(std::move(generate)); }

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Deferred([] {
        MeshData mesh;
        AddSquare(mesh, {}, -kForward, kUp);
        return mesh;
    });
    return quad;
}

const MeshData& Mesh::Data() const {
    if (generate_) {
        // The generator is taken out before it runs, so it runs once and whatever it captured is
        // released.
        MeshData data = std::exchange(generate_, nullptr)();
        // Filling in the default part before `Validate` means that a stray index, say 7 in all, is
        // caught as well.
        if (data.parts.empty()) data.parts.push_back({0, std::uint32_t(data.indices.size())});
        Validate(data);
        data_ = std::move(data);
        for (const Vertex& vertex : data_.vertices) {
            bounds_.Include(vertex.position);
            // Joints are numbered from 0, so a mesh that uses only joint 3 gets four entries,
            // three of them without vertices.
            if (vertex.joint >= jointBounds_.size()) jointBounds_.resize(vertex.joint + 1);
            jointBounds_[vertex.joint].Include(vertex.position);
        }
    }
    return data_;
}

const Bounds& Mesh::LocalBounds() const {
    Data();
    return bounds_;
}

Bounds Mesh::JointBounds(std::size_t joint) const {
    Data();
    return joint < jointBounds_.size() ? jointBounds_[joint] : Bounds{};
}

} // namespace magpie
