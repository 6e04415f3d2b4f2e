/*
 * Assembles the figures, effects and props of the prison levels in code, from primitive meshes,
 * colliders, particles and gameplay components. Each public builder adds one object under the
 * parent it is given and returns it, so the caller can place, wire or activate it. The power
 * effects are templates made once and shared: the prisoner's powers and the weapons take them from
 * there. Prisoners and guards are put together while inactive and stay so until the caller
 * activates them. Meshes whose shape is fixed are static and shared, while those that depend on an
 * argument are made anew for each call.
 */
#include "content/prison/PrisonParts.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/HeldProps.h"
#include "content/art/people/Person.h"
#include "content/sound/Sounds.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "heist/intro/CutScene.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "kits/weapons/WeaponLauncher.h"
#include "modes/prison/Enemies.h"
#include "modes/prison/Powers.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Spots.h"

namespace magpie::prison {
namespace {

// Code that finds markers by tag must use exactly this spelling, as the tag is compared as text.
constexpr const char* kMarkerTag = "Intractive";

/// Lets a trigger that rides on a figure meet colliders that stand still: only bodies and characters look for
/// what they touch.
void Carried(Object& object) {
    auto& body = object.Add<RigidBody>();
    // Kinematic, the body follows the hand or limb it hangs on; a dynamic one would be moved by
    // the physics instead.
    body.isKinematic = true;
    body.useGravity = false;
}

// The settings decide the kind of effect: a rate of 0 with a burst count gives a single puff, a
// positive rate gives a stream.
ParticleEmitter& Burst(Object& object, ParticleSettings settings) {
    auto& emitter = object.Add<ParticleEmitter>(settings);
    return emitter;
}

/// An effect that plays once where it is made, with a sound.
Template OneShot(std::string name, ParticleSettings settings, Sound sound, float light = 0, Color lightColor = {}) {
    // Everything is captured by value because the template keeps this function after OneShot has
    // returned. A light of 0, the default, means no lamp at all, as for the axe's effect;
    // otherwise the number is the lamp's range.
    return Template{name, [settings, sound, light, lightColor](Object& root) {
                        Burst(root, settings);
                        auto& audio = root.Add<AudioSource>();
                        audio.clip = ClipOf(sound);
                        audio.playOnEnable = true;
                        if (light > 0) {
                            auto& lamp = root.AddChild("Flash", {0, 1, 0}).Add<Light>();
                            lamp.color = lightColor;
                            lamp.range = light;
                            lamp.intensity = 2;
                            // A flash: baking it would light the room afresh twice for a moment's glow.
                            lamp.baked = false;
                        }
                    }};
}

MeshPtr FireballMesh() {
    // Static, so all fireballs share one mesh; that works because the builder depends on no
    // argument.
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0xFF8A2A).Sphere({0, 0, 0}, 0.28f, 10).Glow(0xFFE07A).Sphere({0, 0, 0.05f}, 0.18f, 8);
    });
    return mesh;
}

MeshPtr ShotMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0x9A5CFF).Sphere({0, 0, 0}, 0.16f, 8).Glow(0xE8D8FF).Sphere({0, 0, 0}, 0.09f, 6);
    });
    return mesh;
}

Template HomingShot() {
    return Template{"HomingShot", [](Object& root) {
                        ShowMesh(root, ShotMesh());
                        root.Add<SphereCollider>(0.18f).isTrigger = true;
                        root.Add<AddForce>();
                        Carried(root);
                        Burst(root, {.rate = 30,
                                     .lifetime = 0.3f,
                                     .speed = 0.2f,
                                     .spread = 180,
                                     .startSize = 0.18f,
                                     .endSize = 0.02f,
                                     .startColor = Tint(0xB58CFF)});
                        // Ends the shot's life even if it hits nothing, so that missed shots don't
                        // pile up in the level.
                        root.Destroy(6);
                    }};
}

