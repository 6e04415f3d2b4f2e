#include "engine/render/gl/ScenePass.h"

#include "engine/core/Object.h"
#include "engine/render/bake/WorkerPool.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace magpie {
namespace {

/// Added to an item's order, it comes after all the usual ones.
constexpr float kLast = 1e5f;
/// Static batches lower than this are ground: they hide nothing, and much hides them.
constexpr float kGroundHeight = 0.6f;
constexpr float kContactShadowLift = 0.035f;
/// Where a pixel spans more metres than this, textures are a blur, and all plain materials of a cell share a draw.
constexpr float kDistantPixel = 0.06f;
/// Radii in pixels below which a static triangle or a whole moving model is left out.
constexpr float kSmallestTriangle = 0.9f, kSmallestModel = 2;

bool IsPlain(const Material& material) {
    return material.shader == Shader::Lit && material.blend == Blend::Opaque && material.color == colors::kWhite &&
           material.emission == colors::kBlack && !material.doubleSided && material.fogged &&
           (!material.texture || material.texture->Tiles());
}

/// The metres that a pixel spans for each metre of depth; 0 in an orthographic view.
float PixelSlope(const View& view) { return view.orthographic ? 0 : 2 / (view.projection[1][1] * view.pixels.height); }

bool DrawAlike(const Material& a, const Material& b) {
    const auto looks = [](const Material& m) {
        return std::tie(m.texture, m.blend, m.color, m.emission, m.emissionMap, m.textureScale, m.textureOffset,
                        m.fogged, m.onTop);
    };
    return looks(a) == looks(b);
}

const TexturePtr& HaloTexture() {
    const auto colorAt = [](Vec2 uv) {
        const float inside = Clamp01(1 - Length(uv * 2.f - 1.f));
        return colors::kWhite.WithAlpha(inside * inside * (0.35f + 0.65f * inside * inside));
    };
    static const TexturePtr halo = Texture::FromFunction({64, 64}, colorAt, kFlatSampling);
    return halo;
}

} // namespace

ScenePass::ScenePass(Gpu& gpu, const View& view, const Scenery& scenery, StaticWorld& world, const ShadowMap* shadows)
    : gpu_(gpu), view_(view), scenery_(scenery), world_(world), frustum_(view.ToClip()),
      occlusion_(view.orthographic ? Occlusion{}
                                   : Occlusion(view.projection, view.eye, view.rotation, world.BoxesOn(view.layers))),
      painter_(gpu, view, world.Lights(), VisibleLiveLamps(), shadows) {
    QueueStatic();
    QueueMoving();
    QueueEffects();
}

void ScenePass::Draw(Sky& sky) {
    Clear();
    DrawItems(opaque_);
    if (view_.clear == ClearMode::Sky) {
        const float aspect = view_.pixels.width / view_.pixels.height;
        const float fieldOfView = view_.orthographic ? Radians(60) : 2 * std::atan(1 / view_.projection[1][1]);
        sky.Draw(gpu_, view_.ambience,
                 glm::perspective(fieldOfView, aspect, 0.1f, 2.f) * glm::mat4_cast(glm::conjugate(view_.rotation)));
    }
    painter_.DrawQuads(contactShadows_.corners, {.texture = Texture::SoftDot(), .blend = Blend::Transparent});
    DrawItems(blended_);
    DrawHalos();
}

bool ScenePass::Sees(const Bounds& bounds, int layer, bool fogged) const {
    if (!(view_.layers & layers::Mask(layer)) || !frustum_.Touches(bounds)) return false;
    const float limit = view_.layerCullDistances[layer];
    if (limit > 0 && Distance(bounds.ClosestPoint(view_.eye), view_.eye) > limit) return false;
    const Vec3 forward = view_.rotation * kForward;
    const float nearest =
        glm::dot(bounds.Center() - view_.eye, forward) - glm::dot(bounds.Extents(), glm::abs(forward));
    return !fogged || nearest < view_.ambience.fogEnd;
}

