/*
 * Builds a dog from one jointed mesh, a set of computed animation clips and a state graph. Pose
 * functions turn a phase from 0 to 1 into a DogPose, DogClip samples them into curves for named
 * joints, and DogGraph connects the clips. BuildDog creates the joint objects and shares one mesh
 * and one graph among all dogs, so just the palette differs. The joint objects must be created in
 * the order of DogJoint, and their names must match those that the clips use.
 */
#include "content/art/people/Gait.h"
#include "content/art/people/Person.h"
#include "content/art/people/Pose.h"
#include "content/art/people/Swatch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace magpie::people {
namespace {

using enum Swatch;

/// Each leg is two joints from `Legs` on, in the order front right, front left, hind right, hind left.
enum DogJoint { Body, Skull, Jaw, DogEyes, Tail, Legs };
constexpr int kLegCount = 4;
constexpr Vec3 kBodyPlace{0, 0.5f, 0};
// Sets both the drawn length of a bone and the distance from an upper leg to its lower joint. The
// height of the body depends on it: 0.5 - 0.025 - 2 * 0.22 = 0.035, which puts the paws on the
// ground. Changing one means changing the other.
constexpr float kLegBone = 0.22f;

// The clips and the joint objects both take their names from here, which keeps them matched: leg 2
// gives "Leg2" and "Paw2".
std::string LegName(int leg, bool lower) { return (lower ? "Paw" : "Leg") + std::to_string(leg); }

// A dog's palette: its coat is Skin, its saddle Hair, its bib and socks Trim, its collar Gear.
void DrawDog(MeshBuilder& b) {
    // Positions are relative to the joint a shape belongs to, not to the dog, so the head is drawn
    // around its own origin.
    Use(b, Skin).Joint(Body).Capsule({0, 0.02f, -0.24f}, {0, 0, 0.17f}, 0.125f, 8, 0.165f);
    b.Rod({0, 0.02f, 0.2f}, {0, 0.24f, 0.35f}, 0.125f, 8, 0.095f);
    Use(b, Swatch::Hair).Capsule({0, 0.055f, -0.22f}, {0, 0.045f, 0.08f}, 0.115f, 8, 0.145f);
    Use(b, Trim).Sphere({0, -0.02f, 0.26f}, {0.1f, 0.13f, 0.09f}, 6);
    Use(b, Gear).Rod({0, 0.125f, 0.272f}, {0, 0.165f, 0.3f}, 0.123f, 8, 0.118f);
    Use(b, Gold).Sphere({0, 0.06f, 0.385f}, 0.028f, 4);

    Use(b, Skin).Joint(Skull).Sphere({0, 0.06f, 0.03f}, {0.135f, 0.125f, 0.135f}, 8);
    Use(b, Swatch::Hair).Capsule({0, 0.025f, 0.12f}, {0, 0.02f, 0.24f}, 0.066f, 6, 0.05f);
    Use(b, Dark).Sphere({0, 0.048f, 0.28f}, {0.034f, 0.026f, 0.026f}, 5);
    b.Mirrored([&] {
        Use(b, Swatch::Hair).Rod({0.075f, 0.13f, 0}, {0.125f, 0.31f, -0.01f}, 0.062f, 4, 0.004f);
        Use(b, Blush).Rod({0.08f, 0.15f, 0.028f}, {0.118f, 0.275f, 0.004f}, 0.034f, 4, 0.003f);
        Use(b, White).Rod({0.034f, -0.015f, 0.23f}, {0.034f, -0.052f, 0.23f}, 0.011f, 3, 0.001f);
        Use(b, White).Joint(DogEyes).Sphere({0.062f, 0, 0.122f}, 0.036f, 6);
        Use(b, Dark).Sphere({0.064f, 0, 0.145f}, 0.021f, 5);
    });
    Use(b, Trim).Joint(Jaw).Capsule({0, -0.01f, 0.02f}, {0, -0.012f, 0.14f}, 0.046f, 5, 0.032f);
    Use(b, Blush).Box({0, 0.022f, 0.11f}, {0.04f, 0.014f, 0.11f});
    Use(b, Swatch::Hair).Joint(Tail).Capsule({}, {0, 0.1f, -0.13f}, 0.03f, 5, 0.046f);
    Use(b, Trim).Rod({0, 0.11f, -0.135f}, {0, 0.27f, -0.16f}, 0.043f, 5, 0.006f);

    for (int leg = 0; leg < kLegCount; ++leg) {
        // Legs is 5, so leg 2 has its upper bone at joint 9 and its lower one at 10. Hind thighs
        // are thicker than front ones.
        Use(b, Skin).Joint(Legs + 2 * leg).Capsule({}, {0, -kLegBone, 0}, leg < 2 ? 0.066f : 0.088f, 6, 0.044f);
        b.Joint(Legs + 2 * leg + 1).Rod({}, {0, -kLegBone, 0}, 0.043f, 6, 0.036f);
        Use(b, Trim).Sphere({0, -kLegBone, 0.02f}, {0.052f, 0.04f, 0.07f}, 6);
    }
}

/// Angles are degrees; a positive one swings a leg backwards.
struct DogPose {
    // Added to kBodyPlace, so zero means standing height.
    Vec3 shift;
    Vec3 body;
    Vec3 head;
    float jaw = 4;
    // Height of the eyes as a scale: 1 is open and 0.1 nearly shut.
    float eyes = 1;
    Vec3 tail;
    std::array<Vec2, kLegCount> legs{Vec2{0, 0}, {0, 0}, {-14, 24}, {-14, 24}}; ///< Upper and lower bone.
};

// Samples the pose at 33 evenly spaced phases for each curve. `poseAt` runs anew for every curve,
// so it must depend on nothing but the phase, or the joints would drift apart.
ClipPtr DogClip(std::string name, Wrap wrap, float length, const std::function<DogPose(float)>& poseAt) {
    AnimationClip clip(std::move(name), wrap);
    const auto curve = [&](auto read) {
        constexpr int kSteps = 32;
        std::vector<Curve<Vec3>::Key> keys;
        // Both ends are included. A looping pose must therefore be equal at 0 and 1, which is why
        // the looping poses multiply the phase by whole numbers.
        for (int step = 0; step <= kSteps; ++step)
            keys.push_back({length * float(step) / kSteps, read(poseAt(float(step) / kSteps))});
        return Curve<Vec3>(std::move(keys), Interpolation::Linear);
    };
    clip.Position("Body", curve([](const DogPose& p) { return kBodyPlace + p.shift; }));
    clip.Rotation("Body", curve(std::mem_fn(&DogPose::body))).Rotation("Head", curve(std::mem_fn(&DogPose::head)));
    clip.Rotation("Tail", curve(std::mem_fn(&DogPose::tail)));
    clip.Rotation("Jaw", curve([](const DogPose& p) { return kRight * p.jaw; }));
    clip.Scale("Eyes", curve([](const DogPose& p) { return Vec3{1, p.eyes, 1}; }));
    for (int leg = 0; leg < kLegCount; ++leg)
        for (const int bone : {0, 1})
            clip.Rotation(LegName(leg, bone),
                          curve([=](const DogPose& p) { return kRight * p.legs[std::size_t(leg)][bone]; }));
    return clip.Share();
}

/// Legs that swing by `reach` degrees, each at its own point of the cycle, and fold on the way forwards.
DogPose Stepping(float phase, float reach, std::array<float, kLegCount> offsets) {
    DogPose pose{.jaw = 16, .tail = {-reach, 0, 12 * Wave(phase)}};
    for (std::size_t leg = 0; leg < kLegCount; ++leg) {
        const float at = phase + offsets[leg];
        // With Wave as a sine of period 1, a quarter turn ahead gives the direction of the swing,
        // so the fold is above zero just while the leg moves forwards. In the middle of that
        // stretch, a reach of 30 adds -18 degrees to the upper bone and 51 to the lower.
        const float fold = std::max(-Wave(at + 0.25f), 0.f);
        pose.legs[leg] += Vec2{reach * (Wave(at) - 0.6f * fold), reach * 1.7f * fold};
    }
    return pose;
}

DogPose Panting(float phase) {
    return {.shift = {0, 0.004f * Wave(6 * phase), 0},
            .head = {0, 18 * Wave(phase), 7 * Wave(phase)},
            .jaw = 14 + 5 * Wave(6 * phase),
            .tail = {0, 0, 26 * Wave(5 * phase)}};
}

DogPose Trotting(float phase) {
    // Legs 0 and 3 move together, as do 1 and 2: the diagonal pairs of a trot. The body bobs twice
    // per cycle, once for each pair.
    DogPose pose = Stepping(phase, 30, {0, 0.5f, 0.5f, 0});
    pose.shift.y = 0.015f * Wave(2 * phase + 0.25f) - 0.02f;
    pose.head.x = 4 * Wave(2 * phase);
    return pose;
}

DogPose Galloping(float phase) {
    // The front legs move nearly together, and the hind legs follow half a cycle later.
    DogPose pose = Stepping(phase, 52, {0, 0.1f, 0.5f, 0.6f});
    pose.shift.y = 0.04f * Wave(phase + 0.5f) - 0.02f;
    pose.body.x = 8 * Wave(phase + 0.2f);
    // The head is a child of the body, so subtracting the body's pitch holds the head at a steady
    // 6 degrees.
    pose.head.x = 6 - pose.body.x;
    return pose;
}

DogPose Barking(float phase) {
    // The negative half of the wave is cut off, which leaves a pause after each bark.
    const float bark = std::max(Wave(phase), 0.f);
    return {.shift = {0, -0.03f, 0.03f * bark},
            .body = {6, 0, 0},
            .head = {-8 - 16 * bark, 0, 0},
            .jaw = 4 + 36 * bark,
            .tail = {15, 0, 14 * Wave(2 * phase)},
            .legs = {Vec2{-28, 8}, {-28, 8}, {-8, 18}, {-8, 18}}};
}

DogPose Lunging(float phase) {
    // One of the two is always zero: the leap fills the first half of the cycle and the crouch the
    // second.
    const float leap = std::max(Wave(phase), 0.f), crouch = std::max(-Wave(phase), 0.f);
    const Vec2 front{-55 * leap - 35 * crouch, 50 * leap + 30 * crouch},
        hind{-14 + 60 * leap - 25 * crouch, 24 + 40 * crouch};
    return {.shift = {0, 0.13f * leap - 0.07f * crouch, 0.25f * leap},
            .body = {-30 * leap + 5 * crouch, 0, 0},
            .head = {22 * leap, 0, 14 * Wave(2 * phase)},
            .jaw = 6 + 40 * std::max(Wave(phase + 0.12f), 0.f),
            .legs = {front, front, hind, hind}};
}

DogPose Sleeping(float phase) {
    // Lowers the body to 0.5 - 0.34 = 0.16, about the radius of the chest, so the dog rests on the
    // ground.
    return {.shift = {0, -0.34f + 0.008f * Wave(phase), 0},
            .body = {4, 0, 0},
            .head = {24, 22, 8},
            .jaw = 0,
            .eyes = 0.1f,
            .tail = {-65, 35, 0},
            .legs = {Vec2{-70, -22}, {-70, -22}, {-72, -20}, {-72, -20}}};
}

DogPose Dying(float progress) {
    const float t = glm::smoothstep(0.f, 1.f, progress);
    // Half a wave adds a small hop that is back to zero at the end, where the body lies at -0.34
    // and rolled by 88 degrees.
    return {.shift = {0, -0.34f * t + 0.12f * Wave(t / 2), 0},
            .body = {0, 0, 88 * t},
            .head = {20 * t, 0, 0},
            .jaw = 24 * t,
            .eyes = 1 - 0.9f * t,
            .tail = {-60 * t, 0, 0}};
}

std::shared_ptr<const AnimatorGraph> DogGraph() {
    const ClipPtr gallop = DogClip("Gallop", Wrap::Loop, 0.42f, Galloping);
    AnimatorGraph graph;
    auto& dog = graph.Base();
    // Speed blends between neighbouring clips, and the gallop stands at both 4.5 and 9 so that it
    // covers the whole range between them.
    dog.Blend("IDLE", "Speed",
              {{0, DogClip("Pant", Wrap::Loop, 2.5f, Panting)},
               {1.6f, DogClip("Trot", Wrap::Loop, 0.55f, Trotting)},
               {4.5f, gallop},
               {9, gallop, 1.6f}});
    dog.State("Wolf_Run", gallop)
        .State("Die", DogClip("Die", Wrap::Once, 0.6f, Dying))
        .FromAny("Die", {when::On("isDead")});
    // Adds a state that lasts as long as its parameter is on. It is entered from IDLE and returns
    // there, so changing from Bark to Attack passes through IDLE. The state is named after the
    // clip, which may differ from the parameter, as with isSwing and Attack.
    const auto hold = [&](const char* parameter, const ClipPtr& clip) {
        dog.State(clip->Name(), clip).Transition("IDLE", clip->Name(), {when::On(parameter)});
        dog.Transition(clip->Name(), "IDLE", {when::Off(parameter)});
    };
    hold("isSwing", DogClip("Attack", Wrap::Loop, 0.7f, Lunging));
    hold("Bark", DogClip("Bark", Wrap::Loop, 0.45f, Barking));
    hold("Sleep", DogClip("Sleep", Wrap::Loop, 3, Sleeping));
    return graph.Share();
}

} // namespace