// One template function serves both rewards: the flag, captured by value, picks the name, the mesh
// and which field of the reward is filled. The other field keeps its default.
Template Pickup(bool health) {
    return Template{health ? "HealthPickup" : "CashPickup", [health](Object& root) {
                        static const MeshPtr heart = MeshBuilder::Deferred([](MeshBuilder& b) {
                            b.Glow(0xE5484D).Sphere({-0.09f, 0.55f, 0}, 0.13f).Sphere({0.09f, 0.55f, 0}, 0.13f);
                            b.Cone({0, 0.2f, 0}, 0.02f, 0.22f, 0.33f, 8);
                        });
                        static const MeshPtr coin = MeshBuilder::Deferred([](MeshBuilder& b) {
                            // Turns what follows by 90 degrees so that the coin stands on its
                            // edge. The cylinder starts at -0.03 and is 0.06 thick, which centres
                            // it on the turning point at height 0.5.
                            const auto standing = b.At({0, 0.5f, 0}, {90, 0, 0});
                            b.Glow(0xFFC83A).Cylinder({0, -0.03f, 0}, 0.22f, 0.06f, 14);
                        });
                        ShowMesh(root, health ? heart : coin);
                        // Much wider than the model, 0.6 against the coin's 0.22, so that passing
                        // close by is enough to touch it.
                        root.Add<SphereCollider>(0.6f, Vec3{0, 0.5f, 0}).isTrigger = true;
                        auto& reward = root.Add<EnemyReward>();
                        if (health)
                            reward.health = 3;
                        else
                            reward.coins = 25;
                        // A pickup that nobody takes disappears by itself.
                        root.Destroy(30);
                    }};
}

/// Shows a part of an effect some time after the effect was made.
class ShowAfter : public Component {
public:
    // Set this and the part right after adding the component: both are read once it has started,
    // and a delay of 0 would show the part at once.
    float seconds = 0;
    Ref<Object> part;

    // The delay counts from the start of this component, not from the moment the part was
    // assigned. The part is checked again when the time is up, since it may have been destroyed by
    // then.
    void OnStart() override {
        Schedule("Show", seconds, [this] {
            if (part) part->SetActive(true);
        });
    }
};

/// The clap: light gathers between the hands while they come together, then a ring of force rolls out when they
/// meet, at the moment the guards around fall.
Template ClapWave() {
    return Template{"Shockwave", [](Object& root) {
                        // The gathering light streams for 1.4 seconds, just short of the 1.5 after
                        // which the wave appears. Its last particles live 0.4 seconds more, so
                        // they fade while the ring is already rolling out.
                        Burst(root, {.rate = 70,
                                     .duration = 1.4f,
                                     .loop = false,
                                     .lifetime = 0.4f,
                                     .speed = 0.6f,
                                     .spread = 180,
                                     .radius = 0.5f,
                                     .gravity = -1,
                                     .startSize = 0.14f,
                                     .endSize = 0.02f,
                                     .startColor = Tint(0xBFE6FF)});
                        // The ring, its sound and its flash share one child, so a single
                        // activation sets off all three together.
                        Object& wave = root.AddChild("Wave");
                        Burst(wave, {.rate = 0,
                                     .burst = 60,
                                     .duration = 0.1f,
                                     .loop = false,
                                     .lifetime = 0.7f,
                                     .speed = 9,
                                     .spread = 90,
                                     .radius = 0.4f,
                                     .drag = 2,
                                     .startSize = 0.25f,
                                     .endSize = 0.5f,
                                     .startColor = Tint(0x5FB8FF, 0.55f),
                                     .endColor = Tint(0x3A6CFF, 0)});
                        auto& whoosh = wave.Add<AudioSource>();
                        whoosh.clip = ClipOf(Sound::Whoosh);
                        whoosh.playOnEnable = true;
                        auto& flash = wave.AddChild("Flash", {0, 0.5f, 0}).Add<Light>();
                        flash.color = Tint(0x7FC8FF);
                        flash.range = 10;
                        flash.intensity = 2;
                        flash.baked = false;
                        // Has to be inactive before the effect starts, or the burst and the whoosh
                        // would play at the beginning of the clap.
                        wave.SetActive(false);
                        // As long as the clap takes to land its blow.
                        auto& later = root.Add<ShowAfter>();
                        later.seconds = 1.5f;
                        later.part = wave;
                    }};
}