std::vector<Lamp> ScenePass::VisibleLiveLamps() const {
    std::vector<Lamp> lamps = scenery_.liveLamps;
    std::erase_if(lamps, [this](const Lamp& lamp) { return !Sees(lamp.Reach(), lamp.layer); });
    return lamps;
}

QuadList ScenePass::NewQuads() const {
    // An orthographic camera sees everything from straight ahead, as if from very far away.
    const Vec3 eye = view_.orthographic ? view_.eye - view_.rotation * kForward * 1e4f : view_.eye;
    return {.eye = eye, .right = view_.rotation * kRight, .up = view_.rotation * kUp};
}

void ScenePass::Queue(Item item, const Bounds& bounds) {
    item.bounds = bounds;
    if (!item.material) {
        item.order = 2 * kLast + Distance(bounds.Center(), view_.eye);
        opaque_.push_back(std::move(item));
    } else if (item.material->blend == Blend::Opaque) {
        const bool ground = item.cell && bounds.Size().y < kGroundHeight;
        // The higher of two layers of ground hides the lower.
        item.order = ground      ? kLast - bounds.max.y * 100
                     : item.cell ? Distance(bounds.ClosestPoint(view_.eye), view_.eye)
                                 : Distance(bounds.Center(), view_.eye) - 6;
        opaque_.push_back(std::move(item));
    } else {
        item.order = (item.material->onTop ? kLast : 0) - Distance(bounds.Center(), view_.eye);
        blended_.push_back(std::move(item));
    }
}

TriangleSet::Viewer ScenePass::Viewer() const {
    const Vec3 forward = view_.rotation * kForward;
    const float slope = PixelSlope(view_);
    // Textures end at the same distance at every resolution.
    const float referenceSlope = slope * view_.pixels.height / View::kReferenceHeight;
    return {.eye = view_.Origin(),
            .sides = frustum_.Sides(),
            .depth = {forward, -glm::dot(forward, view_.eye)},
            .smallest = slope * kSmallestTriangle,
            .distant = kDistantPixel / std::max(referenceSlope, 1e-9f),
            .occlusion = &occlusion_};
}

void ScenePass::QueueStatic() {
    const TriangleSet::Viewer viewer = Viewer();
    const auto visible = [this](const StaticWorld::Cell& cell) { return Sees(cell.bounds, cell.key.layer); };
    const std::vector<StaticWorld::Cell*> cells = world_.Select(visible);
    for (StaticWorld::Cell* cell : cells) world_.EnsureBaked(*cell);
    // Each batch's triangles are sorted out apart from the others, the largest batches first so that no thread is
    // left with a long one at the end; the queue then takes them in the cells' and batches' order.
    struct Piece {
        const StaticWorld::Cell* cell;
        const CellMesh::Batch* batch;
        Indices close, distant;
    };
    std::vector<Piece> pieces;
    for (const StaticWorld::Cell* cell : cells)
        for (const CellMesh::Batch& batch : cell->mesh->batches) pieces.push_back({cell, &batch, {}, {}});
    std::vector<Piece*> largestFirst;
    for (Piece& piece : pieces) largestFirst.push_back(&piece);
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [](const Piece* piece) { return piece->batch->triangles.Size(); });
    WorkerPool::Shared().For(largestFirst.size(), [&](std::size_t index) {
        Piece& piece = *largestFirst[index];
        const CellMesh::Batch& batch = *piece.batch;
        if (!Sees(batch.bounds, piece.cell->key.layer) || occlusion_.Hides(batch.bounds)) return;
        batch.triangles.Select(viewer, batch.material->doubleSided, piece.close,
                               IsPlain(*batch.material) ? piece.distant : piece.close);
    });
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        const StaticWorld::Cell* cell = piece->cell;
        Item distant{.cell = cell};
        for (; piece != pieces.end() && piece->cell == cell; ++piece) {
            distant.indices.insert(distant.indices.end(), piece->distant.begin(), piece->distant.end());
            if (!piece->close.empty())
                Queue({.material = piece->batch->material, .cell = cell, .indices = std::move(piece->close)},
                      piece->batch->bounds);
        }
        if (!distant.indices.empty()) Queue(std::move(distant), cell->bounds);
    }
}

