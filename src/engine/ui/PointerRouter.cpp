/*
 * Turns raw touches, keys and wheel movement into calls on pointer handlers. A touch that meets
 * UI, or a shortcut key that finds its button, becomes a `Press`, which `Tick` follows until it
 * ends. `Grab` gives a press its handlers and `LetGo` takes them away, so a handler that heard
 * `OnPointerDown` is told once when it is over. An ended press stays listed until the next `Tick`,
 * which lets `Holds` still report it during the frame of the lift.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSnapshot.h"

#include <algorithm>

namespace magpie {
namespace {

// In canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 90;

/// Keys press under ids that no touch has.
constexpr int kFirstKeyId = -1000;

using Hook = void (PointerHandler::*)(const PointerEvent&);

// An earlier callback may have destroyed the handler, so the reference is tested at every call.
void Call(const Ref<PointerHandler>& handler, Hook hook, const PointerEvent& event) {
    if (handler) Guarded("pointer event", [&] { (handler.Get()->*hook)(event); });
}

bool Shown(const Ref<PointerHandler>& handler) {
    return handler && handler->Enabled() && Canvas::Shows(handler->Owner());
}

// Looks at the UI as it is now: a control that has moved away or been covered since the press gets
// no click.
bool Lands(Vec2 position, const Ref<Object>& target) {
    const UiSnapshot ui;
    const UiNode* node = ui.TargetAt(position);
    return node && node->object == target.Get() && node->interactable;
}

void TurnWheel(float notches) {
    const UiSnapshot ui;
    const UiNode* node = ui.TargetAt(Input::PointerPosition());
    // Searching upwards lets the wheel scroll a list while the pointer is over a button inside it.
    if (auto* view = node && node->interactable ? node->object->GetInParent<ScrollView>() : nullptr)
        view->ScrollBy(-notches * kWheelStep);
}

} // namespace

void PointerRouter::Tick() {
    std::erase_if(presses_, [](const Press& press) { return press.ended; });
    const std::span<const Touch> touches = Input::Touches();
    for (Press& press : presses_) {
        DropHiddenHandlers(press);
        if (press.key) {
            press.ended = !Input::Held(*press.key);
            // A key that is no longer held but was not reported as released lets go without a
            // click.
            if (press.ended) LetGo(press, Input::Released(*press.key));
            continue;
        }
        const auto touch = std::ranges::find(touches, press.event.id, &Touch::id);
        // `Began` under a known id is a new touch that reuses it. The old press ends without a
        // click, and `Begin` makes another below.
        if (touch != touches.end() && touch->phase != TouchPhase::Began) {
            Follow(press, *touch);
        } else {
            press.ended = true;
            LetGo(press, false);
        }
    }

    // New presses wait until the loop above is done: adding to `presses_` inside it could
    // invalidate the reference in use.
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Began) Begin(touch);
    for (int key = 0; key < int(Key::Count); ++key)
        if (Input::Pressed(Key(key))) PressShortcut(Key(key));
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

bool PointerRouter::Holds(int touchId) const {
    return std::ranges::any_of(presses_, [&](const Press& press) { return press.event.id == touchId; });
}

void PointerRouter::Begin(const Touch& touch) {
    const UiSnapshot ui;
    const UiNode* node = ui.TargetAt(touch.position);
    // Without a press, this touch stays with the game even if it later slides over a control.
    if (!node) return;
    Press& press = presses_.emplace_back(Press{{touch.id, touch.position, {0, 0}, touch.position}});
    // A target that drags for itself needs no hand-over, and gets `OnDrag` from the first
    // movement.
    if (const UiNode* dragged = ui.DragTargetFrom(*node); dragged && dragged != node)
        press.dragTarget = dragged->object;
    // A target that is not interactable still keeps its press, only without handlers, so the touch
    // counts as being on UI.
    Grab(press, *node->object, node->interactable);
}

void PointerRouter::Follow(Press& press, const Touch& touch) {
    PointerEvent& event = press.event;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    // Measured from where the finger came down, in screen pixels: at scale 2 it must move more
    // than 28.
    if (press.dragTarget && Distance(event.position, event.pressPosition) > kDragThreshold * Canvas::Scale()) {
        // The old handlers hear `OnPointerUp` but no click, so a list can be dragged by its
        // buttons without pressing them.
        LetGo(press, false);
        // Clearing `dragTarget` makes this happen once per press. The taker may be gone by now;
        // then the press goes on without handlers.
        if (Object* taker = std::exchange(press.dragTarget, nullptr).Get()) Grab(press, *taker, true);
    }
    if (event.delta != Vec2{0, 0})
        for (const auto& handler : press.handlers)
            if (handler && handler->Drags()) Call(handler, &PointerHandler::OnDrag, event);

    press.ended = touch.Lifted();
    if (press.ended) LetGo(press, touch.phase == TouchPhase::Ended && Lands(event.position, press.target));
}

void PointerRouter::PressShortcut(Key key) {
    const UiSnapshot ui;
    const UiNode* node = ui.TopmostReachable([key](const UiNode& candidate) {
        const Button* button = candidate.stopsTouches ? candidate.object->Get<Button>() : nullptr;
        return button && button->shortcut == key && button->interactable;
    });
    if (!node) return;
    // Handlers expect a position, so the key seems to press the middle of the button's visible
    // part.
    const Vec2 center = node->VisibleRect().Center();
    Grab(presses_.emplace_back(Press{{kFirstKeyId - int(key), center, {0, 0}, center}, key}), *node->object, true);
}

void PointerRouter::Grab(Press& press, Object& target, bool interactable) {
    press.target = target;
    // All handlers are collected before the first is called, so a callback that changes the object
    // cannot disturb this loop.
    for (PointerHandler* handler : UiSnapshot::HandlersOn(target))
        if (interactable && handler->Interactable()) press.handlers.emplace_back(handler);
    for (const auto& handler : press.handlers) Call(handler, &PointerHandler::OnPointerDown, press.event);
}

void PointerRouter::LetGo(Press& press, bool click) {
    // The list is emptied first, so no handler can be let go twice.
    for (const auto& handler : std::exchange(press.handlers, {})) {
        Call(handler, &PointerHandler::OnPointerUp, press.event);
        // Asked again after `OnPointerUp`, which may have hidden or disabled the handler.
        if (click && Shown(handler) && handler->Interactable()) Call(handler, &PointerHandler::OnClick, press.event);
    }
}

void PointerRouter::DropHiddenHandlers(Press& press) {
    std::erase_if(press.handlers, [&](const Ref<PointerHandler>& handler) {
        if (Shown(handler)) return false;
        // Still owed to a handler that is hidden or switched off in mid-press; a destroyed one is
        // skipped by `Call`.
        Call(handler, &PointerHandler::OnPointerUp, press.event);
        return true;
    });
}

bool Pointers::OverUi(Vec2 screenPosition) { return UiSnapshot{}.TargetAt(screenPosition) != nullptr; }

bool Pointers::TouchOnUi(int touchId) { return PerRun<PointerRouter>().Holds(touchId); }

} // namespace magpie
