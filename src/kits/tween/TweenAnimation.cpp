/*
 * Keeps recipes and turns each into a tween when it is first played. Playing and restarting go
 * through `ForEach`, which builds whatever is not alive; pausing, rewinding and rebuilding act on
 * the handles directly and so never build anything.
 */
#include "kits/tween/TweenAnimation.h"

#include <algorithm>

namespace magpie {

TweenAnimation& TweenAnimation::Define(Recipe recipe, std::string id) {
    entries_.push_back({std::move(recipe), std::move(id), {}});
    return *this;
}

void TweenAnimation::Rebuild() {
    // The dead handles stay in their entries, which makes `ForEach` call the recipes again.
    for (const Entry& entry : entries_) entry.tween.Kill();
}

void TweenAnimation::PlayForward(std::string_view id) { ForEach(id, &Tween::PlayForward); }
void TweenAnimation::PlayBackwards(std::string_view id) { ForEach(id, &Tween::PlayBackwards); }

void TweenAnimation::Restart(std::string_view id) {
    // Pauses all entries, not just the matching ones; the restart then sets the chosen ones going.
    Pause();
    ForEach(id, &Tween::Restart);
}

void TweenAnimation::Rewind() {
    for (const Entry& entry : entries_) entry.tween.Rewind();
}

void TweenAnimation::Pause() {
    for (const Entry& entry : entries_) entry.tween.Pause();
}

bool TweenAnimation::IsPlaying() const { return std::ranges::any_of(entries_, &Tween::IsPlaying, &Entry::tween); }

void TweenAnimation::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenAnimation::ForEach(std::string_view id, void (Tween::*operation)() const) {
    for (Entry& entry : entries_) {
        if (!id.empty() && entry.id != id) continue;
        // Without `KeepAlive` a finished tween would be gone, and playing it backwards would build
        // a new one from the end values.
        if (!entry.tween.Alive()) entry.tween = entry.recipe(Owner()).SetId(entry.id).KeepAlive();
        (entry.tween.*operation)();
    }
}

} // namespace magpie
