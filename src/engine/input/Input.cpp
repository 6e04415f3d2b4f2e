/*
 * Collects raw events in a queue and replays them, once a frame, onto the touches and keys that
 * the query functions read. `BeginFrame` first ages the last frame's state, then applies events in
 * order until one would hide a change not yet shown; that event and those behind it wait. A quick
 * tap is thus spread over two frames instead of vanishing. The queue and the picture share one
 * `InputState` for each run.
 */
#include "engine/core/RunState.h"
#include "engine/input/InputState.h"

#include <strings.h>

namespace magpie {
namespace {

using Kind = InputState::Event::Kind;

InputState& State() { return PerRun<InputState>(); }
void Queue(Kind kind, int id, Vec2 value = {}) { State().queue.push_back({kind, id, value}); }
// New touches join at the back, so the front is the oldest. When it goes, a finger already down
// takes over as the pointer without a press of its own.
const Touch* Oldest() { return State().touches.empty() ? nullptr : &State().touches.front(); }

} // namespace

void InputState::BeginFrame() {
    // Lifted touches have had their frame. They must go before the next line, which would turn
    // them back into resting ones.
    std::erase_if(touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};
    heldBefore = held;
    wheel = 0;

    const Vec2 pointerBefore = pointer;
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    if (!touches.empty()) pointer = touches.front().position;
    // With a touch down its own delta counts, so a finger that lands far from the last pointer
    // position gives zero and not a jump.
    pointerDelta = touches.empty() ? pointer - pointerBefore : touches.front().delta;
}

bool InputState::Apply(const Event& event) {
    // Only presses, hovering and the wheel tell which hands are in use; moves and releases leave
    // the answer alone.
    if (event.kind == Kind::TouchDown || event.kind == Kind::KeyDown || event.kind == Kind::Hover ||
        event.kind == Kind::Wheel)
        fingers = event.kind == Kind::TouchDown && event.id != Input::kMouseTouch;
    switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp: {
        const auto key = std::size_t(event.id);
        // A key changes at most once a frame. If down and up arrive together, the down makes the
        // two sets differ, so the up waits and `Pressed` is seen first.
        if (held[key] != heldBefore[key]) return false;
        held[key] = event.kind == Kind::KeyDown;
        return true;
    }
    case Kind::Hover: pointer = event.value; return true;
    case Kind::Wheel: wheel += event.value.y; return true;
    case Kind::ReleaseAll:
        // A touch that began in this frame must be shown before it is cancelled, so the whole
        // event waits, keys included.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : touches)
            if (!touch.Lifted()) touch.phase = TouchPhase::Canceled;
        held.reset();
        return true;
    default: return ApplyTouch(event);
    }
}

bool InputState::ApplyTouch(const Event& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // Moves and lifts of an unknown id are dropped, such as those that still arrive after
        // `ReleaseAll` cancelled the touch.
        if (event.kind == Kind::TouchDown) touches.push_back({event.id, event.value});
        return true;
    }
    // A new touch shows `Began` for a full frame. A lifted one blocks its id until the next frame
    // removes it, so a reused id starts as a fresh touch.
    if (touch->phase == TouchPhase::Began || touch->Lifted()) return false;
    // Adds up, since several moves may land in one frame: from 10 to 12 to 15 gives 5.
    touch->delta += event.value - touch->position;
    touch->position = event.value;
    // A second `TouchDown` for a live id also gets here and counts as a move.
    if (event.kind == Kind::TouchUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->delta != Vec2{0})
        touch->phase = TouchPhase::Moved;
    return true;
}

std::span<const Touch> Input::Touches() { return State().touches; }
bool Input::Held(Key key) { return State().held[std::size_t(key)]; }
bool Input::Pressed(Key key) { return Held(key) && !State().heldBefore[std::size_t(key)]; }
bool Input::Released(Key key) { return !Held(key) && State().heldBefore[std::size_t(key)]; }
Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::PointerDelta() { return State().pointerDelta; }
bool Input::PointerHeld() { return Oldest() && !Oldest()->Lifted(); }
bool Input::PointerPressed() { return Oldest() && Oldest()->phase == TouchPhase::Began; }
bool Input::PointerReleased() { return Oldest() && Oldest()->Lifted(); }
float Input::Wheel() { return State().wheel; }
bool Input::FingersInUse() { return State().fingers; }

std::optional<Key> Input::KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const int letter = std::toupper(static_cast<unsigned char>(name[0]));
        // Relies on letters, and below on digits, being consecutive in `Key`: 'c' is `Key::A` + 2.
        if (letter >= 'A' && letter <= 'Z') return Key(int(Key::A) + letter - 'A');
        if (letter >= '0' && letter <= '9') return Key(int(Key::Num0) + letter - '0');
    }
    constexpr const char* kNames[] = {"Up",  "Down",  "Left",    "Right", "Space",      "Enter",      "Escape",
                                      "Tab", "Shift", "Control", "Alt",   "MouseRight", "MouseMiddle"};
    // The names must stand in the order of `Key` from `Up` on. This catches a missing or extra
    // name, but not two that are swapped.
    static_assert(int(Key::Up) + std::ssize(kNames) == int(Key::Count));
    for (int i = 0; i < std::ssize(kNames); ++i)
        if (strcasecmp(std::string{name}.c_str(), kNames[i]) == 0) return Key(int(Key::Up) + i);
    return std::nullopt;
}

void InputFeed::TouchDown(int id, Vec2 position) { Queue(Kind::TouchDown, id, position); }
void InputFeed::TouchMove(int id, Vec2 position) { Queue(Kind::TouchMove, id, position); }
void InputFeed::TouchUp(int id, Vec2 position) { Queue(Kind::TouchUp, id, position); }
void InputFeed::KeyDown(Key key) { Queue(Kind::KeyDown, int(key)); }
void InputFeed::KeyUp(Key key) { Queue(Kind::KeyUp, int(key)); }
void InputFeed::MouseHover(Vec2 position) { Queue(Kind::Hover, 0, position); }
void InputFeed::Wheel(float notches) { Queue(Kind::Wheel, 0, {0, notches}); }
void InputFeed::ReleaseAll() { Queue(Kind::ReleaseAll, 0); }

} // namespace magpie
