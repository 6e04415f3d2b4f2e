/*
 * Draws static batches, parts of moving models and loose quads with variants of one "surface"
 * program. Each draw goes through BeginWith, which turns the material, shadows and live lamps into
 * feature bits, picks the program and sets its uniforms and the blend, depth and culling state.
 * The draw method then adds what is its own, such as a light map or a pose. Uniforms that depend
 * on the view alone are set once for each program, so a painter serves a single view.
 */
#include "engine/render/gl/SurfacePainter.h"

#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace magpie {
namespace {

// The sizes of the shaders' arrays.
constexpr std::size_t kVertexLamps = 4, kLiveLamps = 2;

/// Three vectors to a lamp, as lamp.glsl reads them; padded with dark ones.
std::vector<Vec4> Packed(std::vector<Lamp> lamps, std::size_t count) {
    // Surplus lamps are cut and missing ones added, so the result has exactly count * 3 vectors: 6
    // for two live lamps. The first of each three carries 1 / range², which is 0.04 for a range of
    // 5.
    lamps.resize(count);
    std::vector<Vec4> packed;
    for (const Lamp& lamp : lamps)
        packed.insert(packed.end(), {Vec4{lamp.position, 1 / (lamp.range * lamp.range)}, Vec4{lamp.color, 0},
                                     Vec4{lamp.direction * lamp.cone.x, lamp.cone.y}});
    return packed;
}

unsigned PoseFeature(const Model& model) { return model.joints.empty() ? 0u : kJointed; }

std::span<const Mat4> PoseOf(const Model& model) {
    return model.joints.empty() ? std::span(&model.transform, 1) : std::span(model.joints);
}

void SetPose(Program& program, const Model& model) {
    // A mirroring transform reverses the winding of each triangle, so the front face is swapped
    // with it, or culling would remove the wrong side.
    const bool mirrored = glm::determinant(Mat3{model.transform}) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    std::vector<Vec4> rows;
    for (const Mat4& matrix : PoseOf(model)) {
        // The last row of an affine matrix is 0, 0, 0, 1, so three rows are enough. GLM stores
        // columns, hence the transpose.
        const Mat4 transposed = glm::transpose(matrix);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    rows.resize(std::min<std::size_t>(rows.size(), MeshRenderer::kMaxJoints * 3));
    program.Set("uPose", rows);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    if (model.joints.empty()) program.Set("uNormalMatrix", glm::transpose(glm::inverse(Mat3{model.transform})));
}

bool IsGlossy(const Material& material) {
    return material.shine > 0 || material.rimColor.r + material.rimColor.g + material.rimColor.b > 0;
}

} // namespace

SurfacePainter::SurfacePainter(Gpu& gpu, const View& view, const LightField& bakedLights, std::vector<Lamp> liveLamps,
                               const ShadowMap* shadows)
    : gpu_(gpu), view_(view), bakedLights_(bakedLights), liveLamps_(std::move(liveLamps)), shadows_(shadows) {
    // LiveLampsOn takes the first matches, so this order decides which lamps win. A lamp 10 m off
    // with a range of 10 scores 1 and comes before one 6 m off with a range of 3, which scores 2.
    std::ranges::stable_sort(liveLamps_, {},
                             [&](const Lamp& lamp) { return Distance(lamp.position, view.eye) / lamp.range; });
    if (shadows) shadows->Bind();
}

// The cell must have its mesh and light map already. A null material means the distant triangles,
// drawn with a default material.
void SurfacePainter::DrawStatic(const StaticWorld::Cell& cell, const Indices& indices, const Material* material,
                                const Bounds& bounds) {
    const auto draw = [&](const Indices& part, std::vector<Lamp> lamps) {
        if (part.empty()) return;
        BeginWith(material ? *material : Material{}, material ? kBaked : kBaked | kDistant, std::move(lamps));
        BindTexture(kLightMapUnit, *cell.lightMap);
        gpu_.Draw(cell.geometry, part);
    };
    // Far off, the plain materials of a cell are drawn together, and live lamps leave them be.
    std::vector<Lamp> lamps = material && material->shader != Shader::Unlit ? LiveLampsOn(bounds) : std::vector<Lamp>{};
    if (lamps.empty()) return draw(indices, {});

    // A batch spans much of a cell and a live lamp reaches a few metres, so only the triangles that it reaches
    // pay for it in every pixel. Elsewhere its light is nothing, and leaving it out changes no pixel.
    std::vector<Bounds> reaches;
    for (const Lamp& lamp : lamps) reaches.push_back(lamp.Reach());
    const std::vector<SurfaceVertex>& vertices = cell.mesh->vertices;
    Indices lit, unlit;
    // Triangles are sorted whole by their bounding boxes, so one that a lamp merely grazes counts
    // as lit. If 4 of 100 are reached, lit gets 12 indices and unlit 288.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Bounds triangle;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            triangle.Include(vertices[indices[corner]].position);
        const bool reached =
            std::ranges::any_of(reaches, [&](const Bounds& reach) { return reach.Overlaps(triangle); });
        Indices& part = reached ? lit : unlit;
        part.insert(part.end(), indices.begin() + first, indices.begin() + first + 3);
    }
    draw(unlit, {});
    draw(lit, std::move(lamps));
}

