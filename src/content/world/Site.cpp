#include "content/world/Site.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr float kBarrierHeight = 6;

bool Touches(const Clearing& clearing, const Rect& rect) {
    if (!Grown(Spanning(clearing.from, clearing.to), clearing.radius).Overlaps(Grown(rect, 0.01f))) return false;
    // Both shapes are convex, so stepping to the nearest point of each in turn closes in on their gap.
    Vec2 onRect = rect.Center(), onLeg{};
    for (int step = 0; step < 8; ++step) {
        onLeg = ClosestOnSegment(onRect, clearing.from, clearing.to);
        onRect = glm::clamp(onLeg, rect.Min(), rect.Max());
    }
    return Distance(onLeg, onRect) < clearing.radius;
}

/// Shows a lamp's glowing look while its light is on and its dull one while it is off, so that a lamp that the player's
/// approach switches on is seen to come on.
class GlowFollowsLight final : public Component {
public:
    Ref<Light> light;
    Ref<MeshRenderer> lit, unlit;

    void OnLateUpdate() override {
        const bool on = light && light->Enabled();
        if (lit && lit->Enabled() != on) lit->SetEnabled(on);
        if (unlit && unlit->Enabled() == on) unlit->SetEnabled(!on);
    }
};

/// A prop whose lamps have a manner: they are drawn live, and a lamp that waits for the player shows its dull look
/// while it is off.
void GiveManner(Object& object, const Placement& placement) {
    MeshRenderer& lit = object.Require<MeshRenderer>();
    lit.isStatic = false;
    for (int i = 0, count = object.ChildCount(); i < count; ++i) {
        Object& lamp = object.Child(i);
        if (!lamp.Get<Light>()) continue;
        GiveManner(lamp, placement.manner);
        if (placement.manner.near <= 0) continue;
        auto& follow = object.Add<GlowFollowsLight>();
        follow.light = lamp.Require<Light>();
        follow.lit = lit;
        follow.unlit = ShowMesh(object.AddChild("Unlit"), placement.prop->unlitMesh);
    }
}

} // namespace

Site::Site(const Plan& sitePlan, Object& siteRoot)
    : plan(sitePlan), root(siteRoot), terrain(std::make_shared<Terrain>(plan)), rng(plan.seed),
      solids_(root.AddChild("Solids")), barriers_(root.AddChild("Barriers")) {
    barriers_.SetLayer(layers::kIgnoreRaycast);
}

MeshRenderer& Site::AddMesh(std::string name, std::function<void(MeshBuilder&)> draw, Object* parent) {
    Object& object = (parent ? *parent : root).AddChild(std::move(name));
    MeshRenderer& renderer = ShowMesh(object, MeshBuilder::Deferred(std::move(draw)));
    renderer.isStatic = true;
    return renderer;
}

void Site::AddSolid(const Edge& edge, const Bounds& box) {
    if (edge.normal.x == 0 || edge.normal.y == 0) {
        const Bounds placed = box.Transformed(edge.Space());
        solids_.Add<BoxCollider>(placed.Size(), placed.Center());
        return;
    }
    Object& slanted = solids_.AddChild("Slanted", Raised(edge.center));
    slanted.SetLocalEuler({0, edge.Yaw(), 0});
    slanted.Add<BoxCollider>(box.Size(), box.Center());
}

void Site::AddSolid(const Rect& rect, float bottom, float top) {
    solids_.Add<BoxCollider>(Raised(rect.Size(), top - bottom), Raised(rect.Center(), (bottom + top) / 2));
}

void Site::AddBarrier(const Rect& rect) {
    barriers_.Add<BoxCollider>(Raised(rect.Size(), kBarrierHeight), Raised(rect.Center(), kBarrierHeight / 2));
}

Object& Site::Add(const Placement& placement, Object* parent) {
    Object& object = AddProp(parent ? *parent : root, *placement.prop, placement.position, placement.yaw);
    object.SetLocalScale(Vec3{placement.scale});
    if (!placement.manner.Plain()) GiveManner(object, placement);
    return object;
}

void Site::AddLamp(const Placement& placement, const RoomLamps& lamps) {
    Add(placement, &lamps.lit);
    const Prop unlit = Unlit(*placement.prop);
    AddProp(lamps.unlit, unlit, placement.position, placement.yaw).SetLocalScale(Vec3{placement.scale});
}

bool Site::IsTaken(const Rect& rect) const {
    return std::ranges::any_of(taken_, [&](const Rect& taken) { return taken.Overlaps(rect); });
}

bool Site::IsKeptClear(const Rect& rect) const {
    return std::ranges::any_of(plan.clearings, [&](const Clearing& clearing) { return Touches(clearing, rect); });
}

bool Site::TryAdd(const Placement& placement) {
    // Solid things leave room to walk between them, so that together they can never close a way.
    const bool solid = !placement.prop->solids.empty();
    const Rect cover = solid ? placement.SolidCover() : placement.Cover();
    if (IsTaken(Grown(cover, solid ? 1 : 0)) || IsKeptClear(cover)) return false;
    // Branches must not reach into rooms.
    for (const Building& building : plan.buildings)
        for (const RoomPlan& room : building.rooms)
            if (room.area.Overlaps(placement.Cover())) return false;
    Take(cover);
    Add(placement);
    return true;
}

} // namespace magpie::world