MeshPtr BulletMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // The streak is 0.3 long and centred at -0.18, so it runs from -0.33 to -0.03 and trails
        // behind a slug flying along +Z.
        b.Glow(0xFFE27A).Sphere({0, 0, 0}, 0.07f, 6).Glow(0xFFB627, 0.5f).Box({0, 0, -0.18f}, {0.05f, 0.05f, 0.3f});
    });
    return mesh;
}

/// The pistol's shot: a bright slug with a short streak behind it, which looks ahead for a guard each step.
Template Bullet() {
    return Template{"Bullet", [](Object& root) {
                        ShowMesh(root, BulletMesh());
                        auto& bullet = root.Add<BulletScript>();
                        // Longer than the way flown in one step: at the pistol's speed of 30, a
                        // step of 1/50 second covers 0.6. A shorter ray could let the bullet jump
                        // past a thin target. Raise it along with the speed.
                        bullet.rayLength = 0.8f;
                        bullet.hitParticles = Effects().axeDeath;
                    }};
}

/// Lays the jump's reach out on the floor while a jump is under way, so that the player sees who the landing takes.
class ReachRing : public Component {
public:
    Ref<Object> ring;

    // Follows the manager's jump flag each frame, so nobody has to switch the ring off after a
    // jump; without a manager it stays hidden. The component must sit on the character, not on the
    // ring, because an inactive ring would get no updates to show itself again.
    void OnLateUpdate() override {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        if (ring) ring->SetActive(manager && manager->isJumpPowerUp);
    }
};

/// The reach of the jump's landing around the character, as a glowing ring on the floor; hidden until a jump.
void AddJumpReach(Object& root, Hulk_rewarded_video& jump) {
    // Raised slightly above the floor so that the ring doesn't flicker against it.
    Object& reach = root.AddChild("JumpReach", {0, 0.03f, 0});
    auto& marked = reach.Add<JumpAttack>();
    // The radius set on JumpAttack is the one source: it is copied to the jump and used for the
    // drawn ring, so what the player sees and what the jump uses can't drift apart.
    jump.radius = float(marked.radius);
    // A local copy, because the mesh builder may run after this function has returned and must not
    // hold a reference to the jump.
    const float radius = jump.radius;
    const MeshPtr ring = MeshBuilder::Deferred([radius](MeshBuilder& b) {
        b.Glow(0xFFD9A0, 0.7f).Torus({0, 0, 0}, radius, 0.06f, 48, 4);
        // A fainter, broader band just inside the edge: its tube reaches from radius - 0.41 to
        // radius - 0.09, while the bright edge begins at radius - 0.06.
        b.Glow(0xFFB627, 0.25f).Torus({0, 0, 0}, radius - 0.25f, 0.16f, 48, 4);
    });
    ShowMesh(reach, ring);
    reach.SetActive(false);
    root.Add<ReachRing>().ring = reach;
}

/// A pistol in the torch hand and the launcher that fires it, for the levels whose guards carry guns.
void AddGun(Object& root, const people::Person& person, bool armed) {
    Object& pistol = people::AddHeldProp(*person.leftHand, people::HeldProp::Pistol);
    // Only the visible pistol depends on `armed`. The launcher and its handler are added either
    // way, so an unarmed prisoner has them too.
    pistol.SetActive(armed);
    // Fixed to the body rather than to the pistol, so the shots start from a steady point while
    // the animated hand swings.
    Object& muzzle = root.AddChild("Muzzle", {-0.25f, 1.3f, 0.7f});
    auto& launcher = muzzle.Add<WeaponLauncher>();
    launcher.shooter = root;
    // A reload of 0.4 seconds allows at most 2.5 shots a second. No impact effect is given here,
    // since the bullet carries its own hit particles.
    launcher.weapons.push_back({.name = "Pistol",
                                .projectile = Bullet(),
                                .speed = 30,
                                .reloadTime = 0.4f,
                                .radius = 0.12f,
                                .range = 25,
                                .fireSound = ClipOf(Sound::Gunshot)});
    auto& gun = root.Add<GunHanddle>();
    gun.weapon = launcher;
    gun.prisoner = root;
    gun.gun = pistol;
}

} // namespace

