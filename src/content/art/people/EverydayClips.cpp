/*
 * Builds the clips of a person's ordinary life, from searching and sleeping to dancing and
 * driving. Movement that flows without distinct stages is a function of phase, sampled through
 * CycleClip, while movement with stages is a list of timed poses for PosedClip. Fiddling feeds
 * both Tinker and Unlock, kKneeling feeds Search and PickUp, and kSeated feeds Sit and Drive, so a
 * change to one of these shows in two clips. Unlock alone also reaches out of its animation, by
 * clearing a bool on the person's animator.
 */
#include "content/art/people/PersonClips.h"
#include "content/art/people/Pose.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace magpie::people::clips {
namespace {

// One-sided: the right foot goes 0.38 back and the left 0.2 forward, so mirroring this pose would
// swap the knee that is down.
constexpr Pose kKneeling{.hips = {0, -0.38f, -0.08f},
                         .pelvis = {24, 0, 0},
                         .chest = {30, 0, 0},
                         .head = {-14, 0, 0},
                         .right = {-0.05f, -0.24f, 0.38f},
                         .left = {-0.02f, -0.26f, 0.3f},
                         .rightFoot = {0.02f, 0.08f, -0.38f},
                         .leftFoot = {0.05f, 0, 0.2f},
                         .toes = {60, 0, 0}};
// Names no head angles, which leaves Sit free to add a glance and Drive to look straight ahead.
constexpr Pose kSeated{.hips = {0, -0.29f, 0},
                       .pelvis = {-8, 0, 0},
                       .chest = {6, 0, 0},
                       .right = {-0.06f, -0.34f, 0.24f},
                       .left = {-0.06f, -0.34f, 0.24f},
                       .rightFoot = {0.03f, 0, 0.4f},
                       .leftFoot = {0.03f, 0, 0.36f}};

/// Bent over something at chest height, with busy hands.
Pose Fiddling(float phase) {
    // Several rates run against each other so that the hands do not look mechanical. Keep the
    // multipliers on phase whole numbers: a wave that repeats once per unit of phase then ends the
    // cycle where it began.
    return {
        .hips = {0, -0.07f, -0.05f},
        .pelvis = {8, 0, 0},
        .chest = {12, 4 * Wave(phase), 0},
        .head = {-2, 0, 7 * Wave(phase)},
        .right = {-0.13f + 0.03f * Wave(2 * phase), -0.04f + 0.04f * Wave(3 * phase), 0.38f + 0.04f * Wave(4 * phase)},
        .left = {-0.1f, -0.1f + 0.02f * Wave(2 * phase), 0.36f},
        .rightWrist = {0, 45 * Wave(3 * phase), 0},
        .rightFoot = {0.04f, 0, -0.12f},
        .leftFoot = {0.04f, 0, 0.1f}};
}

} // namespace

ClipPtr Tinker() { return CycleClip("Tinker", 1.6f, Fiddling).Share(); }

// Samples Fiddling at rising phases instead of cycling it, since this is done once. The callback
// sits at 0.8 s, the time of the last key, so the two have to move together. It needs an Animator
// on the person that plays the clip.
ClipPtr Unlock() {
    // Whoever asks for this never takes the request back.
    return PosedClip("Unlock",
                     {{0, Fiddling(0)}, {0.25f, Fiddling(0.1f)}, {0.5f, Fiddling(0.25f)}, {0.8f, Fiddling(0.45f)}})
        .Call(0.8f, [](Object& person) { person.Require<Animator>().SetBool("unlockdoor", false); })
        .Share();
}

ClipPtr Search() {
    // Works on a copy of the shared kneeling pose and adds to it, so the hands stay near the
    // ground wherever kKneeling puts them. The left hand's constant 0.08 brings it from 0.3 to
    // 0.38 forward, level with the right.
    const auto poseAt = [](float phase) {
        Pose pose = kKneeling;
        pose.chest.y = 10 * Wave(phase);
        pose.head.y = -22 * Wave(phase);
        // Height and reach use the same wave a quarter of a turn apart, which makes the hand
        // circle; without the 0.25 it would slide along a diagonal.
        pose.right += Vec3{0.06f * Wave(phase), 0.05f * Wave(3 * phase), 0.05f * Wave(3 * phase + 0.25f)};
        pose.left += Vec3{-0.06f * Wave(phase), -0.05f * Wave(3 * phase), 0.08f};
        return pose;
    };
    return CycleClip("Search", 1.8f, poseAt).Share();
}

