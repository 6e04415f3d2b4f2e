#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/BoundClip.h"
#include "engine/animation/Ease.h"
#include "engine/core/EventList.h"

#include <optional>

namespace magpie {

/// Where a camera stands and what it looks at, in world space.
struct Viewpoint {
    Vec3 position;
    Vec3 lookAt;
};

/// Directs a cut-scene: tracks laid out in seconds, played once. It lasts until its last track ends.
/// Tracks whose object has been destroyed are skipped.
class Timeline : public Animated {
public:
    /// Plays from the start whenever the component is enabled.
    bool playOnEnable = true;
    /// Raised when playback reaches the end.
    EventList<> onFinished;

    /// Keeps `object` active from `from` until `until`, and inactive outside all such spans.
    Timeline& Activate(Object& object, float from, float until);
    /// Plays `clip` on `root` from `from`, for `seconds` or else for the clip's length.
    Timeline& PlayClip(Object& root, ClipPtr clip, float from, std::optional<float> seconds = {});
    /// A camera shot that glides between two viewpoints. Consecutive shots cut.
    Timeline& Shot(Object& camera, float from, float until, Viewpoint start, Viewpoint end,
                   Ease ease = Ease::InOutSine);
    /// Carries `object` along a straight line in world space, facing the way it goes.
    Timeline& Travel(Object& object, float from, float until, Vec3 start, Vec3 end, Ease ease = Ease::Linear);
    /// Calls `step` each frame of the span with its progress, and last with exactly 1.
    Timeline& During(float from, float until, std::function<void(float)> step);
    Timeline& Call(float time, Action action);
    /// Makes the timeline at least this long.
    Timeline& LastUntil(float seconds);

    /// From where it was paused, or else from the start.
    void Play();
    void Pause() { playing_ = false; }
    /// Rewinds without raising `onFinished`.
    void Stop();
    /// Jumps ahead, no further than the end: the next frame makes every call on the way.
    void SkipTo(float seconds);
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;

private:
    struct Span {
        float from, until;
        std::function<void(float)> step;
        bool done = false;
    };
    struct Activation {
        Ref<Object> object;
        std::vector<Vec2> spans;
    };

    void Advance(float seconds) override;

    std::vector<Span> spans_; ///< In order of their starts.
    std::vector<Activation> activations_;
    float elapsed_ = 0;
    float duration_ = 0;
    bool playing_ = false;
};

} // namespace magpie