// Alpha is apart from the colour so that particles can fade out within their own hue, by ending on
// a tint with alpha 0.
Color Tint(std::uint32_t rgb, float alpha) { return Color::Hex(rgb, alpha); }

const PowerEffects& Effects() {
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    // The entries are matched to the fields by position: a new or moved field needs the same
    // change here.
    static const PowerEffects effects{
        OneShot("JumpLanding",
                {.rate = 0,
                 .burst = 60,
                 .duration = 0.1f,
                 .loop = false,
                 .lifetime = 0.9f,
                 .speed = 6,
                 .spread = 90,
                 .radius = 0.6f,
                 .gravity = 4,
                 .drag = 3,
                 .startSize = 0.5f,
                 .endSize = 1.2f,
                 .startColor = Tint(0xD8C9A8, 0.8f),
                 .endColor = Tint(0x8A7E6A, 0),
                 .blend = Blend::Transparent},
                Sound::Slam, 9, Tint(0xFFD9A0)),
        ClapWave(),
        Template{"Fireball",
                 [](Object& root) {
                     ShowMesh(root, FireballMesh());
                     Burst(root, {.rate = 60,
                                  .lifetime = 0.35f,
                                  .speed = 0.4f,
                                  .spread = 180,
                                  .startSize = 0.3f,
                                  .endSize = 0.05f,
                                  .startColor = Tint(0xFF9A3A),
                                  .endColor = Tint(0xFF3A1A, 0)});
                     auto& lamp = root.Add<Light>();
                     lamp.color = Tint(0xFF9A4A);
                     lamp.range = 6;
                     lamp.intensity = 1.5f;
                     lamp.baked = false; // It flies.
                 }},
        OneShot("FireballImpact",
                {.rate = 0,
                 .burst = 50,
                 .duration = 0.1f,
                 .loop = false,
                 .lifetime = 0.6f,
                 .speed = 5,
                 .spread = 180,
                 .gravity = -1,
                 .drag = 2,
                 .startSize = 0.4f,
                 .endSize = 0.9f,
                 .startColor = Tint(0xFFB04A),
                 .endColor = Tint(0xFF3A1A, 0)},
                Sound::Explosion, 8, Tint(0xFF8A3A)),
        OneShot("AxeDeath",
                {.rate = 0,
                 .burst = 30,
                 .duration = 0.1f,
                 .loop = false,
                 .lifetime = 0.5f,
                 .speed = 3,
                 .spread = 120,
                 .gravity = 6,
                 .startSize = 0.12f,
                 .endSize = 0.04f,
                 .startColor = Tint(0xFFE0A0)},
                Sound::Chop),
    };
    return effects;
}