void SurfacePainter::DrawPart(const Model& model, std::size_t part) {
    const Material& material = *model.MaterialOf(part);
    Program& program = Begin(material, PoseFeature(model) | (IsGlossy(material) ? kGlossy : 0u), model.bounds);
    SetPose(program, model);
    if (material.shader != Shader::Unlit) {
        const Ambience& ambience = view_.ambience;
        // Tested at the centre only, so the whole model changes between indoor and outdoor light
        // at once.
        const bool indoors = bakedLights_.Indoors(model.bounds.Center());
        program.Set("uSkyLight", indoors ? ambience.indoorLight : ambience.skyLight);
        program.Set("uGroundLight", indoors ? ambience.indoorLight.Shaded(0.8f) : ambience.groundLight);
        // A moving model has no light map, so the baked lamps are handed to the shader instead,
        // four at most. Live lamps come separately, through Begin.
        program.Set("uLamps", Packed(bakedLights_.LampsOn(model.bounds, view_.layers, kVertexLamps), kVertexLamps));
        program.Set("uRim", material.rimColor.WithAlpha(material.rimExponent));
        program.Set("uShine", material.shine);
    }
    const GpuCache::MeshCopy& copy = gpu_.cache.CopyOf(model.mesh);
    gpu_.Draw(copy.geometry, copy.parts[part].Facing(material.doubleSided ? std::vector<Vec4>{} : LocalEyes(model)));
    if (material.outlineColor.a > 0) DrawOutline(model, part);
    // Comes after the outline, whose SetPose sets the winding again.
    glFrontFace(GL_CW);
}

std::vector<Vec4> SurfacePainter::LocalEyes(const Model& model) const {
    std::vector<Vec4> eyes;
    // One eye for each pose matrix, in the same order. A matrix that flattens space, such as a
    // joint scaled to 0, has no inverse and gets a zero vector.
    for (const Mat4& matrix : PoseOf(model))
        eyes.push_back(glm::determinant(Mat3{matrix}) == 0 ? Vec4{} : glm::affineInverse(matrix) * view_.Origin());
    return eyes;
}

void SurfacePainter::DrawOutline(const Model& model, std::size_t part) {
    const Material& material = *model.MaterialOf(part);
    const Material ink{.shader = Shader::Unlit,
                       .color = material.outlineColor,
                       .blend = material.outlineColor.a < 1 ? Blend::Transparent : Blend::Opaque};
    Program& program = Begin(ink, kOutline | PoseFeature(model), model.bounds);
    SetPose(program, model);
    // Clip space is 2 high, hence the 2: with a reference height of 1000, a width of 5 would give
    // 0.01. The next line shrinks x by the aspect, so at 1600 by 800 the offset is 0.005 by 0.01,
    // 4 pixels either way.
    const float width = material.outlineWidth * 2 / View::kReferenceHeight;
    program.Set("uOutline", Vec2{view_.pixels.height / view_.pixels.width, 1} * width);
    // Writing depth keeps the sky from painting over a translucent outline.
    glDepthMask(GL_TRUE);
    // With front faces culled, only the hull's far side is drawn. The model hides that in the
    // depth test except where it sticks out around the silhouette.
    glCullFace(GL_FRONT);
    // The part's indices are used on the hull, so both must number their vertices alike.
    gpu_.Draw(gpu_.cache.HullOf(model.mesh), gpu_.cache.CopyOf(model.mesh).parts[part].Facing({}));
    glCullFace(GL_BACK);
}

