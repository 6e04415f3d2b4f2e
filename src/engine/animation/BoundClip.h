#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace magpie {

/// The object that a track's path names below `root`, or null.
Object* FindAnimated(Object& root, const std::string& path);
/// Writes a track's sample to an object.
void SetAnimated(Object& object, AnimationClip::Property property, Vec4 value);

/// A clip whose tracks have found their objects.
class BoundClip {
public:
    BoundClip(const AnimationClip& clip, Object& root);

    void Pose(float time) const;
    /// Sets the number tracks alone.
    void SetNumbers(float time) const;

private:
    const AnimationClip* clip_;
    std::vector<Ref<Object>> trackObjects_;
    std::vector<Ref<Object>> numberObjects_;
};

} // namespace magpie
