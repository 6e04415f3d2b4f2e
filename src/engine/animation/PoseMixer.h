#pragma once

#include "engine/animation/BoundClip.h"

#include <map>

namespace magpie {

/// Blends clips on the objects below one root, and writes the result.
///
/// A pose has one value for each property that any clip has touched so far. An object's values when first touched
/// are its resting pose.
class PoseMixer {
public:
    using Pose = std::vector<Vec4>;

    /// A clip's tracks matched to the mixer's channels.
    struct Binding {
        const AnimationClip* clip;
        std::vector<int> channels; ///< -1 for a track whose object is missing or masked out.
        BoundClip numbers;
    };

    /// Only the object that `mask` names and those below it take part. The result lasts as long as the mixer.
    const Binding& Bind(const AnimationClip& clip, Object& root, const std::string& mask);
    const Pose& Rest() const { return rest_; }

    /// Overwrites the values that the clip has tracks for.
    static void Sample(const Binding& binding, float time, Pose& pose);
    /// Moves `pose` towards `other` by `weight`.
    void Mix(Pose& pose, const Pose& other, float weight) const;
    /// Touches only the objects whose values differ from the last pose written.
    void Write(const Pose& pose);

private:
    struct Channel {
        Ref<Object> object;
        AnimationClip::Property property;
        Vec4 written;
    };

    int ChannelFor(Object& object, AnimationClip::Property property);

    std::vector<Channel> channels_;
    Pose rest_;
    std::map<std::pair<const AnimationClip*, std::string>, Binding> bindings_;
};

} // namespace magpie
