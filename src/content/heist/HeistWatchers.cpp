/*
 * Builds the guards, cameras, dogs and laser beams that a heist level sets against the thief. Each
 * builder assembles an object from meshes, colliders and behaviour components, then links those
 * components by reference so that they can work together at run time. Guards, cameras and dogs
 * watch through a view cone on a child object, while a laser relies on a trigger along its beam.
 * Guards are dressed onto an object the caller supplies; the other builders create their own from
 * a plan in the place's coordinates.
 */
#include "content/heist/HeistWatchers.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/sound/Sounds.h"
#include "content/ui/Theme.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Effect.h"
#include "heist/watchers/Animal_AI.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/Laser.h"
#include "heist/watchers/ViewCone.h"

namespace magpie::content {
namespace {

constexpr const char* kSweep = "cameraanimationtest";
const Color kCameraView{1, 0.36f, 0.36f, 0.42f};
const Color kBeamColor{1, 0.16f, 0.12f, 1};

// The bracket stays on the wall; the head turns on it. Both face +Z, out from the wall.
const MeshPtr kBracket = MeshBuilder::Deferred([](MeshBuilder& b) {
    b.Paint(0x30343C).Box({0, 0, -0.03f}, {0.16f, 0.2f, 0.04f}, 0.01f);
    b.Rod({0, 0, -0.02f}, {0, 0.02f, 0.1f}, 0.02f);
});

const MeshPtr kCameraHead = MeshBuilder::Deferred([](MeshBuilder& b) {
    b.Paint(0xD9DDE3).Box({0, -0.02f, 0.2f}, {0.13f, 0.12f, 0.3f}, 0.02f);
    b.Paint(0x9AA2AE).Box({0, 0.055f, 0.22f}, {0.17f, 0.02f, 0.36f}, 0.005f);
    b.Paint(0x1B1E24).Rod({0, -0.02f, 0.35f}, {0, -0.02f, 0.37f}, 0.05f, 12);
    b.Glow(0x2C6BFF, 0.6f).Rod({0, -0.02f, 0.37f}, {0, -0.02f, 0.375f}, 0.032f, 12);
    b.Glow(theme::kDanger, 1).Sphere({0.045f, 0.02f, 0.352f}, 0.012f);
});

// An emitter faces +Z, along its beam.
const MeshPtr kEmitter = MeshBuilder::Deferred([](MeshBuilder& b) {
    b.Paint(0x2A2E36).Box({0, 0, -0.02f}, {0.12f, 0.16f, 0.06f}, 0.01f);
    b.Glow(kBeamColor, 1).Rod({0, 0, 0.01f}, {0, 0, 0.025f}, 0.022f, 10);
});

/// A beam of light along its object's Z axis, with a bright core and a soft halo, turned to the eye.
class LaserBeam final : public Effect {
public:
    float length = 1;

    void AddQuads(QuadList& quads) const override {
        const Vec3 along = Owner().Forward();
        const Vec3 from = Owner().Position() - along * (length / 2), to = Owner().Position() + along * (length / 2);
        // Perpendicular both to the beam and to the line from the eye, so the flat strip shows its
        // full width from wherever it is seen.
        const Vec3 side = Normalized(glm::cross(quads.eye - Owner().Position(), along));
        // Draws two mirrored quads that share the bright axis and fade to zero alpha at the outer
        // edge. The width is therefore a half-width: 0.11 gives a halo 0.22 m across.
        const auto band = [&](float width, Color core) {
            const Pixel bright = Pixel::From(core), faint = Pixel::From(core.WithAlpha(0));
            for (const float sign : {-1.f, 1.f}) {
                const Vec3 edge = side * (sign * width);
                quads.corners.push_back({from, Vec2{0.5f}, bright});
                quads.corners.push_back({to, Vec2{0.5f}, bright});
                quads.corners.push_back({to + edge, Vec2{0.5f}, faint});
                quads.corners.push_back({from + edge, Vec2{0.5f}, faint});
            }
        };
        band(0.11f, kBeamColor.WithAlpha(0.35f));
        band(0.022f, Color{1, 0.75f, 0.7f, 1});
    }

protected:
    MaterialPtr DefaultMaterial() const override {
        // Made on the first call and shared by all beams. Additive blending lets the core brighten
        // the halo it overlaps.
        static const MaterialPtr glow = MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Additive});
        return glow;
    }
};