Object& BuildPrisoner(Object& parent, int number, bool armed) {
    // `number` counts from 0 but the name counts from 1: number 0 becomes "Prisoner1". Code that
    // looks the figure up by name has to add the one.
    Object& root = parent.AddChild("Prisoner" + std::to_string(number + 1));
    // Switched off before the first component goes on, so that none of them starts while its links
    // are still unset. The caller activates the finished prisoner.
    root.SetActive(false);
    root.tag = "Player";
    const people::Person person = people::BuildPerson(root, people::JailedThief(number));
    root.Add<CharacterController>();
    root.Add<ThirdPersonCharacter>().run = false;
    root.Add<ThirdPersonUserControl>();
    root.Add<AudioSource>();

    // The reach of a punch and of a kick: in front of the chest and the knees, each flashing its own colour.
    const auto reach = [&root](std::string name, Vec3 at, float radius, std::uint32_t flash) -> Object& {
        Object& part = root.AddChild(std::move(name), at);
        part.Add<SphereCollider>(radius).isTrigger = true;
        Carried(part);
        // Does not play on its own when the figure is activated; the flash waits until something
        // plays the emitter.
        Burst(part, {.rate = 0,
                     .burst = 14,
                     .loop = false,
                     .playOnEnable = false,
                     .lifetime = 0.3f,
                     .speed = 3,
                     .spread = 70,
                     .startSize = 0.1f,
                     .endSize = 0.02f,
                     .startColor = Tint(flash)});
        return part;
    };
    // The trigger, the flash and the controller end up on the same object, which is why the helper
    // returns the part. The fist reaches 0.75 + 0.6 = 1.35 ahead of the body, the foot 0.85 + 0.65
    // = 1.5.
    reach("Fist", {0, 1.15f, 0.75f}, 0.6f, 0xFFE27A).Add<PunchController>();
    reach("Foot", {0, 0.6f, 0.85f}, 0.65f, 0x9AE0FF).Add<KickController>();

    Object& axe = people::AddHeldProp(*person.rightHand, people::HeldProp::Axe);
    // The trigger sits up the handle, around the head of the axe, and is generous so that a swing
    // needs no exact aim.
    auto& blade = axe.Add<SphereCollider>(0.75f, Vec3{0, 0.55f, 0});
    blade.isTrigger = true;
    axe.Add<AxeAttack>().DeathEffect = Effects().axeDeath;
    Carried(axe);
    Object& trail = axe.AddChild("Trail", {0, 0.6f, 0});
    Burst(trail, {.rate = 90,
                  .lifetime = 0.25f,
                  .speed = 0.1f,
                  .spread = 180,
                  .startSize = 0.22f,
                  .endSize = 0.02f,
                  .startColor = Tint(0xC8E4FF, 0.8f)});
    // Lives on the prisoner and not on the axe, because the axe starts inactive and could not run
    // the code that brings it out.
    auto& enabler = root.Add<AxeEnabler>();
    enabler._axe = blade;
    enabler._TrailFx = trail;
    axe.SetActive(false);

    auto& jump = root.Add<Hulk_rewarded_video>();
    jump.jumpEffectOn = Effects().jumpLanding;
    root.Add<Shockwave>().ShockwaveParticle = Effects().shockwave;
    // Comes after the jump component exists, since it writes the reach into it.
    AddJumpReach(root, jump);

    Object& launcherObject = root.AddChild("Launcher", {0, 1.3f, 0.7f});
    auto& launcher = launcherObject.Add<WeaponLauncher>();
    launcher.shooter = root;
    // Unlike the pistol's bullet, the fireball gets its hit effect through the launcher's `impact`
    // entry.
    launcher.weapons.push_back({.name = "Fireball",
                                .projectile = Effects().fireball,
                                .speed = 18,
                                .reloadTime = 0.5f,
                                .radius = 0.35f,
                                .range = 30,
                                .fireSound = ClipOf(Sound::Fireball),
                                .impact = Effects().fireballImpact});
    root.Add<Additional_monster_powers>().weapon = launcher;
    AddGun(root, person, armed);
    root.Add<CheckPointsManager>();
    root.Add<AnimationEvents>();
    BuildDanceCamera(root);
    // Comes last because it reaches only the children present now: a part added later would keep
    // its own layer and has to be given this one by hand.
    root.SetLayerRecursively(layers::kPlayer);
    return root;
}

