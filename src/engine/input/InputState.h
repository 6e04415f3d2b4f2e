#pragma once

#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <vector>

namespace magpie {

/// Turns the queue of raw events into the per-frame picture that `Input` shows.
struct InputState {
    struct Event {
        enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Hover, Wheel, ReleaseAll } kind;
        int id = 0; ///< Of the touch or key.
        Vec2 value = {};
    };
    using Keys = std::bitset<std::size_t(Key::Count)>;

    std::deque<Event> queue;
    std::vector<Touch> touches;
    Keys held, heldBefore;
    Vec2 pointer, pointerDelta;
    float wheel = 0;
    bool fingers = true;

    void BeginFrame();

private:
    /// False when the event would undo what this frame has yet to show; it then waits for the next.
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);
};

} // namespace magpie