void ScenePass::QueueMoving() {
    for (const Model& model : scenery_.moving) {
        if (!Sees(model.bounds, model.layer, model.materials.front()->fogged) || occlusion_.Hides(model.bounds))
            continue;
        if (Length(model.bounds.Extents()) <
            Distance(model.bounds.Center(), view_.eye) * PixelSlope(view_) * kSmallestModel)
            continue;
        const std::vector<MeshPart>& parts = model.mesh->Data().parts;
        for (std::size_t part = 0; part < parts.size(); ++part)
            if (parts[part].indexCount > 0)
                Queue({.material = model.MaterialOf(part), .model = &model, .part = part}, model.bounds);
        if (model.contactShadow == Vec2{}) continue;
        // The dot fades out long before its edge, so it is laid larger than the shadow should look.
        const Vec2 half = model.contactShadow * 1.5f;
        const Vec3 ahead = Normalized(Flat(model.transform[2]));
        contactShadows_.Add(Vec3{model.transform[3]} + kUp * kContactShadowLift, glm::cross(kUp, ahead) * half.x,
                            ahead * half.y, {0.01f, 0.01f, 0.04f, 0.6f});
    }
}

void ScenePass::QueueEffects() {
    for (const Effect* effect : scenery_.effects) {
        const int layer = effect->Owner().Layer();
        if (!(view_.layers & layers::Mask(layer))) continue;
        QuadList quads = NewQuads();
        effect->AddQuads(quads);
        Bounds bounds;
        for (const FlatVertex& corner : quads.corners) bounds.Include(corner.position);
        const MaterialPtr material = effect->ShownMaterial();
        if (Sees(bounds, layer, material->fogged))
            Queue({.material = material, .corners = std::move(quads.corners)}, bounds);
    }
}

void ScenePass::Clear() const {
    const IVec2 corner = view_.pixels.Min(), size = view_.pixels.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Below the horizon the sky is nothing but fog, which a clear paints for far less than the dome would.
    const Color color = view_.clear == ClearMode::Sky ? Sky::Below(view_.ambience) : view_.background;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view_.clear != ClearMode::DepthOnly ? GL_COLOR_BUFFER_BIT : 0));
    // Nearer than anything, so that every pixel there fails the depth test before it is shaded.
    glClearDepthf(0);
    for (const Rect& covered : view_.covered) {
        const IVec2 from = covered.Min(), size = covered.Size();
        glScissor(from.x, from.y, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawItems(std::vector<Item>& items) {
    std::ranges::stable_sort(items, {}, &Item::order);
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto next = item + 1;
        if (item->cell) {
            painter_.DrawStatic(*item->cell, item->indices, item->material.get(), item->bounds);
        } else if (item->model) {
            painter_.DrawPart(*item->model, item->part);
        } else if (next != items.end() && !next->corners.empty() && DrawAlike(*item->material, *next->material)) {
            next->corners.insert(next->corners.begin(), item->corners.begin(), item->corners.end());
        } else {
            painter_.DrawQuads(item->corners, *item->material);
        }
    }
}

void ScenePass::DrawHalos() {
    QuadList quads = NewQuads();
    for (const auto* lamps : {&scenery_.bakedLamps, &scenery_.liveLamps})
        for (const Lamp& lamp : *lamps) {
            if (lamp.halo <= 0 || !Sees(Bounds::Around(lamp.position, Vec3{lamp.halo * 2}), lamp.layer)) continue;
            // A step towards the eye frees the glow from the lamp's own housing.
            const Vec3 center = MoveTowards(lamp.position, quads.eye, std::min(lamp.halo / 2, 0.35f));
            const Vec3 tint = lamp.color / std::max({lamp.color.r, lamp.color.g, lamp.color.b, 1.f});
            quads.Add(center, quads.right * lamp.halo, quads.up * lamp.halo, {tint.r, tint.g, tint.b, 0.9f});
        }
    painter_.DrawQuads(quads.corners, {.texture = HaloTexture(), .blend = Blend::Additive});
}

} // namespace magpie