Object& BuildDanceCamera(Object& prisoner) {
    // Placed in the prisoner's own space, 3.2 in front and a little to the side, so it moves and
    // turns with the figure.
    Object& eye = prisoner.AddChild("DanceCamera", {1.1f, 1.7f, 3.2f});
    eye.tag = Camera::kMainTag;
    // LookAt is given a world position, so the chest point is converted first. Once aimed, the
    // camera stays on the prisoner, because both turn together.
    eye.LookAt(prisoner.ToWorld({0, 1.1f, 0}));
    eye.Add<Camera>().depth = 2;
    // It carries the main camera's tag, so it must stay inactive until the dance or there would be
    // two active cameras with that tag.
    eye.SetActive(false);
    return eye;
}

// The cast holds one figure for each wardrobe character, and the choice between them is left to
// SelectCutSceneCharacter. These are only actors: they get no controller, collider or powers.
Object& BuildCutScenePrisoner(Object& parent, Vec3 at, float yaw) {
    Object& cast = parent.AddChild("Prisoner", at);
    cast.SetLocalEuler({0, yaw, 0});
    auto& choice = cast.Add<SelectCutSceneCharacter>();
    for (int number = 0; number < Wardrobe::kCharacterCount; ++number) {
        Object& figure = cast.AddChild("Prisoner" + std::to_string(number + 1));
        people::BuildPerson(figure, people::JailedThief(number)).Always("Talk");
        // Pushed in character order, so that index n holds the figure of character n; the
        // chooser's list must keep that order.
        choice.character.emplace_back(figure);
    }
    return cast;
}

Object& BuildGuard(Object& parent, Vec3 at, int variant, bool boss) {
    Object& root = parent.AddChild(boss ? "Boss" : "Guard" + std::to_string(variant + 1), at);
    // Inactive while being built, as with the prisoner, so that the AI doesn't start before its
    // health, rewards and guns are set.
    root.SetActive(false);
    root.tag = "Enemy";
    const people::PersonLook look = boss ? people::Boss(variant) : people::PrisonGuard(variant);
    const people::Person person = people::BuildPerson(root, look);
    // Scales with the figure and keeps its foot on the floor, as the centre is half the height. At
    // size 1 it is 1.8 tall around 0.9; at size 1.2 it is 2.16 tall around 1.08.
    root.Add<CapsuleCollider>(0.4f * look.size, 1.8f * look.size, Vec3{0, 0.9f * look.size, 0});
    auto& agent = root.Add<NavMeshAgent>();
    // The boss walks more slowly than a guard but has the longer chasing distance, 11 against 9.
    agent.speed = boss ? 2.2f : 2.8f;
    agent.stoppingDistance = 1.1f;
    auto& ai = root.Add<EnemyAI>();
    ai.ChasingDistance = boss ? 11 : 9;
    // Must stay above the agent's stopping distance of 1.1; otherwise a guard could halt before it
    // is close enough to strike.
    ai.AttackDistance = 2;
    ai.Health = 30;
    ai.isBoss = boss;
    ai.Factor = 5;
    ai.DestroyedMaterial = MakeMaterial({.color = Tint(0x9FD8FF), .emission = Tint(0x1A3A5A)});
    ai.HealthReward = Pickup(true);
    ai.CashReward = Pickup(false);
    Object& crystal = root.AddChild("IceCrystal", {0, 1, 0});
    Burst(crystal, {.rate = 50,
                    .lifetime = 0.7f,
                    .speed = 1.2f,
                    .spread = 180,
                    .radius = 0.4f,
                    .startSize = 0.2f,
                    .endSize = 0.05f,
                    .startColor = Tint(0xBDEBFF)});
    // Hidden from the start, as its emitter streams without end while active.
    crystal.SetActive(false);
    ai.IceCrystal = crystal;
    people::AddHeldProp(*person.rightHand, boss ? people::HeldProp::Pistol : people::HeldProp::Baton);
    if (boss) {
        root.Add<EnemyHealth>().health = 3;
        // The shots leave from this object on the body, which is also its own muzzle; the pistol
        // in the boss's hand is just a prop.
        Object& weapon = root.AddChild("Gun", {0.3f, 1.4f, 0.9f});
        auto& gun = weapon.Add<CannonBehavior>();
        gun.m_muzzle = weapon;
        gun.m_shotPrefab = HomingShot();
        ai.Guns.emplace_back(gun);
        // The same object is both the gun and the FlameThrower entry, so switching one on or off
        // switches the other as well.
        ai.FlameThrower = weapon;
    }
    root.SetLayerRecursively(layers::kCharacter);
    return root;
}

