/*
 * Carries one game body into Bullet before a step and brings the result back after it. BeforeStep
 * first adopts poses that the game has set, then refits the shape, writes the fields and applies
 * the queued pushes; the suspension or the skip to an impact comes last because it needs the
 * resulting state. The last two step poses are kept for blending, and the pose last shown is kept
 * to recognise moves from outside. Bullet's transform sits at the centre of mass, the game's at
 * the object's origin.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Suspension.h"

namespace magpie::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kMaxSpin = 12; ///< Radians a second. Faster debris tunnels through floors.
constexpr float kTolerance = 2e-3f;

// The tolerance absorbs the rounding of the trip to world space and back, which could otherwise
// force a new shape at every step. Two axes are enough, as the third follows from them.
bool SamePlace(const Volume& a, const Volume& b) {
    return SameSize(a, b) && Distance(a.center, b.center) < kTolerance &&
           Distance(a.axes[0], b.axes[0]) + Distance(a.axes[1], b.axes[1]) < kTolerance;
}

// Radius of the largest ball around the centre that fits inside: 0.1 for a box with half sizes 1,
// 0.1 and 2, and the plain radius for a capsule, whose half.x is 0.
float InnerRadius(const Volume& volume) {
    return volume.radius + std::min({volume.half.x, volume.half.y, volume.half.z});
}

} // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.IsBox()) {
        auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(volume.half, 1e-3f)));
        box->setMargin(std::min(box->getMargin(), 0.01f));
        return box;
    }
    if (volume.half.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    // Bullet wants the distance between the centres of the round ends, not the height from tip to
    // tip.
    return std::make_unique<btCapsuleShape>(volume.radius, volume.half.y * 2);
}

bool SameSize(const Volume& a, const Volume& b) {
    return Distance(a.half, b.half) + std::abs(a.radius - b.radius) < kTolerance;
}

DynamicBody::DynamicBody(RigidBody& body, btDynamicsWorld& world) : body_(body), world_(world) {
    previous_ = current_ = shown_ = {body.Owner().Position(), body.Owner().Rotation()};
    bullet_.setUserPointer(&solid);
    // A sleeper would hang in the air when what it rests on is taken away.
    bullet_.setActivationState(DISABLE_DEACTIVATION);
    // The shape is still empty here; FitShape puts in the real one at the first BeforeStep.
    world_.addRigidBody(&bullet_);
    if (Vehicle* vehicle = body.Owner().Get<Vehicle>())
        suspension_ = std::make_unique<Suspension>(*vehicle, bullet_, world_);
}

DynamicBody::~DynamicBody() { world_.removeRigidBody(&bullet_); }

void DynamicBody::BeforeStep(Space& space) {
    AdoptOutsideMoves();
    previous_ = current_;
    FitShape();
    ApplyFields();
    ApplyPushes();
    // Taken after the pushes but before the solver runs, so that collisions report the speed at
    // which the bodies met.
    solid.velocity = FromBullet(bullet_.getLinearVelocity());
    if (suspension_)
        suspension_->BeforeStep(centerOfMass_);
    else
        SkipToImpact(space);
}

void DynamicBody::AfterStep() {
    current_.rotation = FromBullet(bullet_.getOrientation());
    current_.position = FromBullet(bullet_.getCenterOfMassPosition()) - current_.rotation * centerOfMass_;
    body_.velocity = FromBullet(bullet_.getLinearVelocity());
    body_.angularVelocity = FromBullet(bullet_.getAngularVelocity());
    if (suspension_) suspension_->AfterStep();
    Show(1);
}

void DynamicBody::Show(float fraction) {
    if (body_.isKinematic) return;
    // A move that the game made since the last call must be taken in first, or the blend would
    // overwrite it.
    AdoptOutsideMoves();
    Object& object = body_.Owner();
    object.SetPosition(Lerp(previous_.position, current_.position, fraction));
    // With all three axes frozen, the rotation is left to the game.
    if (!glm::all(body_.freezeRotation)) object.SetRotation(Slerp(previous_.rotation, current_.rotation, fraction));
    // Read back from the object, because AdoptOutsideMoves compares exactly and a value rounded on
    // the way would pass for a move by the game.
    shown_ = {object.Position(), object.Rotation()};
}

Bounds DynamicBody::Reach() const {
    btVector3 min, max;
    bullet_.getAabb(min, max);
    // Covers a step's travel in any direction, with some slack. The velocity is the one that
    // BeforeStep stored, so that must have run.
    const float margin = Length(solid.velocity) * kStep + 0.3f;
    return {FromBullet(min) - margin, FromBullet(max) + margin};
}

void DynamicBody::AdoptOutsideMoves() {
    const Pose now{body_.Owner().Position(), body_.Owner().Rotation()};
    // Setting both ends of the blend makes the object jump at once instead of gliding to its new
    // place. Position and rotation are adopted separately, so turning an object does not disturb
    // the blend of its position.
    if (now.position != shown_.position) previous_.position = current_.position = now.position;
    if (now.rotation != shown_.rotation) previous_.rotation = current_.rotation = now.rotation;
    shown_ = now;
}

void DynamicBody::FitShape() {
    // The transpose of a rotation is its inverse. shown_ is the pose that the object has now,
    // whereas current_ may be ahead of it while poses are blended.
    const Mat3 toLocal = glm::transpose(glm::mat3_cast(shown_.rotation));
    std::vector<Volume> volumes;
    for (const Proxy* part : solid.parts) {
        const Volume& world = part->volume;
        volumes.push_back({toLocal * (world.center - shown_.position), toLocal * world.axes, world.half, world.radius});
    }
    if (massOffset_ == body_.centerOfMassOffset && std::ranges::equal(volumes, localVolumes_, SamePlace)) return;

    localVolumes_ = std::move(volumes);
    massOffset_ = body_.centerOfMassOffset;
    Bounds all;
    for (const Volume& volume : localVolumes_) all.Include(volume.WorldBounds());
    // The middle of the box around all parts, which are not weighed against each other: parts that
    // span -1 to 1 and 1 to 5 along x balance at 2, before the offset.
    centerOfMass_ = (all.Empty() ? Vec3{} : all.Center()) + massOffset_;

    // Leaving the world and joining it again makes Bullet drop the contacts and bounds that it
    // keeps for the old shape.
    world_.removeRigidBody(&bullet_);
    partShapes_.clear();
    auto compound = std::make_unique<btCompoundShape>(false);
    // The compound only points to its children, so partShapes_ must keep them alive. Their order
    // is that of solid.parts, by which a contact's child index leads back to a proxy.
    for (const Volume& volume : localVolumes_) {
        partShapes_.push_back(MakeShape(volume));
        compound->addChildShape(ToBullet(volume.center - centerOfMass_, glm::quat_cast(volume.axes)),
                                partShapes_.back().get());
    }
    shape_ = std::move(compound);
    if (localVolumes_.empty()) shape_ = std::make_unique<btEmptyShape>();
    bullet_.setCollisionShape(shape_.get());
    world_.addRigidBody(&bullet_);
}

void DynamicBody::ApplyFields() {
    const float mass = std::max(body_.mass, 1e-4f);
    btVector3 inertia{mass, mass, mass};
    // The empty shape has no inertia to offer, so a body without parts keeps its mass as the value
    // on each axis.
    if (!localVolumes_.empty()) shape_->calculateLocalInertia(mass, inertia);
    const Vec3 moves{glm::not_(body_.freezePosition)}, turns{glm::not_(body_.freezeRotation)};

    bullet_.setLinearFactor(ToBullet(moves));
    bullet_.setAngularFactor(ToBullet(turns));
    bullet_.setMassProps(mass, inertia);
    // Must follow FitShape, because adding a body to the world gives it the world's own gravity.
    bullet_.setGravity(ToBullet(body_.useGravity ? Physics::kGravity : Vec3{}));
    bullet_.setFriction(body_.friction);
    bullet_.setRestitution(body_.bounciness);
    // Must follow setMassProps, as this also refreshes the world-space inertia that the pushes
    // depend on.
    bullet_.setCenterOfMassTransform(
        ToBullet(current_.position + current_.rotation * centerOfMass_, current_.rotation));
    // The clamp keeps strong drag from reversing the motion: a product of 1.5 stops the body
    // instead of leaving a factor of -0.5.
    bullet_.setLinearVelocity(ToBullet(body_.velocity * moves * Clamp01(1 - body_.drag * kStep)));
    bullet_.setAngularVelocity(ToBullet(body_.angularVelocity * turns * Clamp01(1 - body_.angularDrag * kStep)));
}

void DynamicBody::ApplyPushes() {
    for (const RigidBody::Push& push : body_.pushes_) {
        // Every push becomes an impulse. Lasting modes are spread over one step, and modes that
        // ignore mass are multiplied by it because Bullet divides by it again: a VelocityChange of
        // 3 on mass 4 is an impulse of 12, which adds 3.
        const bool lasts = push.mode == ForceMode::Force || push.mode == ForceMode::Acceleration;
        const bool ignoresMass = push.mode == ForceMode::Acceleration || push.mode == ForceMode::VelocityChange;
        const float duration = lasts ? kStep : 1;
        const btVector3 lever =
            push.position ? ToBullet(*push.position) - bullet_.getCenterOfMassPosition() : btVector3{0, 0, 0};
        bullet_.applyImpulse(ToBullet(push.force * duration * (ignoresMass ? bullet_.getMass() : 1)), lever);

        const btVector3 twist = ToBullet(push.torque * duration);
        // Setting the spin directly bypasses the angular factor, so it is applied here to keep
        // frozen axes still.
        if (ignoresMass)
            bullet_.setAngularVelocity(bullet_.getAngularVelocity() + twist * bullet_.getAngularFactor());
        else
            bullet_.applyTorqueImpulse(twist);
    }
    body_.pushes_.clear();
    const float spin = bullet_.getAngularVelocity().length();
    if (spin > kMaxSpin) bullet_.setAngularVelocity(bullet_.getAngularVelocity() * (kMaxSpin / spin));
}

/// A body that covers more than its own thickness in a step would pass through thin walls. It is carried to the
/// first one in its way instead, so that the step finds the contact.
void DynamicBody::SkipToImpact(Space& space) {
    if (localVolumes_.empty()) return;
    const float radius = InnerRadius(localVolumes_.front());
    const float travel = Length(solid.velocity) * kStep;
    if (travel <= radius) return;

    const Ray path{current_.position + current_.rotation * localVolumes_.front().center, Normalized(solid.velocity)};
    // Stopping this smaller ball at the surface leaves the part itself slightly inside: with
    // radius 0.5 the core is 0.4, and a head-on hit ends 0.1 deep.
    const float core = radius * 0.8f;
    float free = travel;
    for (const Proxy* other : space.Along(path, core, travel)) {
        if (other->trigger || !space.Interact(*solid.parts.front(), *other)) continue;
        // Sweeping only as far as the nearest hit so far means that a later hit can only shorten
        // the way.
        if (const auto touch = Sweep(Volume::Sphere(path.origin, core), path.direction, free, other->volume))
            free = touch->distance;
    }
    // Only the place changes. The velocity stays, so the solver still meets the full impact.
    if (free < travel) bullet_.translate(ToBullet(path.direction * free));
}

} // namespace magpie::physics
