/*
 * Keeps a scenery's fixed models split into cells, and drops a cell's merged mesh or light map
 * once something has outdated it. Update compares the new scenery and ambience with the stored
 * ones, clears what no longer holds and rebuilds the light field if models or lamps changed.
 * Select then merges the missing meshes of the cells a caller wants, and EnsureBaked bakes a
 * missing light map. After an Update, a cell must go through Select before it is baked.
 */
#include "engine/render/gl/StaticWorld.h"

#include "engine/render/bake/WorkerPool.h"

#include <unordered_set>

namespace magpie {
namespace {

/// Metres around an occluder in which its coming or going is taken to change the light.
constexpr float kOccluderInfluence = 10;

} // namespace

void StaticWorld::Update(const Scenery& scenery, const Ambience& ambience) {
    SetAmbience(ambience);
    // Models are compared by pointer, so a changed model is noticed only if it comes as a new
    // object.
    if (scenery.fixed == models_ && scenery.bakedLamps == lamps_) return;
    if (scenery.fixed != models_) SetModels(scenery.fixed);
    SetLamps(scenery.bakedLamps);
    field_ = LightField(boxes_, lamps_);
}

std::vector<StaticWorld::Cell*> StaticWorld::Select(const std::function<bool(const Cell&)>& wanted) {
    std::vector<Cell*> selected, stale;
    for (auto& [key, cell] : cells_) {
        if (!wanted(cell)) continue;
        selected.push_back(&cell);
        if (!cell.mesh) stale.push_back(&cell);
    }
    if (stale.empty()) return selected;
    // Textures paint themselves on first use, which must not happen on the workers.
    CellMesh::Averages averages;
    for (const Cell* cell : stale)
        for (const Shard& shard : cell->shards)
            for (const Face& face : shard.faces)
                if (const TexturePtr& texture = shard.model->MaterialOf(face.part)->texture)
                    averages.try_emplace(texture, texture->Average());
    // Each worker writes only its own cell's mesh and merely reads the averages. The uploads
    // follow in a loop of their own, on the calling thread, as GL calls need its context.
    WorkerPool::Shared().For(stale.size(), [&](std::size_t i) {
        stale[i]->mesh = CellMesh::Merge(stale[i]->key, stale[i]->shards, ambience_.toMoon, averages);
    });
    for (Cell* cell : stale) {
        cell->geometry.SetVertices(cell->mesh->vertices);
        cell->lightMap.reset();
    }
    return selected;
}

std::vector<const SolidBox*> StaticWorld::BoxesOn(LayerMask layers) const {
    std::vector<const SolidBox*> boxes;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (layers & layers::Mask(boxLayers_[i])) boxes.push_back(&boxes_[i]);
    return boxes;
}

// Needs the mesh that Select makes. The vertices are uploaded again after Bake, so that the GPU
// has them as the bake left them.
void StaticWorld::EnsureBaked(Cell& cell) {
    if (cell.lightMap) return;
    cell.lightMap = MakeTexture(cell.mesh->Bake(field_.Within(cell.bounds), ambience_), kFlatSampling);
    cell.geometry.SetVertices(cell.mesh->vertices);
}

// Only the difference between the two lists costs merging: a model in both keeps its shards, and a
// cell that neither loses nor gains a shard keeps its mesh.
void StaticWorld::SetModels(const std::vector<std::shared_ptr<const Model>>& models) {
    const std::unordered_set before(models_.begin(), models_.end()), after(models.begin(), models.end());
    for (auto& [key, cell] : cells_)
        if (std::erase_if(cell.shards, [&](const Shard& shard) { return !after.contains(shard.model); }))
            cell.mesh.reset();
    std::erase_if(cells_, [](const auto& entry) { return entry.second.shards.empty(); });
    for (const auto& model : models_)
        if (!after.contains(model)) RelightAround(*model);

    std::vector<std::shared_ptr<const Model>> added;
    for (const auto& model : models) {
        if (before.contains(model)) continue;
        RelightAround(*model);
        added.push_back(model);
    }
    std::vector<std::map<CellKey, Shard>> splits(added.size());
    WorkerPool::Shared().For(added.size(), [&](std::size_t i) { splits[i] = SplitIntoCells(added[i]); });
    for (auto& split : splits)
        for (auto& [key, shard] : split) {
            Cell& cell = cells_[key];
            cell.key = key;
            cell.shards.push_back(std::move(shard));
            cell.mesh.reset();
        }

    bounds_ = {};
    for (auto& [key, cell] : cells_) {
        cell.bounds = {};
        for (const Shard& shard : cell.shards) cell.bounds.Include(shard.bounds);
        bounds_.Include(cell.bounds);
    }
    models_ = models;
    boxes_.clear();
    boxLayers_.clear();
    for (const auto& model : models_)
        for (const Occluder& occluder : model->mesh->Data().occluders) {
            // Both lists grow in step, so boxLayers_[i] is the layer of boxes_[i], as BoxesOn
            // expects.
            boxes_.emplace_back(occluder, model->transform);
            boxLayers_.push_back(model->layer);
        }
    ++revision_;
}

// A lamp that has changed counts as one gone and one come, so both its old and its new reach are
// relit.
void StaticWorld::SetLamps(const std::vector<Lamp>& lamps) {
    const auto relightMissing = [this](const std::vector<Lamp>& from, const std::vector<Lamp>& in) {
        for (const Lamp& lamp : from)
            if (std::ranges::find(in, lamp) == in.end()) Relight(lamp.Reach());
    };
    relightMissing(lamps, lamps_);
    relightMissing(lamps_, lamps);
    lamps_ = lamps;
}

void StaticWorld::SetAmbience(const Ambience& ambience) {
    const Ambience before = std::exchange(ambience_, ambience);
    if (before.skyLight != ambience.skyLight || before.groundLight != ambience.groundLight ||
        before.indoorLight != ambience.indoorLight)
        Relight(bounds_);
    if (before.toMoon == ambience.toMoon) return;
    // Merge takes the moon's direction, so every mesh is outdated. The new revision makes
    // ShadowMap draw its map again.
    for (auto& [key, cell] : cells_) cell.mesh.reset();
    ++revision_;
}

void StaticWorld::Relight(const Bounds& region) {
    for (auto& [key, cell] : cells_)
        if (cell.lightMap && cell.bounds.Overlaps(region)) cell.lightMap.reset();
}

void StaticWorld::RelightAround(const Model& model) {
    if (model.mesh->Data().occluders.empty()) return;
    // A model that spans x from 2 to 5 relights the cells that touch -8 to 15.
    Relight({model.bounds.min - kOccluderInfluence, model.bounds.max + kOccluderInfluence});
}

} // namespace magpie
