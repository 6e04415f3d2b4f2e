/*
 * Builds the clips for fights, weapons, injury and death, nearly all from timed poses. Most
 * stances pass through Braced, which gives them a common footing, and blows share kGuard, kWindUp
 * and kStrike so that they flow into one another. Clips tell their listeners about the moments
 * that matter through named events, either a single one or the pair that Window adds. Those times
 * are written separately from the pose keys, so retiming a key means checking the events of the
 * same clip.
 */
#include "content/art/people/PersonClips.h"
#include "content/art/people/Pose.h"

namespace magpie::people::clips {
namespace {

constexpr Vec3 kLevel{0, 0, 1};
constexpr Vec3 kShout{0, 1, 0};
// A fist close to the chest; the negative x brings it inwards from its own side, whichever hand
// uses it.
constexpr Vec3 kFist{-0.07f, 0.02f, 0.25f};

/// `pose` on a fighter's footing: left foot forward, knees bent.
constexpr Pose Braced(Pose pose) {
    // Adds to the pose instead of overwriting it, so a pose can still bring its own offsets:
    // kStrike lifts its right foot by 0.06 and ends up with {0.06, 0.06, -0.18}. Bracing a pose
    // twice would double the crouch and the stride.
    pose.hips.y -= 0.07f;
    pose.rightFoot += Vec3{0.06f, 0, -0.18f};
    pose.leftFoot += Vec3{0.05f, 0, 0.18f};
    return pose;
}

// The head turns by -14 against the chest's 14 to keep the eyes on the opponent. The other twisted
// stances counter the chest in the same way, so change both angles together.
constexpr Pose kGuard =
    Braced({.chest = {8, 14, 0}, .head = {0, -14, 0}, .right = kFist, .left = {-0.07f, 0.04f, 0.33f}});
// Hips go back and the chest twists to 36, the far end of the swing that kStrike finishes at -38.
constexpr Pose kWindUp = Braced({.hips = {0, 0, -0.06f},
                                 .pelvis = {0, 14, 0},
                                 .chest = {-4, 36, 0},
                                 .head = {4, -44, 0},
                                 .right = {0.2f, 0.04f, 0.02f},
                                 .left = {0.08f, 0, 0.38f}});
// Follows kWindUp in every blow here: the hips travel from 0.06 behind to 0.12 in front, which
// puts the body's weight into the arm.
constexpr Pose kStrike = Braced({.hips = {0, -0.02f, 0.12f},
                                 .chest = {14, -38, 0},
                                 .head = {-10, 32, 0},
                                 .right = {0.2f, 0.1f, 0.45f},
                                 .left = {0, -0.14f, 0.16f},
                                 .rightFoot = {0, 0.06f, 0},
                                 .toes = {28, 0, 0},
                                 .face = kShout});
// Both hands have a negative x and meet in front of the body, as for a two-handed grip. Aim and
// Shoot both start from this pose, which keeps the step between them free of a jump.
constexpr Pose kAiming = Braced({.chest = {3, 0, 0},
                                 .head = {3, 0, -5},
                                 .right = {-0.17f, 0.03f, 0.45f},
                                 .left = {-0.2f, -0.03f, 0.42f},
                                 .rightWrist = kLevel,
                                 .leftWrist = kLevel});

/// Tells the listener that something holds between two times.
AnimationClip& Window(AnimationClip&& clip, const char* message, float from, float until) {
    // Returns a reference to the clip that was passed in, usually a temporary, so callers have to
    // finish with Share() in the same statement. A reference kept beyond it would dangle.
    return clip.Event(from, message, 0, "true").Event(until, message, 0, "false");
}

/// Holds `pose`, breathing.
ClipPtr Holding(std::string name, const Pose& pose, float dip, float period) {
    // Sinks the hips by `dip` and bends the chest by 80 degrees per unit of it. For Guard, 0.04
    // lowers the hips from -0.07 to -0.11 and bends the chest from 8 to 11.2, with the lowest
    // point at 0.3 s of 0.6.
    Pose lower = pose;
    lower.hips.y -= dip;
    lower.chest.x += dip * 80;
    return PosedClip(std::move(name), {{0, pose}, {period / 2, lower}}, period).Share();
}

} // namespace

ClipPtr Draw() {
    // Held for the first 0.1 s, so that the hand visibly rests at the hip before it comes up.
    const Pose atHolster{.chest = {6, 14, -5}, .head = {0, -14, 0}, .right = {0.06f, -0.38f, -0.04f}};
    const Pose ready = Braced({.chest = {6, 0, 0}, .right = {-0.16f, -0.24f, 0.34f}, .left = {-0.2f, -0.27f, 0.3f}});
    return PosedClip("Draw", {{0, atHolster}, {0.1f, atHolster}, {0.35f, ready}}).Share();
}

ClipPtr Aim() { return Holding("Aim", kAiming, 0.01f, 2); }

ClipPtr Shoot() {
    // Changes only what the kick of the shot moves. Setting the wrist's x alone keeps the 1 that
    // kLevel put in its z.
    Pose recoil = kAiming;
    recoil.chest.x = -3;
    recoil.right += Vec3{0, 0.05f, -0.07f};
    recoil.left += Vec3{0, 0.04f, -0.06f};
    recoil.rightWrist.x = -22;
    // The window closes at 0.3 s, just as the arms are back on target; the remaining 0.2 s of the
    // clip are spent aiming.
    return Window(PosedClip("Shoot", {{0, kAiming}, {0.06f, recoil}, {0.3f, kAiming}}, 0.5f), "EnableShooting", 0, 0.3f)
        .Share();
}

ClipPtr HoldRifle() {
    // Not braced, so the feet stay at rest under the turned chest.
    return Holding("Rifle",
                   {.chest = {3, 32, 0},
                    .head = {4, -32, -4},
                    .right = {-0.2f, -0.13f, 0.2f},
                    .left = {-0.02f, -0.1f, 0.48f},
                    .rightWrist = kLevel,
                    .leftWrist = kLevel},
                   0.01f, 2);
}

ClipPtr Guard() { return Holding("Guard", kGuard, 0.04f, 0.6f); }

ClipPtr Punch() {
    // Starts in the wind-up, without a guard before it, so the blow lands 0.14 s after the start.
    // Damage is on from 0.05 s, during the swing, until the held strike ends at 0.3 s.
    const auto keys = std::vector<PoseKey>{{0, kWindUp}, {0.14f, kStrike}, {0.3f, kStrike}, {0.6f, kGuard}};
    return Window(PosedClip("Punch", keys), "EnableDamage", 0.05f, 0.3f).Share();
}

ClipPtr Haymaker() {
    // The poses of Punch, made easy to see coming: guard is held for 0.3 s, the wind-up takes
    // another 0.42 s and the strike arrives at 0.9 s. This clip raises no event.
    return PosedClip("Haymaker",
                     {{0, kGuard}, {0.3f, kGuard}, {0.72f, kWindUp}, {0.9f, kStrike}, {1.15f, kStrike}, {1.6f, kGuard}})
        .Share();
}

ClipPtr Brawl() {
    // Sends a single event as the strike arrives at 0.3 s, where Punch opens a window. The length
    // of 1.1 s adds 0.3 s in guard after the last key.
    return PosedClip("Brawl", {{0, kGuard}, {0.17f, kWindUp}, {0.3f, kStrike}, {0.45f, kStrike}, {0.8f, kGuard}}, 1.1f)
        .Event(0.3f, "inflictDamage")
        .Share();
}

ClipPtr Kick() {
    // Writes its footing out instead of using Braced, because the right foot is in the air. The
    // left foot has the same values here and in the extended pose, so the standing leg does not
    // slide.
    const Pose chamber{.hips = {-0.05f, -0.04f, 0.1f},
                       .pelvis = {-10, 0, 0},
                       .chest = {14, 8, 0},
                       .right = kFist,
                       .left = kFist,
                       .rightFoot = {0, 0.5f, 0.24f},
                       .leftFoot = {0, 0, 0.18f},
                       .toes = {30, 0, 0}};
    const Pose out{.hips = {-0.05f, -0.03f, 0.22f},
                   .pelvis = {-32, -18, 0},
                   .chest = {12, 26, 0},
                   .head = {16, -8, 0},
                   .right = {0.26f, -0.28f, -0.2f},
                   .left = kFist,
                   .rightFoot = {-0.08f, 0.92f, 0.98f},
                   .leftFoot = {0, 0, 0.18f},
                   .toes = {-75, 0, 0},
                   .face = kShout};
    // The leg passes through the chamber on the way out and again on the way back, so that it
    // folds at the knee and does not swing as one stiff piece.
    const auto keys = std::vector<PoseKey>{{0, kGuard},  {0.18f, chamber}, {0.3f, out},
                                           {0.46f, out}, {0.64f, chamber}, {0.9f, kGuard}};
    // Open from just after the chamber at 0.18 s until halfway through the leg's retreat, which
    // runs from 0.46 to 0.64 s.
    return Window(PosedClip("Kick", keys), "EnableDamage", 0.2f, 0.55f).Share();
}

ClipPtr Axe() {
    const Pose raised = Braced({.hips = {0, 0.03f, -0.08f},
                                .chest = {-16, 32, 0},
                                .head = {10, -28, 0},
                                .right = {0.12f, 0.4f, -0.02f},
                                .left = {0.1f, 0.02f, 0.38f},
                                .rightWrist = {10, 0, 0}});
    const Pose chop = Braced({.hips = {0, -0.06f, 0.14f},
                              .chest = {20, -22, 0},
                              .head = {-14, 18, 0},
                              .right = {0.02f, 0.04f, 0.49f},
                              .left = {0.2f, -0.3f, -0.15f},
                              .rightWrist = {62, 0, 0},
                              .face = kShout});
    // Carries the chop onwards from the same footing: in 0.2 s the right hand falls from 0.04 to
    // -0.2 and the chest twists further.
    Pose through = chop;
    through.chest = {32, -38, 0};
    through.right = {-0.12f, -0.2f, 0.42f};
    // The collider goes on just after the axe is at its highest and off just after the
    // follow-through. It takes two differently named events, so Window does not fit.
    return PosedClip("Axe", {{0, kGuard}, {0.42f, raised}, {0.6f, chop}, {0.8f, through}, {1.3f, kGuard}})
        .Event(0.45f, "EnableCollider")
        .Event(0.85f, "DisableCollider")
        .Share();
}

ClipPtr JumpAttack() {
    constexpr Vec3 kWide{0.12f, 0, 0}, kBehind{0.14f, -0.3f, -0.34f}, kOverhead{0.06f, 0.48f, 0.04f},
        kDown{-0.1f, -0.2f, 0.44f};
    const auto flying = [&](float height, float tuck) {
        // The feet rise with the hips, or the legs would stretch to the ground, and `tuck` then
        // pulls them further up and back. At the top of the leap, 1.35 and 0.34 put the feet at
        // 1.69 high and 0.238 behind.
        const Vec3 feet{0.05f, height + tuck, -tuck * 0.7f};
        return Pose{.hips = {0, height, 0},
                    .chest = {-16, 0, 0},
                    .head = {10, 0, 0},
                    .right = kOverhead,
                    .left = kOverhead,
                    .rightFoot = feet,
                    .leftFoot = feet,
                    .toes = {60, 60, 0},
                    .face = kShout};
    };
    const Pose coil{.hips = {0, -0.34f, -0.12f},
                    .pelvis = {24, 0, 0},
                    .chest = {20, 0, 0},
                    .head = {-30, 0, 0},
                    .right = kBehind,
                    .left = kBehind,
                    .rightFoot = kWide,
                    .leftFoot = kWide};
    const Pose slam{.hips = {0, -0.46f, -0.1f},
                    .pelvis = {32, 0, 0},
                    .chest = {32, 0, 0},
                    .head = {-36, 0, 0},
                    .right = kDown,
                    .left = kDown,
                    .rightFoot = kWide,
                    .leftFoot = kWide,
                    .face = kShout};
    // Coils for a moment, peaks at 1.12 s and lands at 1.5 s, the time of the effect's event. The
    // slam is then held for 0.6 s before the slow return to guard.
    return PosedClip("JumpAttack", {{0, {}},
                                    {0.45f, coil},
                                    {0.55f, coil},
                                    {0.75f, flying(0.9f, 0.02f)},
                                    {1.12f, flying(1.35f, 0.34f)},
                                    {1.36f, flying(0.85f, 0.1f)},
                                    {1.5f, slam},
                                    {2.1f, slam},
                                    {2.8f, kGuard}})
        .Event(1.5f, "jump_effect")
        .Share();
}

ClipPtr Clap() {
    // Outward and inward x for both hands, so each arm mirrors the other without a call to
    // Mirrored.
    constexpr Vec3 kApart{0.46f, 0.14f, -0.1f}, kTogether{-0.18f, 0.04f, 0.45f};
    const Pose open = Braced({.hips = {0, 0.03f, -0.08f},
                              .chest = {-20, 0, 0},
                              .head = {-8, 0, 0},
                              .right = kApart,
                              .left = kApart,
                              .face = kShout});
    const Pose shut = Braced({.hips = {0, -0.1f, 0.1f},
                              .chest = {18, 0, 0},
                              .head = {-12, 0, 0},
                              .right = kTogether,
                              .left = kTogether,
                              .face = {1, 0, 0}});
    // The hands close in only 0.17 s, after a hold of 0.38 s that announces the clap.
    return PosedClip("Clap", {{0, kGuard}, {0.8f, open}, {1.18f, open}, {1.35f, shut}, {1.8f, shut}, {2.2f, kGuard}})
        .Share();
}

ClipPtr Fireball() {
    constexpr Vec3 kPush{-0.14f, 0.08f, 0.47f}, kPalms{-65, 0, 0};
    // The left hand's x of -0.34 takes it across the body to the right, where both hands gather
    // before the push.
    const Pose gather = Braced({.hips = {0, -0.06f, -0.08f},
                                .pelvis = {0, 20, 0},
                                .chest = {6, 38, 0},
                                .head = {0, -52, 0},
                                .right = {0, -0.3f, 0.14f},
                                .left = {-0.34f, -0.16f, 0.22f}});
    const Pose push = Braced({.hips = {0, -0.06f, 0.14f},
                              .chest = {14, 0, 0},
                              .head = {-12, 0, 0},
                              .right = kPush,
                              .left = kPush,
                              .rightWrist = kPalms,
                              .leftWrist = kPalms,
                              .face = kShout});
    // The event fires as the arms reach full stretch at 0.5 s, and the push is held for 0.22 s
    // after it.
    return PosedClip("Fireball", {{0, kGuard}, {0.32f, gather}, {0.5f, push}, {0.72f, push}, {1, kGuard}})
        .Event(0.5f, "firing_canon_ball")
        .Share();
}

ClipPtr Throw() {
    // Borrows the wind-up but raises the throwing hand and takes it further back. The clip starts
    // and ends at rest, not in guard, so it also suits people who are not fighting.
    Pose back = kWindUp;
    back.right = {0.2f, 0.28f, -0.2f};
    return PosedClip("Throw", {{0, {}}, {0.25f, back}, {0.4f, kStrike}, {0.75f, {}}}).Share();
}

ClipPtr Arrest() {
    constexpr Vec3 kGrab{-0.08f, 0.06f, 0.47f};
    const Pose halt = Braced({.chest = {0, 18, 0},
                              .head = {0, -18, 0},
                              .right = {0.16f, 0.34f, -0.04f},
                              .left = {0.08f, 0.1f, 0.46f},
                              .leftWrist = {-70, 0, 0},
                              .face = kShout});
    const Pose seize =
        Braced({.hips = {0, -0.03f, 0.2f}, .chest = {18, 0, 0}, .head = {-16, 0, 0}, .right = kGrab, .left = kGrab});
    // Calls a halt, lunges through the shared strike pose and then grabs. The last two keys are
    // equal, so the hold on the suspect lasts until the end.
    return PosedClip("Arrest", {{0, {}}, {0.3f, halt}, {0.6f, halt}, {0.8f, kStrike}, {1.2f, seize}, {2, seize}})
        .Share();
}

ClipPtr Hit() {
    const Pose reel{.chest = {-22, 12, 5},
                    .head = {-20, -10, 0},
                    .right = {0.22f, -0.14f, 0.24f},
                    .left = {0.2f, -0.04f, 0.26f},
                    .face = {1, 1, 0}};
    // The reeling pose is reached in 0.08 s, for a sharp jolt, and the recovery is slower. The
    // window closes 0.05 s before the body is fully back at rest.
    return Window(PosedClip("Hit", {{0, {}}, {0.08f, reel}, {0.16f, reel}, {0.45f, {}}}), "EnableHit", 0, 0.4f).Share();
}

ClipPtr Die() {
    const Pose stagger{.hips = {0, -0.04f, -0.14f},
                       .pelvis = {-12, 0, 0},
                       .chest = {-16, 10, 0},
                       .head = {-22, 0, 0},
                       .right = {0.24f, 0.06f, 0.3f},
                       .left = {0.26f, -0.06f, 0.28f},
                       .rightFoot = {0, 0.1f, 0.1f},
                       .toes = {-25, 0, 0},
                       .face = {0, 1, 0}};
    const Pose flat{.hips = {0, -0.68f, -0.5f},
                    .pelvis = {-90, 0, 0},
                    .chest = {2, 0, 0},
                    .head = {6, 32, 0},
                    .right = {0.38f, 0.2f, -0.07f},
                    .left = {0.36f, -0.28f, -0.07f},
                    .rightFoot = {0.14f, 0.02f, 0.21f},
                    .leftFoot = {0.08f, 0, 0.08f},
                    .toes = {-70, -30, 0},
                    .face = {1, 0.5f, 0}};
    // Played before `flat` although built from it: the body is already down while the arms and
    // legs are still in the air. They drop over the next 0.27 s, and the clip ends lying down.
    Pose impact = flat;
    impact.chest.x = 16;
    impact.head = {20, 0, 0};
    impact.right = impact.left = {0.28f, 0.08f, 0.34f};
    impact.rightFoot.y = 0.5f;
    impact.leftFoot.y = 0.3f;
    return PosedClip("Die", {{0, {}}, {0.2f, stagger}, {0.58f, impact}, {0.85f, flat}}).Share();
}

} // namespace magpie::people::clips
