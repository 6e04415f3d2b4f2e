#pragma once

#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/View.h"

#include <set>

namespace magpie {

/// Draws single surfaces for one view, each with the cheapest variant of the surface shader that can show it.
class SurfacePainter {
public:
    /// `shadows` may be null.
    SurfacePainter(Gpu& gpu, const View& view, const LightField& bakedLights, std::vector<Lamp> liveLamps,
                   const ShadowMap* shadows);

    /// Without a material, the triangles are drawn in their distant colours.
    void DrawStatic(const StaticWorld::Cell& cell, const Indices& indices, const Material* material,
                    const Bounds& bounds);
    void DrawPart(const Model& model, std::size_t part);
    void DrawQuads(std::span<const FlatVertex> corners, const Material& material);

private:
    /// With the live lamps that reach `bounds`.
    Program& Begin(const Material& material, unsigned features, const Bounds& bounds);
    Program& BeginWith(const Material& material, unsigned features, std::vector<Lamp> lamps);
    void SetViewUniforms(Program& program) const;
    std::vector<Vec4> LocalEyes(const Model& model) const;
    void DrawOutline(const Model& model, std::size_t part);
    std::vector<Lamp> LiveLampsOn(const Bounds& bounds) const;

    Gpu& gpu_;
    const View& view_;
    const LightField& bakedLights_;
    std::vector<Lamp> liveLamps_;
    const ShadowMap* shadows_;
    std::set<const Program*> prepared_;
};

} // namespace magpie