Object& BuildMarker(Object& parent, Vec3 at) {
    static const MeshPtr beacon = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0xFFB627, 0.6f).Torus({0, 0.03f, 0}, 0.7f, 0.04f, 20, 4);
        // Affects only what is drawn after it: the ring above stays flat on the floor, while the
        // two discs stand upright at height 1.1. The inner disc is 0.1 thick against 0.08, so it
        // stands out by 0.01 on both faces.
        const auto standing = b.At({0, 1.1f, 0}, {90, 0, 0});
        b.Glow(0xFFC83A)
            .Cylinder({0, -0.04f, 0}, 0.28f, 0.08f, 16)
            .Glow(0xFFF0B0)
            .Cylinder({0, -0.05f, 0}, 0.18f, 0.1f, 12);
    });
    Object& marker = parent.AddChild("Marker", at);
    marker.tag = kMarkerTag;
    ShowMesh(marker, beacon);
    marker.Add<SphereCollider>(0.9f, Vec3{0, 0.9f, 0}).isTrigger = true;
    // Leaves `baked` at its default, unlike the lights that fly or flash, because a marker stays
    // where it is put.
    auto& glow = marker.AddChild("Glow", {0, 1.2f, 0}).Add<Light>();
    glow.color = Tint(0xFFC060);
    glow.range = 4;
    return marker;
}

Object& BuildSpotRing(Object& parent, std::string name, Vec3 at, Color color, float radius) {
    Object& spot = parent.AddChild(std::move(name), at);
    // Not static, since colour and radius differ between calls: a shared mesh would give every
    // spot the look of the first. Both are captured by value for the deferred build.
    const MeshPtr ring = MeshBuilder::Deferred([color, radius](MeshBuilder& b) {
        b.Glow(color, 0.8f).Torus({0, 0.04f, 0}, radius, 0.06f, 24, 4);
        b.Glow(color, 0.35f).Torus({0, 0.04f, 0}, radius * 0.6f, 0.03f, 20, 4);
    });
    ShowMesh(spot, ring);
    // Centred at waist height, where a walking body meets it, not on the floor. A radius of 1.2
    // covers heights from -0.3 to 2.1.
    spot.Add<SphereCollider>(radius, Vec3{0, 0.9f, 0}).isTrigger = true;
    Burst(spot, {.rate = 8,
                 .lifetime = 1.6f,
                 .speed = 0.8f,
                 .spread = 5,
                 .radius = radius * 0.8f,
                 .startSize = 0.12f,
                 .endSize = 0.02f,
                 .startColor = color});
    return spot;
}

Object& BuildLaser(Object& parent, Vec3 at, float width, float damage) {
    Object& laser = parent.AddChild("Laser", at);
    const MeshPtr beams = MeshBuilder::Deferred([width](MeshBuilder& b) {
        // One post is described and mirrored to the other side. At a width of 3 it spans 1.32 to
        // 1.48, and the beams, 2.8 long, end at 1.4 inside both posts.
        b.Paint(0x30343E).Mirrored([&] { b.Block({width / 2 - 0.1f, 0, 0}, {0.16f, 1.6f, 0.16f}, 0.02f); });
        for (const float y : {0.35f, 0.8f, 1.25f}) b.Glow(0xFF3040).Box({0, y, 0}, {width - 0.2f, 0.035f, 0.035f});
    });
    ShowMesh(laser, beams);
    // One box covers heights 0.1 to 1.5, so it takes in all three beams at 0.35, 0.8 and 1.25 and
    // leaves no gap between them to slip through.
    laser.Add<BoxCollider>(Vec3{width, 1.4f, 0.3f}, Vec3{0, 0.8f, 0}).isTrigger = true;
    laser.Add<LaserDamagePrison>().damagee = damage;
    auto& hum = laser.Add<AudioSource>();
    hum.clip = ClipOf(Sound::LaserHum);
    hum.loop = true;
    // The hum, trigger and glow all hang on this object, so deactivating it silences and disarms
    // the laser in one go.
    hum.playOnEnable = true;
    auto& glow = laser.AddChild("Glow", {0, 0.8f, 0}).Add<Light>();
    glow.color = Tint(0xFF3040);
    glow.range = 3.5f;
    return laser;
}

