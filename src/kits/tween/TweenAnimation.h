#pragma once

#include "kits/tween/Tween.h"

#include <vector>

namespace magpie {

/// Tweens that a scene sets up on an object and game code plays: a text's punch, a panel's slide in and out.
///
///     text.Add<TweenAnimation>().Define([](Object& o) { return Tweens::PunchScale(o, {}, 0.3f); });
///
/// An operation with an id acts on the tweens of that id; without one, on all. Each tween is built when it is first
/// played, and then kept.
class TweenAnimation : public Component {
public:
    using Recipe = std::function<Tween(Object&)>;

    /// Restarts all its tweens whenever the component is enabled.
    bool playOnEnable = false;

    TweenAnimation& Define(Recipe recipe, std::string id = {});

    /// Drops the tweens built so far, so that the next play starts from the object's values at that time.
    void Rebuild();
    void PlayForward(std::string_view id = {});
    void PlayBackwards(std::string_view id = {});
    /// Also pauses the tweens of other ids, which would fight over the object.
    void Restart(std::string_view id = {});
    void Rewind();
    void Pause();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDestroy() override { Rebuild(); }

private:
    struct Entry {
        Recipe recipe;
        std::string id;
        Tween tween;
    };

    void ForEach(std::string_view id, void (Tween::*operation)() const);

    std::vector<Entry> entries_;
};

} // namespace magpie