ClipPtr PickUp() {
    // Leaves the hips at their default, so the figure rises from the kneeling keys as the right
    // hand goes up.
    const Pose trophy{.chest = {-5, -8, 0},
                      .head = {-16, 18, 0},
                      .right = {0.08f, 0.32f, 0.28f},
                      .left = {0.04f, -0.34f, 0.02f},
                      .face = {0, 0.6f, 0}};
    // The kneeling pose stands at both 0.5 s and 0.75 s to hold it for a quarter of a second, and
    // the clip finishes on the trophy pose without a return to rest.
    return PosedClip("PickUp", {{0, {}}, {0.5f, kKneeling}, {0.75f, kKneeling}, {1.4f, trophy}}).Share();
}

ClipPtr Dance() {
    // Leans to one side with one arm up; the other side comes from Mirrored, so only this one
    // needs editing.
    const Pose up{.hips = {0.08f, -0.03f, 0},
                  .pelvis = {0, 14, 8},
                  .chest = {-6, -8, -14},
                  .head = {-12, 14, 4},
                  .right = {0.22f, 0.43f, 0.1f},
                  .left = {0.04f, -0.3f, 0.05f},
                  .rightFoot = {0.07f, 0, 0},
                  .leftFoot = {0.09f, 0.14f, 0.08f},
                  .toes = {0, 30, 0},
                  .face = {0, 0.8f, 0}};
    const Pose down{.hips = {0, -0.17f, -0.03f},
                    .chest = {14, 0, 0},
                    .right = {0.02f, -0.1f, 0.24f},
                    .left = {0.02f, -0.1f, 0.24f},
                    .rightFoot = {0.07f, 0, 0},
                    .leftFoot = {0.07f, 0, 0},
                    .face = {0.7f, 0.2f, 0}};
    // Four beats of 0.28 s make 1.12 s. The last key is at 0.84 s, which leaves one more beat for
    // the way back to the first pose.
    return PosedClip("Dance", {{0, down}, {0.28f, up}, {0.56f, down}, {0.84f, Mirrored(up)}}, 1.12f).Share();
}

ClipPtr HandsUp() {
    const auto poseAt = [](float phase) {
        // One vector serves both hands because x counts outwards on each hand's own side. The
        // tremor runs four times per 1.2 s cycle, a little over three shakes a second.
        const Vec3 hand{0.2f + 0.008f * Wave(4 * phase), 0.32f, 0.1f};
        return Pose{.hips = {0, -0.03f, 0},
                    .chest = {-6, 0, 0},
                    .head = {6, 8 * Wave(phase), 0},
                    .right = hand,
                    .left = hand,
                    .face = {0, 0.6f, 0}};
    };
    return CycleClip("HandsUp", 1.2f, poseAt).Share();
}

ClipPtr Scared() {
    const auto poseAt = [](float phase) {
        // The hands stay fixed over the head while the hips and chest tremble at seven waves per
        // cycle, almost six a second, and the head looks about once per cycle.
        constexpr Vec3 kOverHead{-0.02f, 0.27f, 0.2f};
        return Pose{.hips = {0.006f * Wave(7 * phase), -0.3f, -0.1f},
                    .pelvis = {16, 0, 0},
                    .chest = {18, 3 * Wave(7 * phase), 0},
                    .head = {-6, 14 * Wave(phase), 0},
                    .right = kOverHead,
                    .left = kOverHead,
                    .face = {0, 1, 0}};
    };
    return CycleClip("Scared", 1.2f, poseAt).Share();
}

ClipPtr Flee() {
    // Sets nothing for the hips, pelvis or feet, so all the panic is in the upper body and the
    // face.
    const Pose flail{.chest = {-6, 8, 4},
                     .head = {-12, 10, 0},
                     .right = {0.26f, 0.38f, 0.02f},
                     .left = {0.1f, 0.36f, 0.2f},
                     .face = {0, 1, 0}};
    return PosedClip("Flee", {{0, flail}, {0.25f, Mirrored(flail)}}, 0.5f).Share();
}

