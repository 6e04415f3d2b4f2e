#pragma once

#include "engine/animation/Curve.h"

#include <functional>
#include <memory>
#include <string>

namespace magpie {

class Object;

/// What a clip does at its end.
enum class Wrap {
    Once, ///< Stays on its last pose.
    Loop,
    PingPong
};

/// Keyframed movement of an object and its descendants. It is as long as its last key or event.
///
/// A track names its object by `path`: empty for the animated object itself, else a path such as "Arm/Hand" or the
/// name of any descendant. Tracks whose object is missing are skipped. Values are local. A clip holds no scene
/// state, so one may serve many objects for the life of the process.
///
///     AnimationClip("DoorOpen").Rotation("", {{0, {0, 0, 0}}, {0.8f, {0, 95, 0}}}).Event(0.8f, "Opened").Share()
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale };
    using Setter = std::function<void(Object&, float)>;
    using Callback = std::function<void(Object&)>;

    /// One property of one object's transform.
    struct Track {
        std::string path;
        Property property;
        std::vector<float> times;
        std::vector<Vec4> values; ///< Close enough together to be joined by straight lines.

        /// A vector in xyz, or a quaternion in xyzw that is not quite of unit length.
        Vec4 Sample(float time) const;
        void Append(float time, Vec3 vector);
        void Append(float time, Quat rotation);
    };
    struct NumberTrack {
        std::string path;
        Curve<float> curve;
        Setter set;
    };
    struct TimedEvent {
        float time;
        Callback call;
    };

    explicit AnimationClip(std::string name, Wrap wrap = Wrap::Once) : name_(std::move(name)), wrap_(wrap) {}

    AnimationClip& Position(std::string path, const Curve<Vec3>& curve);
    /// Keys are Euler angles and are blended as numbers, so 0 to 720 turns twice.
    AnimationClip& Rotation(std::string path, const Curve<Vec3>& curve);
    /// Ready-made rotations, evenly spread over `seconds`.
    AnimationClip& Rotations(std::string path, const std::vector<Quat>& samples, float seconds);
    AnimationClip& Scale(std::string path, const Curve<Vec3>& curve);
    /// Any other quantity, such as an alpha or a light's strength. These are set, never cross-faded.
    AnimationClip& Number(std::string path, Curve<float> curve, Setter set);
    /// Keeps the object at `path` active from `from` until `until`, and inactive otherwise.
    AnimationClip& Active(std::string path, float from, float until);
    /// Sends a `Message` to the animated object's components when playback passes `time` going forwards.
    AnimationClip& Event(float time, std::string message, float number = 0, std::string text = {});
    /// As `Event`, but calls `call` with the animated object.
    AnimationClip& Call(float time, Callback call);
    /// Makes the clip at least this long.
    AnimationClip& LastUntil(float seconds);
    /// Moves the finished clip into the form that players take.
    std::shared_ptr<const AnimationClip> Share() { return std::make_shared<const AnimationClip>(std::move(*this)); }

    const std::string& Name() const { return name_; }
    Wrap Wrapping() const { return wrap_; }
    float Length() const { return length_; }
    /// Where in the clip playback stands after `elapsed` seconds.
    float WrapTime(float elapsed) const;
    /// Puts `root` and its descendants into the pose at `time`. It searches for each object: not for each frame.
    void Pose(Object& root, float time) const;
    /// Fires the events in [from, to) of elapsed time; also those at the very end when `to` has reached it.
    void FireEvents(Object& root, float from, float to) const;

    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<NumberTrack>& NumberTracks() const { return numberTracks_; }

private:
    AnimationClip& AddTrack(std::string path, Property property, const Curve<Vec3>& curve);

    std::string name_;
    Wrap wrap_;
    float length_ = 0;
    std::vector<Track> tracks_;
    std::vector<NumberTrack> numberTracks_;
    std::vector<TimedEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace magpie
