/*
 * Builds the practice range out of the points that a plan lists: one root object, under it a child
 * for each point, and on that child the mesh, collider, tag and behaviour it needs. The meshes are
 * static locals, so all the targets share one mesh and all the tanks another, while each barrel
 * and tank gets its own blast template. Once the range stands, the components on the targets,
 * barrels and tanks take over, working with the explosion and flame handed to them here.
 */
#include "content/openworld/ShootingRange.h"

#include "content/art/MeshBuilder.h"
#include "content/sound/Sounds.h"
#include "content/world/Place.h"
#include "content/world/Props.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Json.h"
#include "heist/scenery/SceneAids.h"
#include "kits/shooter/Targets.h"

namespace magpie::content {
namespace {

/// The targets and the tanks face the firing line, to the south.
constexpr float kFacingSouth = 180;
constexpr Color kFlame = Color::Hex(0xFFA03A);

// The first call makes the mesh and later calls return the same pointer, so a change to it shows
// on every target. The rings look along +Z, and BuildTarget turns the whole object to face the
// shooter.
MeshPtr TargetMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x6B5134).Block({0, 0, -0.06f}, {0.09f, 1.25f, 0.06f});
        b.Paint(0x4A3A28).Block({0, 0, -0.06f}, {0.5f, 0.06f, 0.36f}, 0.01f);
        // Rings face the shooter along +Z, each a little proud of the one behind.
        const auto face = b.At({0, 1.25f, 0}, {90, 0, 0});
        // The four discs start from the same plane and differ in height: 0.03, 0.038, 0.046 and
        // 0.054. With equal heights their front faces would coincide and flicker.
        float proud = 0.03f;
        for (const auto [radius, rgb] :
             {std::pair{0.42f, 0xF2EEE4u}, {0.33f, 0xD8343Au}, {0.23f, 0xF2EEE4u}, {0.12f, 0xD8343Au}}) {
            b.Paint(rgb).Cylinder({}, radius, proud, 16);
            proud += 0.008f;
        }
    });
    return mesh;
}

MeshPtr GasTankMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xC9D2DA).Smooth().Lathe({},
                                         {{0.2f, 0}, {0.24f, 0.05f}, {0.24f, 1.05f}, {0.16f, 1.22f}, {0.05f, 1.28f}});
        // Smoothing goes off again for the valve and the band, whose edges should stay hard. The
        // valve starts at 1.26, a little under the body's top at 1.28, so that no gap shows.
        b.Smooth(false).Paint(0x40464F).Cylinder({0, 1.26f, 0}, 0.05f, 0.12f, 8);
        b.Paint(0xD8343A).Cylinder({0, 0.7f, 0}, 0.245f, 0.22f, 12);
        // The band below the letters runs from 0.7 to 0.92, so 0.81 is its middle, and 0.25 stands
        // just outside its radius of 0.245.
        b.Paint(0xF2F4FA).Lettering({0, 0.81f, 0.25f}, "GAS", 0.14f);
    });
    return mesh;
}

/// Black and yellow round the middle of a barrel: the look of danger that a player knows.
MeshPtr HazardBandMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0xF5C518).Cylinder({0, 0.4f, 0}, 0.34f, 0.16f, 12);
        // Six plates, 60 degrees apart, leave yellow between them. Their outer face lies at 0.343,
        // just proud of the band's 0.34.
        b.Paint(0x1E1E22).Around(6, [&] { b.Box({0, 0.48f, 0.338f}, {0.1f, 0.16f, 0.01f}); });
    });
    return mesh;
}

/// Fire and smoke thrown every way, a flash that lights the lot for a moment, and a bang heard across the city.
Template Blast() {
    return {"Blast", [](Object& root) {
                // With a rate of 0 and no loop, the burst is the whole emission. The negative
                // gravity makes the fire rise, and the drag stops it from flying far.
                root.AddChild("Fire", kUp * 0.6f)
                    .Add<ParticleEmitter>(ParticleSettings{.rate = 0,
                                                           .burst = 70,
                                                           .duration = 0.1f,
                                                           .loop = false,
                                                           .lifetime = 0.7f,
                                                           .speed = 6,
                                                           .spread = 180,
                                                           .gravity = -2,
                                                           .drag = 3,
                                                           .startSize = 0.7f,
                                                           .endSize = 1.4f,
                                                           .startColor = Color::Hex(0xFFC060),
                                                           .endColor = Color::Hex(0xFF3A10, 0)});
                root.AddChild("Smoke", kUp * 0.8f)
                    .Add<ParticleEmitter>(ParticleSettings{.rate = 0,
                                                           .burst = 30,
                                                           .duration = 0.1f,
                                                           .loop = false,
                                                           .lifetime = 2.2f,
                                                           .speed = 2.5f,
                                                           .spread = 70,
                                                           .gravity = -1.2f,
                                                           .drag = 1,
                                                           .startSize = 0.9f,
                                                           .endSize = 2.4f,
                                                           .startColor = Color::Hex(0x4A4A50, 0.8f),
                                                           .endColor = Color::Hex(0x2A2A30, 0),
                                                           .blend = Blend::Transparent});
                // The sound starts as the blast appears, so nobody has to play it. It sits on the
                // root and ends with it at the latest.
                auto& bang = root.Add<AudioSource>();
                bang.clip = ClipOf(Sound::Explosion);
                bang.playOnEnable = true;
                bang.positional = true;
                Object& flash = root.AddChild("Flash", kUp);
                auto& light = flash.Add<Light>(kFlame, 16, 2.5f);
                // A moment's glow: baking it would light the lot afresh twice.
                light.baked = false;
                flash.Add<SelfDestroy>().m_time = 0.35f;
                // The root must outlive its slowest part: smoke thrown in the first 0.1 seconds
                // lives for 2.2, so the last is gone at about 2.3. Raise this time along with the
                // smoke's lifetime, or the smoke vanishes in mid-air.
                root.Add<SelfDestroy>().m_time = 2.5f;
            }};
}

