/*
 * Tests on each physics step whether the player stands inside the fan with no scenery between, and
 * moves a small trigger ball onto the player or far away to match. The player's own trigger
 * handlers thus learn of being seen and lost. ViewFan paints the same fan with the same blockers
 * and chest height, so the drawing follows what the watcher can see.
 */
#include "heist/watchers/ViewCone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "heist/player/PlayerSpawner.h"

namespace magpie {
namespace {

/// The height at which a figure is seen: lower furniture hides nobody.
constexpr float kChestHeight = 1.3f;
constexpr Vec3 kWithdrawn{0, -1000, 0};
constexpr float kDegreesPerSlice = 4;

QueryFilter SightBlockers(const Object& cone) {
    QueryFilter filter = Physics::kScenery;
    // Otherwise the watcher's own body could block its view.
    filter.ignore = cone.Parent();
    return filter;
}

} // namespace

Vec3 ViewCone::Eye() const { return Owner().Position() + kUp * eyeHeight; }
float ViewCone::Heading() const { return YawOf(Owner().Forward()); }

bool ViewCone::Covers(Vec3 feet) const {
    const Vec3 offset = Flat(feet - Owner().Position());
    // The difference is taken round the circle: a heading of 350 and a player at 10 are 20 degrees
    // apart, within the 35 to each side of a 70 degree fan.
    return Length(offset) <= range && std::abs(DeltaAngle(Heading(), YawOf(offset))) <= angle / 2;
}

bool ViewCone::ClearLine(Vec3 eye, Vec3 feet) const {
    return !Physics::Linecast(eye, feet + kUp * kChestHeight, SightBlockers(Owner()));
}

void ViewCone::OnCreate() {
    Owner().SetLayer(layers::kIgnoreRaycast);
    trigger_ = Owner().Add<SphereCollider>(0.2f, kWithdrawn);
    trigger_->isTrigger = true;
}

void ViewCone::OnPhysicsStep() {
    const Ref<Object> player = PlayerSpawner::Player();
    const bool seen = player && player->ActiveInHierarchy() && Sees(player->Position());
    const Vec3 center = seen ? Owner().ToLocal(player->Position() + kUp) : kWithdrawn;
    // The new centre is stored before Refresh, which is skipped while the ball has not moved
    // relative to the cone.
    if (std::exchange(trigger_->center, center) != center) trigger_->Refresh();
}

void ViewFan::AddQuads(QuadList& quads) const {
    constexpr float kFarthestDrawn = 45;
    const ViewCone* cone = Owner().GetInParent<ViewCone>();
    if (!cone || Distance(cone->Eye(), quads.eye) > kFarthestDrawn) return;

    const Vec3 apex = Flat(cone->Eye()) + kUp * groundHeight;
    const QueryFilter blockers = SightBlockers(cone->Owner());
    const auto rim = [&](float share) {
        const Vec3 direction = Euler(0, cone->Heading() + cone->angle * (share - 0.5f), 0) * kForward;
        const auto wall =
            Physics::Raycast({Flat(apex) + kUp * (groundHeight + kChestHeight), direction}, cone->range, blockers);
        return apex + direction * (wall ? wall->distance : cone->range);
    };
    const auto add = [&](Vec3 point, float strength) {
        quads.corners.push_back({point, Vec2{0.5f}, Pixel::From(color.WithAlpha(Clamp01(color.a * strength)))});
    };

    // A fan of 70 degrees gets 18 slices of just under 4 degrees; even the narrowest gets one.
    const int slices = std::max(CeilToInt(cone->angle / kDegreesPerSlice), 1);
    Vec3 left = rim(0);
    for (int slice = 1; slice <= slices; ++slice) {
        const Vec3 right = rim(float(slice) / float(slices));
        const Vec3 innerLeft = MoveTowards(left, apex, 0.1f), innerRight = MoveTowards(right, apex, 0.1f);
        // The apex is given twice, which folds the quad into a triangle.
        add(apex, 1.2f), add(innerLeft, 0.55f), add(innerRight, 0.55f), add(apex, 1.2f);
        // A bright edge shows exactly where it is safe to stand.
        add(innerLeft, 2), add(left, 2), add(right, 2), add(innerRight, 2);
        // Neighbouring slices share this point, which leaves no gap and saves a raycast.
        left = right;
    }
}

} // namespace magpie
