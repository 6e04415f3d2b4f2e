#pragma once

#include "engine/animation/AnimationClip.h"

namespace magpie::people {

/// A person's pose as an animator thinks of it: where the hips, hands and feet are. Elbows and knees follow.
///
/// Angles are Euler degrees: +X leans forwards, +Y turns right, +Z leans left. For hands and feet, +X is outwards
/// on either side, so equal values are a symmetrical pose.
struct Pose {
    Vec3 hips; ///< From where they are when standing.
    Vec3 pelvis;
    Vec3 chest;
    Vec3 head;
    Vec3 right{0.08f, -0.475f, 0.04f}; ///< The wrist, from its shoulder, in the chest's space. The reach is 0.5.
    Vec3 left{0.08f, -0.475f, 0.04f};
    Vec3 rightWrist; ///< X bends it and Y twists it. Z, from 0 to 1, levels the hand to point straight ahead.
    Vec3 leftWrist;
    Vec3 rightFoot; ///< From its place when standing.
    Vec3 leftFoot;
    Vec3 toes; ///< How far the right (X) and left (Y) foot point down.
    Vec3 face; ///< X shuts the eyes and Y opens the mouth, from 0 to 1.
};

struct PoseKey {
    float time;
    Pose pose;
};

/// A clip that flows through the keys. A looping one returns to its first pose at `loopLength`.
AnimationClip PosedClip(std::string name, std::vector<PoseKey> keys, float loopLength = 0);
/// A looping clip from a function of the phase, which runs from 0 to 1.
AnimationClip CycleClip(std::string name, float length, const std::function<Pose(float)>& poseAt);

/// The same pose on the other side of the body.
Pose Mirrored(Pose pose);
/// A sine of `phase`, which counts whole cycles.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }

} // namespace magpie::people