void BuildTarget(Object& range, Vec3 at) {
    Object& target = range.AddChild("Target", at);
    target.SetEulerAngles({0, kFacingSouth, 0});
    // The tag by which a bullet knows a target.
    target.tag = "Target";
    ShowMesh(target, TargetMesh()).contactShadow = Vec2{0.3f};
    // The box stands on the ground and reaches 1.7, just over the top ring at 1.25 + 0.42 = 1.67.
    // Its front, at 0.06, covers the foremost ring at 0.054.
    target.Add<BoxCollider>(Vec3{0.86f, 1.7f, 0.12f}, Vec3{0, 0.85f, 0});
    target.Add<ShootingTarget>();
}

void BuildBarrel(Object& range, Vec3 at, float yaw) {
    Object& barrel = world::AddProp(range, world::PropNamed("barrel", {.color = Color::Hex(0xB8322E)}), at, yaw,
                                    world::Mobility::Movable);
    barrel.name = "ExplosiveBarrel";
    barrel.tag = "ExplosiveBarrel";
    // The band is a child of the barrel, so it moves and turns with it when a blast throws the
    // barrel.
    ShowMesh(barrel.AddChild("Hazard"), HazardBandMesh());
    barrel.Add<ExplosiveBarrel>().explosion = Blast();
}

/// The flame that shoots from the valve of a tank that was hit, with its roar and its flicker.
Object& ValveFlame(Object& tank) {
    // The height lies within the valve, which spans 1.26 to 1.38, so the flame seems to come out
    // of it.
    Object& flame = tank.AddChild("Flame", {0, 1.34f, 0});
    flame.Add<ParticleEmitter>(ParticleSettings{.rate = 45,
                                                .lifetime = 0.7f,
                                                .speed = 2.8f,
                                                .spread = 14,
                                                .gravity = -1.5f,
                                                .startSize = 0.6f,
                                                .endSize = 0.15f,
                                                .startColor = Color::Hex(0xFF8A2A, 0.8f),
                                                .endColor = Color::Hex(0xD8301A, 0)});
    auto& roar = flame.Add<AudioSource>();
    roar.clip = ClipOf(Sound::Fire);
    roar.loop = true;
    roar.playOnEnable = true;
    roar.positional = true;
    flame.AddChild("Glow", kUp * 0.4f).Add<Light>(kFlame, 7, 1.4f).baked = false;
    // The flame is handed over switched off. Its roar plays on enable, so switching the object on
    // starts fire, light and sound together.
    flame.SetActive(false);
    return flame;
}

void BuildGasTank(Object& range, Vec3 at) {
    Object& tank = range.AddChild("GasTank", at);
    tank.SetEulerAngles({0, kFacingSouth, 0});
    tank.tag = "GasTank";
    ShowMesh(tank, GasTankMesh()).contactShadow = Vec2{0.3f};
    // The capsule is centred at half its height, so it runs from the ground to 1.34, and its
    // radius just covers the painted band.
    tank.Add<CapsuleCollider>(0.25f, 1.34f, Vec3{0, 0.67f, 0});
    auto& gas = tank.Add<GasTank>();
    gas.explosion = Blast();
    gas.flame = ValveFlame(tank);
}

/// A loose crate, for a blast to throw.
void BuildCrate(Object& range, Vec3 at, float yaw) {
    Object& crate = world::AddProp(range, world::PropNamed("small_crate"), at, yaw, world::Mobility::Movable);
    crate.Add<RigidBody>().mass = 6;
}

} // namespace

// An empty list in the plan adds nothing. The root is given no position, and the place's points go
// to the children as they are.
void BuildShootingRange(const world::Place& place, const Json& plan) {
    Object& range = Object::Create("ShootingRange");
    for (const Vec3 at : place.Points(plan["targets"])) BuildTarget(range, at);
    float yaw = 0;
    // The step is added before use, so the first barrel stands at 70 degrees, the second at 140.
    // The turn keeps neighbours from looking alike.
    for (const Vec3 at : place.Points(plan["barrels"])) BuildBarrel(range, at, yaw += 70);
    for (const Vec3 at : place.Points(plan["tanks"])) BuildGasTank(range, at);
    // The angle carries on from the barrels: after three of them it is 210, and the first crate
    // stands at 245.
    for (const Vec3 at : place.Points(plan["crates"])) BuildCrate(range, at, yaw += 35);
    // Where a player stands to shoot; the targets are in front.
    range.AddChild("FiringLine", place.Point(plan["firingLine"]));
}

} // namespace magpie::content