/// Lights and darkens a beam in its rhythm. A dark beam catches nobody.
class LaserBlink final : public Component {
public:
    float on = 1, off = 1;
    float clock = 0;
    Ref<Collider> trigger;
    Ref<LaserBeam> beam;

    void OnUpdate() override {
        // The clock runs from 0 up to on + off and wraps, with the lit part first. With on 2 and
        // off 1, a clock of 1.5 is lit and 2.5 is dark. The sum must be above zero for the
        // remainder to exist.
        clock = std::fmod(clock + Time::Delta(), on + off);
        const bool lit = clock < on;
        // Trigger and beam switch in the same update, so what is seen matches what catches. They
        // are touched only when the state changes.
        if (trigger->Enabled() != lit) trigger->SetEnabled(lit);
        if (beam->Enabled() != lit) beam->SetEnabled(lit);
    }
};

} // namespace

EnemyController& MakeGuard(Object& guard, int index, GuardBeat beat) {
    const people::Person person = people::BuildPerson(guard, people::Guard(index));
    guard.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
    auto& enemy = guard.Add<EnemyController>();
    enemy.animator = person.animator;
    // The beat gives a rate per second, while alertSpeed is an amount per physics step, hence the
    // product. Without a rate the component's own default stands.
    if (beat.alert) enemy.alertSpeed = *beat.alert * Time::kPhysicsStep;
    // A route of one point gets no walker, and the enemy state is left as it was.
    if (beat.route.size() > 1) {
        auto& walker = guard.Add<WaypointWalker>();
        walker.route = std::move(beat.route);
        walker.mode = beat.mode;
        walker.speed = beat.speed;
        // The guard is taken to stand at point 0 already, so it sets off for the second point. The
        // check above ensures that there is one.
        walker.next = 1;
        enemy.splineMove = walker;
        enemy.enemyState = EnemyController::EnemyState::Walk;
    }
    Object& view = guard.AddChild("Cone");
    view.tag = "Detection";
    auto& cone = view.Add<ViewCone>();
    cone.range = beat.range;
    cone.angle = beat.angle;
    Object& fan = view.AddChild("Fan");
    fan.Add<ViewFan>();
    enemy.detectionTriangle = fan;
    return enemy;
}

Object& BuildSecurityCamera(const world::Place& place, const LevelCamera& plan, int index) {
    Object& camera =
        Object::Create(fmt::format("Camera {}", index + 1), Flat(place.Point(plan.at)) + kUp * plan.height);
    camera.SetEulerAngles({0, plan.yaw, 0});
    // Larger than life, so that it can be made out from across a room.
    camera.SetLocalScale(Vec3{1.6f});
    ShowMesh(camera, kBracket);
    // The offset is the tip of the bracket's rod, so the head pivots where the two meet. Its name
    // is also the path the sweep clip looks up: rename both together.
    Object& head = camera.AddChild("Head", {0, 0.02f, 0.1f});
    head.SetLocalEuler({12, 0, 0});
    ShowMesh(head, kCameraHead);

    // It rests a moment at each end of its sweep, as such cameras do.
    const float half = plan.sweep / 2, period = plan.period;
    camera.Add<ClipPlayer>().playOnEnable = true;
    camera.Get<ClipPlayer>()->AddClip(AnimationClip(kSweep, Wrap::Loop)
                                          .Rotation("Head", {{0, {12, -half, 0}},
                                                             {period * 0.12f, {12, -half, 0}},
                                                             {period * 0.5f, {12, half, 0}},
                                                             {period * 0.62f, {12, half, 0}},
                                                             {period, {12, -half, 0}}})
                                          .Share());

    auto& watcher = camera.Add<EnemyController>();
    watcher.DisableLookAt = true;
    watcher.alertSpeed = 0;
    // A child of the head, so the cone swings with the sweep while the watcher stays on the root.
    Object& view = head.AddChild("View", {0, -0.02f, 0.36f});
    view.tag = "scamera";
    // The view is level, whatever the tilt of the lens.
    view.SetLocalEuler({-12, 0, 0});
    auto& cone = view.Add<ViewCone>();
    cone.range = plan.range;
    cone.angle = plan.angle;
    // The view already sits at the lens, so no height is added for the eye.
    cone.eyeHeight = 0;
    Object& fan = view.AddChild("Fan");
    fan.Add<ViewFan>().color = kCameraView;
    watcher.detectionTriangle = fan;
    return camera;
}

