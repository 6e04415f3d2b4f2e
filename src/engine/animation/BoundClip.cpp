/*
 * Binding looks up each track's object once, so posing only samples tracks and writes values. The
 * object lists run parallel to the clip's track lists, so a track without an object keeps a null
 * entry and is passed over.
 */
#include "engine/animation/BoundClip.h"

#include "engine/core/Object.h"

namespace magpie {

Object* FindAnimated(Object& root, const std::string& path) {
    if (path.empty()) return &root;
    Object* child = root.FindChild(path);
    return child ? child : root.FindDescendant(path);
}

void SetAnimated(Object& object, AnimationClip::Property property, Vec4 value) {
    switch (property) {
    case AnimationClip::Property::Position: return object.SetLocalPosition(value);
    case AnimationClip::Property::Rotation:
        // A sample keeps w last, but this constructor takes it first. Blended samples drift from
        // unit length, hence the normalising.
        return object.SetLocalRotation(glm::normalize(Quat{value.w, value.x, value.y, value.z}));
    case AnimationClip::Property::Scale: return object.SetLocalScale(value);
    }
}

// The clip is held by a bare pointer, so it must outlive this object.
BoundClip::BoundClip(const AnimationClip& clip, Object& root) : clip_(&clip) {
    for (const auto& track : clip.Tracks()) trackObjects_.emplace_back(FindAnimated(root, track.path));
    for (const auto& track : clip.NumberTracks()) numberObjects_.emplace_back(FindAnimated(root, track.path));
}

void BoundClip::Pose(float time) const {
    for (std::size_t i = 0; i < trackObjects_.size(); ++i) {
        const auto& track = clip_->Tracks()[i];
        if (Object* object = trackObjects_[i].Get()) SetAnimated(*object, track.property, track.Sample(time));
    }
    SetNumbers(time);
}

void BoundClip::SetNumbers(float time) const {
    for (std::size_t i = 0; i < numberObjects_.size(); ++i) {
        const auto& track = clip_->NumberTracks()[i];
        if (Object* object = numberObjects_[i].Get()) track.set(*object, track.curve.Evaluate(time));
    }
}

} // namespace magpie
