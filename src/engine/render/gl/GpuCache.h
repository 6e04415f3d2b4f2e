#pragma once

#include "engine/render/bake/TriangleSet.h"
#include "engine/render/gl/Gl.h"

#include <map>
#include <optional>

namespace magpie {

/// The device's copies of textures and meshes: made on first use, and dropped once their source is gone.
class GpuCache {
public:
    /// `anisotropy` is how many samples the device can spend on grazing angles.
    explicit GpuCache(float anisotropy) : anisotropy_(anisotropy) {}

    void Bind(TextureUnit unit, const TexturePtr& texture);
    /// Where a camera draws that has this target.
    const Surface& SurfaceOf(const TexturePtr& target);
    /// For a picture that is still to be rendered, how to set its stage; it is then no longer waiting. Else empty.
    Texture::Director ClaimPicture(const TexturePtr& texture);
    void SetPicture(const TexturePtr& texture, const Bitmap& picture);

    struct MeshCopy {
        Geometry geometry;
        std::vector<TriangleSet> parts;
    };
    const MeshCopy& CopyOf(const MeshPtr& mesh);
    /// The mesh with its normals averaged over each corner, so that it stays closed when it is blown up.
    const Geometry& HullOf(const MeshPtr& mesh);

    void DropUnused();

private:
    struct TextureCopy {
        std::optional<GlTexture> texture;
        std::optional<Surface> surface;
        bool claimed = false;
        std::pair<int, bool> quality{0, false};
    };
    template <class Source, class Copy>
    using Copies = std::map<std::weak_ptr<Source>, Copy, std::owner_less<>>;

    void ApplyQuality(TextureCopy& copy) const;

    float anisotropy_;
    Copies<Texture, TextureCopy> textures_;
    Copies<const Mesh, MeshCopy> meshes_;
    Copies<const Mesh, Geometry> hulls_;
};

} // namespace magpie
