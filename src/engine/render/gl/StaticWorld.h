#pragma once

#include "engine/render/bake/CellMesh.h"
#include "engine/render/gl/Gl.h"

#include <optional>

namespace magpie {

/// The static geometry of a scenery, in cells. A cell is merged and baked only once it is wanted, and again only
/// when something that bears on it has changed.
class StaticWorld {
public:
    struct Cell {
        CellKey key;
        std::vector<Shard> shards;
        Bounds bounds;
        std::optional<CellMesh> mesh;
        Geometry geometry;
        std::optional<GlTexture> lightMap; ///< Empty while the light is out of date.
    };

    void Update(const Scenery& scenery, const Ambience& ambience);

    /// The cells for which `wanted` holds, with their geometry ready.
    std::vector<Cell*> Select(const std::function<bool(const Cell&)>& wanted);
    void EnsureBaked(Cell& cell);

    const LightField& Lights() const { return field_; }
    /// The solid boxes of the models on those layers.
    std::vector<const SolidBox*> BoxesOn(LayerMask layers) const;
    const Bounds& WorldBounds() const { return bounds_; }
    /// Counts the changes of geometry.
    int Revision() const { return revision_; }

private:
    void SetModels(const std::vector<std::shared_ptr<const Model>>& models);
    void SetLamps(const std::vector<Lamp>& lamps);
    void SetAmbience(const Ambience& ambience);
    void Relight(const Bounds& region);
    void RelightAround(const Model& model);

    std::map<CellKey, Cell> cells_;
    std::vector<std::shared_ptr<const Model>> models_;
    std::vector<SolidBox> boxes_;
    std::vector<int> boxLayers_;
    std::vector<Lamp> lamps_;
    Ambience ambience_;
    LightField field_;
    Bounds bounds_;
    int revision_ = 0;
};

} // namespace magpie
