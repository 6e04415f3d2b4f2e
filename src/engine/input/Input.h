#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <span>
#include <string_view>

namespace magpie {

// clang-format off
/// `Escape` is also the phone's back key.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Shift, Control, Alt,
    MouseRight, MouseMiddle,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;    ///< The same from `Began` to `Ended`.
    Vec2 position; ///< Screen pixels.
    Vec2 delta;    ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. The left mouse button is a finger like any other.
namespace Input {
/// The id of the touch that the mouse makes.
inline constexpr int kMouseTouch = -1;

/// Oldest first. A touch is `Began` in one frame and lifted in a later one, however quick it was.
std::span<const Touch> Touches();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);

/// The pointer is the oldest touch, or the hovering mouse when there is none.
Vec2 PointerPosition();
Vec2 PointerDelta();
bool PointerHeld();
bool PointerPressed();
bool PointerReleased();
/// Notches of the mouse wheel, positive away from the player.
float Wheel();
/// Whether the latest press came from a finger rather than from the mouse or a key, for help that names the hands in
/// use. A touch screen is assumed until the player shows otherwise.
bool FingersInUse();

/// "W", "5", "Space", "Escape", "MouseRight"; in any case.
std::optional<Key> KeyNamed(std::string_view name);
} // namespace Input

/// Where the window, a test or a script puts raw events. They show in `Input` from the next frame.
namespace InputFeed {
void TouchDown(int id, Vec2 position);
void TouchMove(int id, Vec2 position);
void TouchUp(int id, Vec2 position);
void KeyDown(Key key);
void KeyUp(Key key);
void MouseHover(Vec2 position);
void Wheel(float notches);
/// Cancels every touch and releases every key, as when the focus is lost.
void ReleaseAll();
} // namespace InputFeed

} // namespace magpie