ClipPtr Sleep() {
    const auto poseAt = [](float phase) {
        // One value drives chest, head, hand and face, which keeps them in step as a single
        // breath.
        const float breath = Wave(phase);
        // The pelvis at -90 lays the body on its back and the hips drop by 0.68 to bring it to the
        // ground, the same two values as in the final pose of Die.
        return Pose{.hips = {0, -0.68f, 0},
                    .pelvis = {-90, 0, 0},
                    .chest = {4 + 2 * breath, 0, 0},
                    .head = {8 - 3 * breath, 18, 0},
                    .right = {-0.12f, -0.27f, 0.19f + 0.01f * breath},
                    .left = {0.1f, -0.46f, -0.04f},
                    .rightFoot = {0.03f, 0.02f, 0.73f},
                    .leftFoot = {0.04f, 0.02f, 0.71f},
                    .toes = {-65, -70, 0},
                    .face = {1, 0.4f + 0.4f * breath, 0}};
    };
    return CycleClip("Sleep", 3.5f, poseAt).Share();
}

ClipPtr Sit() {
    // Adds a slight lean and a turn of the head to the seated pose; with keys at 0 and 2 s of 4,
    // going there and coming back take equally long.
    Pose glancing = kSeated;
    glancing.chest.x = 9;
    glancing.head = {3, 14, 0};
    return PosedClip("Sit", {{0, kSeated}, {2, glancing}}, 4).Share();
}

ClipPtr Drive() {
    Pose steering = kSeated;
    // The hands differ only in height, -0.03 against -0.09, and everything else in this pose is
    // symmetric. Mirroring therefore swaps the hands as on a turning wheel and leaves the legs
    // still.
    steering.right = {-0.07f, -0.03f, 0.4f};
    steering.left = {-0.07f, -0.09f, 0.4f};
    steering.rightFoot = steering.leftFoot = {0.02f, 0.14f, 0.6f};
    steering.toes = {-35, -35, 0};
    return PosedClip("Drive", {{0, steering}, {1, Mirrored(steering)}}, 2).Share();
}

ClipPtr Talk() {
    const auto poseAt = [](float phase) {
        // The last face value is a product of two waves, which gives uneven bursts like syllables,
        // and std::abs keeps it from going below zero.
        return Pose{.hips = {0.012f * Wave(phase), -0.005f, 0},
                    .chest = {2 * Wave(3 * phase), 6 * Wave(phase), 0},
                    .head = {4 * Wave(4 * phase), -5 * Wave(phase), 4 * Wave(2 * phase)},
                    .right = {0.12f + 0.07f * Wave(2 * phase), -0.2f + 0.07f * Wave(3 * phase), 0.27f},
                    .left = {0.1f, -0.36f - 0.08f * Wave(phase), 0.16f - 0.1f * Wave(phase)},
                    .rightWrist = {-15, 50, 0},
                    .face = {0, std::abs(Wave(5 * phase) * Wave(2 * phase)), 0}};
    };
    return CycleClip("Talk", 3, poseAt).Share();
}

ClipPtr Phone() {
    const auto poseAt = [](float phase) {
        // The std::max silences the face whenever the slow wave is below zero, so the person
        // speaks for part of the cycle and listens for the rest.
        return Pose{.chest = {0, 5 * Wave(phase), 0},
                    .head = {3 * Wave(3 * phase), 0, -8},
                    .right = {0.03f, 0.14f, 0.11f},
                    .left = {0.02f, -0.36f, 0.03f},
                    .face = {0, std::max(Wave(phase), 0.f) * std::abs(Wave(5 * phase)), 0}};
    };
    return CycleClip("Phone", 3, poseAt).Share();
}

// The clip is called "Wave", not after its function, just as HoldTorch yields "Torch"; a search by
// clip name has to allow for that. Only the right hand moves, between 0.13 and 0.31 outwards.
ClipPtr Greet() {
    const auto poseAt = [](float phase) {
        return Pose{.hips = {-0.02f, -0.005f, 0},
                    .chest = {0, 0, 4},
                    .head = {-3, 0, -7},
                    .right = {0.22f + 0.09f * Wave(phase), 0.28f, 0.12f},
                    .left = {0.02f, -0.36f, 0.03f},
                    .face = {0, 0.5f, 0}};
    };
    return CycleClip("Wave", 0.6f, poseAt).Share();
}

ClipPtr HoldTorch() {
    // A single key makes this a still pose, and it sets nothing but the left arm.
    return PosedClip("Torch", {{0, {.left = {0.03f, -0.08f, 0.4f}, .leftWrist = {0, 0, 1}}}}).Share();
}

} // namespace magpie::people::clips
