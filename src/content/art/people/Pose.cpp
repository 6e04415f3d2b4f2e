/*
 * Turns poses given as hip, hand and foot placements into clips of joint rotations. PosedClip runs
 * a curve through each field of its keys and CycleClip asks a function of the phase, and both
 * leave the sampling to Bake. For each sample Solve bends the limbs by inverse kinematics, working
 * out the left side as the right side of the mirrored pose. Interpolating the placements rather
 * than the joints keeps hands and feet on smooth paths.
 */
#include "content/art/people/Pose.h"

#include "content/art/people/Skeleton.h"

namespace magpie::people {
namespace {

using namespace skeleton;

constexpr float kSamplesPerSecond = 30;
// A field of Pose that is not listed here would keep its default value in every PosedClip.
constexpr std::array kFields{&Pose::hips,      &Pose::pelvis,   &Pose::chest,      &Pose::head,
                             &Pose::right,     &Pose::left,     &Pose::rightWrist, &Pose::leftWrist,
                             &Pose::rightFoot, &Pose::leftFoot, &Pose::toes,       &Pose::face};

using Rotations = std::array<Quat, kJointCount>;

struct Limb {
    Quat upper, lower;
};

/// Bends two bones so that their end comes as near to `target` as it can. `fold` is 1 for a knee, which points
/// forwards, and -1 for an elbow; `splay` turns it sideways.
Limb Reach(Vec3 target, float upper, float lower, float fold, float splay) {
    // A target out of reach is pointed at but not met. The upper limit keeps a slight bend, and
    // the lower one keeps `corner` from dividing by zero.
    const float distance = std::clamp(Length(target), 0.08f, (upper + lower) * 0.999f);
    // The law of cosines gives the angle between sides `a` and `b`. Thigh, shin and distance all
    // at 0.37 make 60 degrees, so the knee turns by 120.
    const auto corner = [](float a, float b, float opposite) {
        return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f));
    };
    const Vec3 along = Normalized(target);
    // For a limb hanging down, the cross product points forwards, and `fold` reverses it for
    // elbows. It vanishes when the limb points straight sideways, where the downward part still
    // gives a direction.
    const Vec3 hint = glm::cross(along, kRight) * fold + Vec3{splay, -0.15f, 0};
    const Vec3 bulge = Normalized(hint - along * glm::dot(hint, along));
    const float lift = corner(upper, distance, lower);
    const Vec3 x = glm::cross(bulge, along) * fold;
    // Bones hang along -Y, so Y is the reverse of the upper bone's direction. X is the hinge,
    // which lets the lower bone turn about X alone.
    const Vec3 y = -(along * std::cos(lift) + bulge * std::sin(lift));
    return {glm::quat_cast(Mat3{x, y, glm::cross(x, y)}),
            Euler(fold * (180 - Degrees(corner(upper, lower, distance))), 0, 0)};
}

/// Solves the right arm and leg. The left ones are the right ones of the mirrored pose.
void SolveRightSide(const Pose& pose, Rotations& joints) {
    const Quat pelvis = Euler(pose.pelvis);
    const Limb arm = Reach(pose.right, kUpperArm, kForearm, -1, 0.55f);
    // Undoes every rotation above the hand, then turns its -Y to point straight ahead.
    // `rightWrist.z` blends this in before the bend and twist.
    const Quat level = glm::inverse(pelvis * Euler(pose.chest) * arm.upper * arm.lower) * Euler(-90, 0, 0);
    joints[Arm] = arm.upper;
    joints[Forearm] = arm.lower;
    joints[Hand] = Slerp(kNoRotation, level, pose.rightWrist.z) * Euler(pose.rightWrist.x, pose.rightWrist.y, 0);

    const Vec3 ankle = Vec3{kHipSocket.x + 0.015f, kAnkle, 0} + pose.rightFoot;
    // The ankle is placed in the body's space and then brought into the pelvis's, so feet stay put
    // while the hips move. Standing leaves 0.732 of the leg's 0.74, a knee bend of about 17
    // degrees.
    const Limb leg = Reach(glm::inverse(pelvis) * (ankle - kHips - pose.hips) - kHipSocket, kThigh, kShin, 1, 0.12f);
    joints[Thigh] = leg.upper;
    joints[Shin] = leg.lower;
    joints[Foot] = glm::inverse(pelvis * leg.upper * leg.lower) * Euler(pose.toes.x, 6 + pose.pelvis.y / 2, 0);
}

