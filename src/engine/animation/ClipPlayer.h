#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/BoundClip.h"

#include <optional>

namespace magpie {

/// Plays one clip at a time on its object, without blending: doors, locks, sweeping cameras.
///
/// Each clip has its own time and speed. A `Wrap::Once` clip stops when it runs off either end, leaving that pose
/// and keeping that time. Operations on an unknown name do nothing, and its readings are 0.
class ClipPlayer : public Animated {
public:
    /// Plays the default clip whenever the component is enabled.
    bool playOnEnable = false;

    /// The first clip added is the default, which an empty name stands for.
    ClipPlayer& AddClip(ClipPtr clip);
    bool HasClip(std::string_view name) const;

    /// Plays on from the clip's time, or afresh when it had run off its end (at a negative speed: its start). A
    /// different clip that was playing is stopped. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Stops and rewinds, leaving the objects as they stand.
    void Stop();
    bool IsPlaying() const { return playing_.has_value(); }
    bool IsPlaying(std::string_view name) const;

    float Length(std::string_view name) const;
    /// Seconds played; for a looping clip it grows past the length.
    float ClipTime(std::string_view name) const;
    void SetClipTime(std::string_view name, float seconds);
    float Speed(std::string_view name) const;
    /// Negative plays backwards.
    void SetSpeed(std::string_view name, float speed);

    void OnEnable() override;

private:
    struct Entry {
        ClipPtr clip;
        std::optional<BoundClip> bound = {};
        float time = 0;
        float speed = 1;
        bool ranOut = false;
    };

    void Advance(float seconds) override;
    std::optional<std::size_t> IndexOf(std::string_view name) const;

    std::vector<Entry> entries_;
    std::optional<std::size_t> playing_;
};

} // namespace magpie