Animator& BuildDog(Object& root, int coat) {
    static const MeshPtr mesh = SwatchedMesh(DrawDog);
    static const auto graph = DogGraph();
    constexpr std::array<Palette, 3> kCoats{{{.skin = 0xC8843C, .hair = 0x3A302E, .trim = 0xF0D8A8, .gear = 0xD8383C},
                                             {.skin = 0xA8AEBC, .hair = 0x565C70, .trim = 0xF6F6FA, .gear = 0x2E8BE6},
                                             {.skin = 0xFFC53D, .hair = 0x343846, .trim = 0xB8C0D0, .gear = 0x3CF0E0}}};

    auto& renderer = root.Add<MeshRenderer>(mesh, PaletteMaterial(kCoats[unsigned(coat) % kCoats.size()]));
    renderer.contactShadow = {0.3f, 0.55f};
    // Appends each new object to the renderer's joints, so the order of these calls gives the
    // joint numbers that DrawDog uses.
    const auto add = [&](Object& parent, std::string name, Vec3 place) -> Object& {
        return *renderer.joints.emplace_back(parent.AddChild(std::move(name), place));
    };
    Object& body = add(root, "Body", kBodyPlace);
    Object& skull = add(body, "Head", {0, 0.23f, 0.35f});
    add(skull, "Jaw", {0, -0.02f, 0.08f});
    add(skull, "Eyes", {0, 0.1f, 0});
    add(body, "Tail", {0, 0.08f, -0.33f});
    for (int leg = 0; leg < kLegCount; ++leg) {
        const Vec3 place{leg % 2 ? -0.095f : 0.095f, -0.025f, leg < 2 ? 0.19f : -0.26f};
        // The inner call is finished before the outer one starts, so each upper bone is numbered
        // just before its lower one.
        add(add(body, LegName(leg, false), place), LegName(leg, true), -kUp * kLegBone);
    }

    auto& animator = root.Add<Animator>(graph);
    auto& gait = root.Add<Gait>();
    gait.animator = animator;
    // Walking pace equals the Speed at which the graph plays the trot.
    gait.paces = {{"isWalk", 1.6f}};
    return animator;
}

} // namespace magpie::people
