/*
 * Keeps the device's copies in maps keyed by weak pointers, so holding a copy never keeps its
 * source alive. A texture's entry may hold an uploaded bitmap, a surface that a camera draws into,
 * or both, and Bind prefers the surface. Meshes are converted once, on first request, and later
 * calls return the same entry. Map entries do not move, so returned references hold until
 * DropUnused erases an entry whose source is gone.
 */
#include "engine/render/gl/GpuCache.h"

#include "engine/render/Quality.h"
#include "engine/render/bake/CellMesh.h"

#include <GLES2/gl2ext.h>

#include <tuple>

namespace magpie {
namespace {

std::vector<SurfaceVertex> VerticesOf(const MeshData& mesh) {
    std::vector<SurfaceVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) vertices.push_back(SurfaceVertex::Of(vertex));
    return vertices;
}

// Vertices that share a position and joint but differ in normal get one common normal. Their
// number and order stay those of VerticesOf, so the mesh's own indices fit the hull too.
std::vector<SurfaceVertex> HullVerticesOf(const MeshData& mesh) {
    const auto corner = [](const SurfaceVertex& vertex) {
        // Rounding to 1/4096 lets nearly equal positions meet in one key: 0.5 and 0.50005 both
        // become 2048.
        const glm::ivec3 at = glm::round(vertex.position * 4096.f);
        return std::tuple{at.x, at.y, at.z, vertex.joint};
    };
    std::vector<SurfaceVertex> vertices = VerticesOf(mesh);
    std::map<decltype(corner({})), Vec3> normals;
    for (const SurfaceVertex& vertex : vertices) normals[corner(vertex)] += vertex.normal;
    for (SurfaceVertex& vertex : vertices) vertex.normal = Normalized(normals[corner(vertex)]);
    return vertices;
}

TriangleSet TrianglesOf(const MeshData& mesh, MeshPart part) {
    TriangleSet triangles;
    // Takes three indices at a time, so `indexCount` has to be a multiple of three.
    for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vertex &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]], &c = mesh.vertices[corners[2]];
        triangles.Add(corners, {a.position, b.position, c.position},
                      a.joint == b.joint && a.joint == c.joint ? a.joint : TriangleSet::kMixedJoints);
    }
    return triangles;
}

} // namespace

void GpuCache::Bind(TextureUnit unit, const TexturePtr& texture) {
    TextureCopy& copy = textures_[texture];
    if (copy.surface) return BindTexture(unit, copy.surface->ColorTexture());

    // The edited rows run from `editedFrom_` up to but not including `editedTo_`: 12 and 20 mean
    // eight rows from row 12. Both are reset even when the copy is only now made, because that
    // upload takes the whole bitmap. `editedFrom_` must be read here before the next line clears
    // it.
    const int editedRows = std::exchange(texture->editedTo_, 0) - texture->editedFrom_;
    const int firstRow = std::exchange(texture->editedFrom_, 0);
    if (!copy.texture) {
        copy.texture = MakeTexture(texture->Pixels(), texture->sampling_);
    } else if (editedRows > 0) {
        BindTexture(kUploadUnit, *copy.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture->size_.x, editedRows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture->bitmap_.At(0, firstRow));
        // The smaller levels derive from the edited one and would otherwise still show the old
        // rows.
        if (texture->sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    BindTexture(unit, *copy.texture);
    // The quality settings are for the surfaces of the world; icons and text stay sharp.
    if (texture->Tiles()) ApplyQuality(copy);
}

void GpuCache::ApplyQuality(TextureCopy& copy) const {
    const QualitySettings& settings = Quality::Settings();
    const std::pair wanted{settings.textureMipmapLimit, settings.anisotropic};
    // Stores the wanted settings and compares the previous ones in one step, so parameters are
    // sent only after a change. They go to whatever texture is bound, which is why Bind calls this
    // last.
    if (std::exchange(copy.quality, wanted) == wanted) return;
    // A negative base level is an error to the device, hence the floor at 0. A limit of 1 starts
    // at the half-sized level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::max(settings.textureMipmapLimit, 0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    settings.anisotropic ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (anisotropy_ > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, settings.anisotropic ? anisotropy_ : 1);
}

const Surface& GpuCache::SurfaceOf(const TexturePtr& target) {
    std::optional<Surface>& surface = textures_[target].surface;
    return surface ? *surface : surface.emplace(target->Size());
}

Texture::Director GpuCache::ClaimPicture(const TexturePtr& texture) {
    // The test of `direct_` comes first, so an ordinary texture gets no entry here. A picture's
    // first claim returns its director, and later ones return an empty one.
    if (!texture->direct_ || std::exchange(textures_[texture].claimed, true)) return {};
    return texture->direct_;
}

void GpuCache::SetPicture(const TexturePtr& texture, const Bitmap& picture) {
    textures_[texture].texture = MakeTexture(picture, texture->sampling_);
}

const GpuCache::MeshCopy& GpuCache::CopyOf(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh);
    if (isNew) {
        entry->second.geometry.SetVertices(VerticesOf(mesh->Data()));
        // Parts keep the order of the mesh's own list, so one index serves for both.
        for (const MeshPart part : mesh->Data().parts) entry->second.parts.push_back(TrianglesOf(mesh->Data(), part));
    }
    return entry->second;
}

const Geometry& GpuCache::HullOf(const MeshPtr& mesh) {
    const auto [entry, isNew] = hulls_.try_emplace(mesh);
    if (isNew) entry->second.SetVertices(HullVerticesOf(mesh->Data()));
    return entry->second;
}

void GpuCache::DropUnused() {
    // An expired key still holds its control block, so a new source cannot be taken for a dead one
    // before the entry is erased.
    const auto gone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(textures_, gone);
    std::erase_if(meshes_, gone);
    std::erase_if(hulls_, gone);
}

} // namespace magpie
