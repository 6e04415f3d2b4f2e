/*
 * Gives every object property that a bound clip moves a channel, whose number is also its index in
 * a pose. Bind all the clips first, then copy `Rest()`, sample and mix into such copies, and write
 * the result. A pose copied before a later `Bind` may be too short for the new channels.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/core/Object.h"

namespace magpie {
namespace {

using Property = AnimationClip::Property;

Vec4 Read(const Object& object, Property property) {
    if (property != Property::Rotation)
        return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
    const Quat q = object.LocalRotation();
    return {q.x, q.y, q.z, q.w};
}

} // namespace

const PoseMixer::Binding& PoseMixer::Bind(const AnimationClip& clip, Object& root, const std::string& mask) {
    const std::pair key{&clip, mask};
    // The root is not part of the key, so one mixer must keep to one root.
    if (const auto known = bindings_.find(key); known != bindings_.end()) return known->second;

    Binding binding{&clip, {}, {clip, root}};
    const Object* masked = FindAnimated(root, mask);
    for (const auto& track : clip.Tracks()) {
        Object* object = FindAnimated(root, track.path);
        const bool moves = object && masked && object->IsUnder(*masked);
        binding.channels.push_back(moves ? ChannelFor(*object, track.property) : -1);
    }
    // Map entries do not move, so this reference stays good as more clips are bound.
    return bindings_.emplace(key, std::move(binding)).first->second;
}

int PoseMixer::ChannelFor(Object& object, Property property) {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].object.Get() == &object && channels_[i].property == property) return int(i);
    rest_.push_back(Read(object, property));
    // `written` starts as the resting value, so an object is left alone until its mixed value
    // differs.
    channels_.push_back({object, property, rest_.back()});
    return int(channels_.size()) - 1;
}

void PoseMixer::Sample(const Binding& binding, float time, Pose& pose) {
    const auto& tracks = binding.clip->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (const int channel = binding.channels[i]; channel >= 0) pose[std::size_t(channel)] = tracks[i].Sample(time);
}

void PoseMixer::Mix(Pose& pose, const Pose& other, float weight) const {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // A quaternion and its negative are the same rotation; a negative dot product means that
        // the other sign is nearer.
        const bool longWayRound = channels_[i].property == Property::Rotation && glm::dot(pose[i], other[i]) < 0;
        pose[i] += ((longWayRound ? -other[i] : other[i]) - pose[i]) * weight;
    }
}

void PoseMixer::Write(const Pose& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        Channel& channel = channels_[i];
        if (std::exchange(channel.written, pose[i]) == pose[i]) continue;
        if (Object* object = channel.object.Get()) SetAnimated(*object, channel.property, pose[i]);
    }
}

} // namespace magpie