Object& BuildBlownWall(Object& parent, Vec3 at, Vec3 size) {
    Object& wall = parent.AddChild("BlownWall", at);
    const MeshPtr mesh = MeshBuilder::Deferred([size](MeshBuilder& b) {
        b.Paint(0xA8ACB4, Finish::Brick).Block({0, 0, 0}, size, 0.03f);
        // The strip is 0.02 deep and centred 0.01 outside the -Z face, so it lies flush on the
        // wall. It marks that side alone, so the wall's facing matters.
        b.Paint(0x5A5E68).Block({0, size.y * 0.45f, -size.z / 2 - 0.01f}, {size.x * 0.6f, 0.08f, 0.02f});
    });
    ShowMesh(wall, mesh);
    // The block is built up from its base, so the collider's centre is lifted by half the height
    // to match it.
    wall.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    auto& body = wall.Add<RigidBody>();
    // Holds the wall in place like a solid one. The mass of 200 counts only once the body is made
    // dynamic.
    body.isKinematic = true;
    body.mass = 200;
    // At 70% of the height, above the wall's middle: a force applied there tips the top over as
    // well as pushing the wall away. For a wall 3 high that is 2.1.
    Object& push = wall.AddChild("ForcePosition", {0, size.y * 0.7f, 0});
    auto& blown = wall.Add<ExplodeWall>();
    blown.ForcePosition = push;
    return wall;
}

Object& BuildKeyModel(Object& parent) {
    static const MeshPtr key = MeshBuilder::Deferred([](MeshBuilder& b) {
        // The key is modelled lying along X, which keeps the numbers simple, and this turns it
        // upright around height 1.
        const auto upright = b.At({0, 1, 0}, {0, 0, 90});
        b.Glow(0xFFD24A).Torus({-0.2f, 0, 0}, 0.12f, 0.035f, 14, 6).Box({0.08f, 0, 0}, {0.36f, 0.05f, 0.05f});
        b.Box({0.2f, -0.06f, 0}, {0.04f, 0.1f, 0.05f}).Box({0.12f, -0.05f, 0}, {0.04f, 0.08f, 0.05f});
    });
    // Only the look: the model has no collider or behaviour, so whoever places the key adds what
    // makes it collectable.
    Object& model = parent.AddChild("Key");
    ShowMesh(model, key);
    return model;
}

Object& BuildBombModel(Object& parent) {
    static const MeshPtr bomb = MeshBuilder::Deferred([](MeshBuilder& b) {
        // The parts are stacked to touch: the body's top at 0.58 overlaps the cap, which runs from
        // 0.55 to 0.63, and the glowing tip starts at 0.68 - 0.05 = 0.63.
        b.Paint(0x2A2E38).Sphere({0, 0.3f, 0}, 0.28f, 10).Paint(0x8A8E98).Cylinder({0, 0.55f, 0}, 0.08f, 0.08f);
        b.Glow(0xFF6A2A).Sphere({0, 0.68f, 0}, 0.05f);
    });
    Object& model = parent.AddChild("Bomb");
    ShowMesh(model, bomb);
    return model;
}

} // namespace magpie::prison