void SurfacePainter::DrawQuads(std::span<const FlatVertex> corners, const Material& material) {
    if (corners.empty()) return;
    Material flat = material;
    flat.shader = Shader::Unlit;
    flat.doubleSided = true;
    // As in DrawStatic, no pose is set, so the corners must be in world space. The empty bounds do
    // not matter, as unlit materials take no live lamps.
    Begin(flat, kBaked, {});
    gpu_.DrawQuads(corners);
}

Program& SurfacePainter::Begin(const Material& material, unsigned features, const Bounds& bounds) {
    return BeginWith(material, features, material.shader == Shader::Unlit ? std::vector<Lamp>{} : LiveLampsOn(bounds));
}

Program& SurfacePainter::BeginWith(const Material& material, unsigned features, std::vector<Lamp> lamps) {
    const bool blended = material.blend != Blend::Opaque;
    if (material.shader == Shader::Unlit) {
        features = (features & ~kGlossy) | kUnlit;
        lamps.clear();
    } else {
        if (shadows_) features |= kShadowed;
        if (!lamps.empty()) features |= kLiveLamp;
        if (lamps.size() > 1) features |= kSecondLiveLamp;
    }
    if (blended) features |= kBlended;
    if (material.texture) {
        features |= kTextured;
        gpu_.cache.Bind(kMainUnit, material.texture);
    }
    if (material.emissionMap) {
        features |= kEmissionMapped;
        gpu_.cache.Bind(kEmissionUnit, material.emissionMap);
    }

    Program& program = gpu_.Use("surface", features);
    // A program keeps its uniforms between draws, so the view's are set only when this painter
    // first uses it.
    if (prepared_.insert(&program).second) SetViewUniforms(program);
    program.Set("uColor", material.color);
    program.Set("uEmission", material.emission.WithAlpha(material.shader == Shader::SelfLit ? 0.8f : 0));
    program.Set("uUvTransform", Vec4{material.textureScale, glm::fract(material.textureOffset)});
    if (!lamps.empty()) program.Set("uLiveLamps", Packed(std::move(lamps), kLiveLamps));

    // The fog's thickness is a plane equation: 0 where it starts, 1 where nothing shows any more.
    const Ambience& ambience = view_.ambience;
    const Vec3 forward = view_.rotation * kForward;
    // Measures depth along the view, not distance from the eye. With fog from 20 to 70, a point 45
    // deep gets (45 - 20) / 50 = 0.5. The lower limit of 0.01 avoids a division by zero when both
    // ends meet.
    const Vec4 fog{forward, -glm::dot(forward, view_.eye) - ambience.fogStart};
    program.Set("uFogPlane", material.fogged ? fog / std::max(ambience.fogEnd - ambience.fogStart, 0.01f) : Vec4{});
    // Additive surfaces fade to black, which adds nothing; the fog's colour would brighten what is
    // behind them.
    program.Set("uFogColor", material.blend == Blend::Additive ? colors::kBlack : ambience.fog);

    gpu_.SetBlend(material.blend);
    // An opaque material keeps its depth test even if it is marked onTop.
    SetEnabled(GL_DEPTH_TEST, !(blended && material.onTop));
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    return program;
}

void SurfacePainter::SetViewUniforms(Program& program) const {
    program.Set("uToClip", view_.ToClip());
    program.Set("uEye", view_.eye);
    program.Set("uToMoon", Normalized(view_.ambience.toMoon));
    program.Set("uMoonlight", view_.ambience.moonlight);
    if (!shadows_) return;
    program.Set("uToShadow", shadows_->Matrix());
    program.Set("uShadowTexel", shadows_->TexelSize());
}

std::vector<Lamp> SurfacePainter::LiveLampsOn(const Bounds& bounds) const {
    std::vector<Lamp> lamps;
    for (const Lamp& lamp : liveLamps_)
        if (lamps.size() < kLiveLamps && lamp.Reach().Overlaps(bounds)) lamps.push_back(lamp);
    return lamps;
}

} // namespace magpie
