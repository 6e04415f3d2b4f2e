#pragma once

#include "engine/math/Math.h"

#include <array>

/// The joints and measures that a person's mesh and clips agree on. At rest every limb hangs along -Y.
namespace magpie::people::skeleton {

/// Each joint of the left side comes `kLeft` places after its twin.
enum Joint { Hips, Chest, Head, Eyes, Mouth, Crown, Arm, Forearm, Hand, Thigh, Shin, Foot };
inline constexpr int kLeft = Foot - Arm + 1;
inline constexpr int kJointCount = Foot + kLeft + 1;

inline constexpr std::array<const char*, kJointCount> kNames{
    "Hips",     "Chest",        "Head",      "Eyes",       "Mouth",     "Crown",
    "RightArm", "RightForearm", "RightHand", "RightThigh", "RightShin", "RightFoot",
    "LeftArm",  "LeftForearm",  "LeftHand",  "LeftThigh",  "LeftShin",  "LeftFoot"};

inline constexpr float kUpperArm = 0.26f, kForearm = 0.24f;
inline constexpr float kThigh = 0.37f, kShin = 0.37f, kAnkle = 0.09f;

// Where joints sit in their parents; those of limbs are the right side's.
inline constexpr Vec3 kHips{0, 0.822f, 0};
inline constexpr Vec3 kHipSocket{0.098f, 0, 0};
inline constexpr Vec3 kWaist{0, 0.1f, 0};
inline constexpr Vec3 kShoulder{0.215f, 0.355f, 0};
inline constexpr Vec3 kNeck{0, 0.46f, 0};
inline constexpr Vec3 kHeadCenter{0, 0.2f, 0.015f};
inline constexpr Vec3 kEyes = kHeadCenter + Vec3{0, 0.012f, 0};
inline constexpr Vec3 kMouth = kHeadCenter + Vec3{0, -0.1f, 0};

} // namespace magpie::people::skeleton