Rotations Solve(const Pose& pose) {
    Rotations joints, mirrored;
    joints[Hips] = Euler(pose.pelvis);
    joints[Chest] = Euler(pose.chest);
    joints[Head] = Euler(pose.head);
    SolveRightSide(pose, joints);
    SolveRightSide(Mirrored(pose), mirrored);
    // Reflecting a rotation in X negates its Y and Z parts. Only the limb joints of `mirrored` are
    // filled in.
    for (std::size_t joint = Arm; joint <= Foot; ++joint) {
        const Quat q = mirrored[joint];
        joints[joint + kLeft] = {q.w, q.x, -q.y, -q.z};
    }
    return joints;
}

AnimationClip Bake(std::string name, Wrap wrap, float length, const std::function<Pose(float)>& poseAt) {
    // Short clips still get 24 steps: half a second would otherwise have 15. A length of 0 leaves
    // a single sample.
    const int steps = std::max(CeilToInt(length * kSamplesPerSecond), length > 0 ? 24 : 0);
    std::array<std::vector<Quat>, kJointCount> rotations;
    std::vector<Curve<Vec3>::Key> hips, eyes, mouth;
    for (int step = 0; step <= steps; ++step) {
        const float time = length * InverseLerp(0, float(steps), float(step));
        const Pose pose = poseAt(time);
        const Rotations solved = Solve(pose);
        for (std::size_t joint = 0; joint < kJointCount; ++joint) rotations[joint].push_back(solved[joint]);
        hips.push_back({time, kHips + pose.hips});
        eyes.push_back({time, {1, 1 - 0.88f * Clamp01(pose.face.x), 1}});
        mouth.push_back({time, {1 - 0.3f * pose.face.y, 1 + 2.2f * pose.face.y, 1}});
    }

    AnimationClip clip(std::move(name), wrap);
    for (std::size_t joint = 0; joint < kJointCount; ++joint)
        if (joint < Eyes || joint > Crown) clip.Rotations(kNames[joint], rotations[joint], length);
    clip.Position(kNames[Hips], {hips, Interpolation::Linear});
    clip.Scale(kNames[Eyes], {eyes, Interpolation::Linear}).Scale(kNames[Mouth], {mouth, Interpolation::Linear});
    return clip;
}

} // namespace

// Hands and feet are swapped without a change of sign, because their X already means outwards on
// either side.
Pose Mirrored(Pose pose) {
    pose.hips.x = -pose.hips.x;
    for (Vec3* angles : {&pose.pelvis, &pose.chest, &pose.head}) *angles *= Vec3{1, -1, -1};
    std::swap(pose.right, pose.left);
    std::swap(pose.rightWrist, pose.leftWrist);
    std::swap(pose.rightFoot, pose.leftFoot);
    std::swap(pose.toes.x, pose.toes.y);
    return pose;
}

AnimationClip PosedClip(std::string name, std::vector<PoseKey> keys, float loopLength) {
    const bool loops = loopLength > 0;
    // `keys` must not be empty, and `loopLength` must come after the last key, as this closing key
    // also sets the clip's length.
    if (loops) keys.push_back({loopLength, keys.front().pose});
    std::vector<Curve<Vec3>> curves;
    for (const auto field : kFields) {
        std::vector<Curve<Vec3>::Key> values;
        for (const PoseKey& key : keys) values.push_back({key.time, key.pose.*field});
        curves.emplace_back(std::move(values), loops ? Interpolation::Cyclic : Interpolation::Smooth);
    }
    return Bake(std::move(name), loops ? Wrap::Loop : Wrap::Once, keys.back().time, [&](float time) {
        Pose pose;
        for (std::size_t i = 0; i < kFields.size(); ++i) pose.*kFields[i] = curves[i].Evaluate(time);
        return pose;
    });
}

// `length` must be above 0. Phases 0 and 1 are both sampled, so `poseAt` has to give the same pose
// for each or the loop will jump.
AnimationClip CycleClip(std::string name, float length, const std::function<Pose(float)>& poseAt) {
    return Bake(std::move(name), Wrap::Loop, length, [&](float time) { return poseAt(time / length); });
}

} // namespace magpie::people
