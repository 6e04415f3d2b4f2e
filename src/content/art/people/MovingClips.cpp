/*
 * Bakes the looping stride, standing and sneaking clips and the still poses for the air, and
 * returns them as blend points. `Striding` turns one row of gait numbers into a cycle: it asks
 * `FootAt` for the two feet half a cycle apart and hangs hips, spine and arms on the same phase.
 * `Standing` adds small waves to a fixed stance. The blend points run from the lowest value of
 * their parameter to the highest.
 */
#include "content/art/people/PersonClips.h"
#include "content/art/people/Pose.h"

namespace magpie::people::clips {
namespace {

struct Stride {
    float speed;  ///< Metres a second.
    float cycle;  ///< Seconds for two steps.
    // Above 0.5 both feet are down for a moment in each step, as at 0.53 for the walk; below it
    // both are in the air, as at 0.22 for the run.
    float ground; ///< The share of the cycle that a foot spends on the ground.
    float lift;
    float crouch;
    float bounce; ///< Positive is highest over the planted foot, as in a walk.
    float lean;
    Vec3 hands; ///< The middle of their swing.
    float swing;
};

struct Footfall {
    Vec3 place;
    float pitch;
};

/// At phase 0 the foot is planted under the body. While planted it moves back at exactly the ground speed.
Footfall FootAt(const Stride& stride, float phase) {
    // Half the ground covered while the foot is planted. At 1.5 m/s, a 0.82 s cycle and a share of
    // 0.53 it is 0.33 m, so the foot goes from 0.33 ahead of the body to 0.33 behind.
    const float half = stride.speed * stride.cycle * stride.ground / 2;
    const float t = Repeat(phase + stride.ground / 2, 1);
    const float heel = std::min(half * 3, 1.f);
    Footfall foot;
    if (t < stride.ground) {
        const float along = t / stride.ground;
        foot = {{0, 0, Lerp(half, -half, along)}, 38 * InverseLerp(0.6f, 1, along) - 14 * InverseLerp(0.25f, 0, along)};
    } else {
        // The first and last keys repeat the planted foot at lift-off (38 degrees, z -1) and at
        // landing (-14 degrees, z 1). Change them together with the planted branch, or the foot
        // jumps.
        static const Curve<Vec3> flight{{0, {38, 0, -1}},
                                        {0.22f, {62, 1, -1.12f}},
                                        {0.55f, {22, 0.8f, 0}},
                                        {0.87f, {-10, 0.3f, 1.08f}},
                                        {1, {-14, 0, 1}}};
        const Vec3 at = flight.Evaluate(InverseLerp(stride.ground, 1, t));
        foot = {{0, at.y * stride.lift, at.z * half}, at.x};
    }
    foot.pitch *= heel;
    // With the heel up the foot turns about its toes, so its place has to rise too, by 0.09 at 38
    // degrees. This needs the pitch after scaling.
    foot.place += Vec3{-0.015f, 0.15f * std::sin(Radians(std::max(foot.pitch, 0.f))), -0.03f};
    return foot;
}

AnimatorGraph::BlendPoint Striding(const Stride& s) {
    const auto poseAt = [&](float phase) {
        const Footfall right = FootAt(s, phase), left = FootAt(s, phase + 0.5f);
        const float swing = Wave(phase), planted = Wave(phase + 0.25f), twist = s.swing * 36;
        // Bent arms rise as they come forwards; hanging ones just swing.
        const Vec3 arc{-0.1f, (s.hands.y + 0.46f) * 2.4f + 0.1f, 1};
        // Pelvis, chest and head turn by 1, -2 and 1 twists, which cancel out along the spine: the
        // shoulders counter the hips while the face stays forwards.
        return Pose{.hips = {0.014f * planted, s.bounce * Wave(2 * phase + 0.25f) - s.crouch, 0},
                    .pelvis = {s.lean / 2, twist * swing, 2 * planted},
                    .chest = {s.lean / 2, -2 * twist * swing, -2.5f * planted},
                    .head = {-s.lean * 0.7f + 1.5f * Wave(2 * phase), twist * swing, 0},
                    .right = s.hands + arc * (s.swing * swing),
                    .left = s.hands - arc * (s.swing * swing),
                    .rightFoot = right.place,
                    .leftFoot = left.place,
                    .toes = {right.pitch, left.pitch, 0}};
    };
    return {s.speed, CycleClip("Stride", s.cycle, poseAt).Share()};
}

/// Breathes, shifts its weight, glances about and blinks.
AnimatorGraph::BlendPoint Standing(const Pose& stance) {
    const auto poseAt = [&](float phase) {
        static const Curve<float> glance{{0.15f, 0}, {0.25f, 16}, {0.42f, 16}, {0.56f, -13}, {0.72f, -13}, {0.82f, 0}};
        const float breath = Wave(2 * phase), sway = Wave(phase);
        Pose pose = stance;
        pose.hips += Vec3{0.014f * sway, 0.004f * (breath - 1), 0};
        pose.pelvis.z += 1.6f * sway;
        pose.chest += Vec3{-1.4f * breath, glance.Evaluate(phase) / 5, -2.4f * sway};
        pose.head += Vec3{breath, glance.Evaluate(phase), sway};
        pose.right.y += 0.008f * breath;
        pose.left.y += 0.008f * breath;
        // Above zero only within 0.02 of phase 0.47, about 0.2 s of the 5, so the blink falls
        // while the head sweeps from one side to the other.
        pose.face.x = 1.4f - std::abs(phase - 0.47f) * 70;
        return pose;
    };
    return {0, CycleClip("Stand", 5, poseAt).Share()};
}

} // namespace

std::vector<AnimatorGraph::BlendPoint> Locomotion() {
    // Kept aside because its clip serves twice: the last point puts it at 12 m/s with a factor of
    // 2, so that the steps still match the ground.
    const auto run = Striding({6, 0.56f, 0.22f, 0.3f, 0.06f, -0.035f, 20, {0.06f, -0.25f, 0.08f}, 0.25f});
    return {Standing({.rightFoot = {0.02f, 0, 0.02f}, .leftFoot = {0.02f, 0, -0.02f}}),
            Striding({0.5f, 1.2f, 0.6f, 0.04f, 0.02f, 0.008f, 1, {0.08f, -0.47f, 0.03f}, 0.08f}),
            Striding({1.5f, 0.82f, 0.53f, 0.05f, 0.04f, 0.024f, 4, {0.08f, -0.44f, 0.03f}, 0.19f}),
            Striding({3.2f, 0.64f, 0.32f, 0.17f, 0.05f, -0.028f, 11, {0.07f, -0.32f, 0.08f}, 0.19f}),
            run,
            {run.at * 2, run.clip, 2}};
}

std::vector<AnimatorGraph::BlendPoint> Sneaking() {
    constexpr Vec3 kPaws{0.02f, -0.14f, 0.27f};
    const auto creep = Striding({1.4f, 0.9f, 0.55f, 0.15f, 0.22f, 0.025f, 36, kPaws, 0.06f});
    return {Standing({.hips = {0, -0.24f, -0.06f},
                      .pelvis = {18, 0, 0},
                      .chest = {18, 0, 0},
                      .head = {-26, 0, 0},
                      .right = kPaws,
                      .left = kPaws,
                      .rightFoot = {0.05f, 0, -0.14f},
                      .leftFoot = {0.05f, 0, 0.14f}}),
            creep,
            {creep.at * 3, creep.clip, 3}};
}

std::vector<AnimatorGraph::BlendPoint> Airborne() {
    const Pose falling{.chest = {6, 0, 0},
                       .head = {10, 0, 0},
                       .right = {0.38f, 0.16f, 0.05f},
                       .left = {0.38f, 0.1f, 0.1f},
                       .rightFoot = {0.04f, 0.1f, 0.14f},
                       .leftFoot = {0.04f, 0.06f, -0.1f},
                       .toes = {15, 30, 0},
                       .face = {0, 0.6f, 0}};
    const Pose rising{.chest = {8, 10, 0},
                      .head = {-10, -8, 0},
                      .right = {0.16f, -0.3f, -0.24f},
                      .left = {0.08f, 0.12f, 0.3f},
                      .rightFoot = {0, 0.38f, 0.2f},
                      .leftFoot = {0, 0.12f, -0.28f},
                      .toes = {20, 60, 0}};
    return {{-4, PosedClip("Fall", {{0, falling}}).Share()}, {3, PosedClip("Rise", {{0, rising}}).Share()}};
}

} // namespace magpie::people::clips