Object& BuildGuardDog(const world::Place& place, const LevelDog& plan, int index) {
    Object& dog = Object::Create(fmt::format("Dog {}", index + 1), Flat(place.Point(plan.at)));
    dog.SetEulerAngles({0, plan.yaw, 0});
    dog.SetLayer(layers::kCharacter);
    Animator& animator = people::BuildDog(dog, plan.coat);
    dog.Add<CharacterController>(0.25f, 0.7f);

    auto& bark = dog.Add<AudioSource>();
    bark.clip = ClipOf(Sound::Bark);
    bark.loop = true;
    bark.playOnEnable = true;
    bark.positional = true;
    bark.maxDistance = 30;
    // The dog starts silent. As the source plays on being enabled, the brain can start the looping
    // bark by enabling it.
    bark.SetEnabled(false);

    auto& brain = dog.Add<Animal_AI>();
    brain.anim = animator;
    brain.audio = bark;
    brain.range = RoundToInt(plan.range);
    brain.walkspeed = 0.05f;
    brain.near = 0.9f;
    // The plan's rate is per second and is converted; the fallback of 0.025 is already per physics
    // step, so it is not.
    brain.alertSpeed = plan.alert ? *plan.alert * Time::kPhysicsStep : 0.025f;

    // It needs no eyes to find someone at arm's length.
    Object& nose = dog.AddChild("Nose");
    nose.tag = "Detection";
    auto& sniff = nose.Add<ViewCone>();
    sniff.range = 1.4f;
    sniff.angle = 360;
    sniff.eyeHeight = 0.5f;
    return dog;
}

Object& BuildLaser(const world::Place& place, const LevelLaser& plan, int index) {
    const Vec3 from = Flat(place.Point(plan.from)) + kUp * plan.height;
    const Vec3 to = Flat(place.Point(plan.to)) + kUp * plan.height;
    const float length = Distance(from, to);
    // The object sits midway between the ends with Z along the beam, which is why trigger, beam
    // and emitters all reach half the length each way. The ends must differ, as their difference
    // gives the direction.
    Object& laser = Object::Create(fmt::format("Laser {}", index + 1), (from + to) / 2.f);
    laser.SetRotation(LookRotation(to - from));
    laser.tag = "Laser";
    laser.SetLayer(layers::kIgnoreRaycast);
    // At 6 cm the trigger is a little wider than the bright core and far narrower than the halo,
    // so brushing the outer glow is not a touch.
    auto& trigger = laser.Add<BoxCollider>(Vec3{0.06f, 0.06f, length});
    trigger.isTrigger = true;
    auto& beam = laser.Add<LaserBeam>();
    beam.length = length;
    // Besides raising the alarm, each touch burns a quarter of the thief's health: the fourth loses the level.
    laser.Add<Laser>().damagee = 0.25f;

    for (const float end : {-1.f, 1.f}) {
        Object& emitter = laser.AddChild(end < 0 ? "Emitter" : "Receiver", {0, 0, end * length / 2});
        // Emitter meshes face +Z, so the one at the far end is turned round to face back along the
        // beam.
        emitter.SetLocalEuler({0, end < 0 ? 0.f : 180.f, 0});
        ShowMesh(emitter, kEmitter);
    }
    // With no dark time the beam gets no blinker and burns steadily.
    if (plan.off > 0) {
        auto& blink = laser.Add<LaserBlink>();
        blink.on = plan.on;
        blink.off = plan.off;
        // The delay is a starting point within the cycle, not a wait. With on 2, off 1 and a delay
        // of 5 the clock starts at 2, so the beam begins dark and lights a second later.
        blink.clock = std::fmod(plan.delay, plan.on + plan.off);
        blink.trigger = trigger;
        blink.beam = beam;
    }
    return laser;
}

} // namespace magpie::content
