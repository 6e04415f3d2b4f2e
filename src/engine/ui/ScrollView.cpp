/*
 * Scrolls content by a value from 0 at its start to 1 at its end. Drags and the wheel move it
 * through `ScrollBy`; a drag also leaves a speed, which `OnUpdate` turns into a glide after the
 * finger lifts. The indicator draws the part that `Window` reports as visible.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiRect.h"

namespace magpie {
namespace {

// How quickly speed is lost, per second: in a glide, and under a finger that rests.
constexpr float kGlideFriction = 4;
constexpr float kHeldFriction = 25;
// Canvas units per second, as is the next; below this a glide stops.
constexpr float kLeastSpeed = 10;
constexpr float kGreatestSpeed = 3000;

} // namespace

void ScrollView::SetValue(float value) {
    value_ = std::isnan(value) ? 0 : Clamp01(value);
    speed_ = 0;
}

float ScrollView::Range() const {
    if (!content) return 0;
    const Vec2 excess = content->ResolvedSize() - UiBox::Of(Owner()).size;
    return std::max(horizontal ? excess.x : excess.y, 0.f);
}

void ScrollView::ScrollBy(float distance) {
    // With a range of 400, a distance of 90 adds 0.225.
    if (const float range = Range(); range > 0) value_ = Clamp01(value_ + distance / range);
}

std::pair<float, float> ScrollView::Window() const {
    const float range = Range();
    // Content of 1000 in a view of 400 hides 0.6 of itself, so at value 0.5 the window runs from
    // 0.3 to 0.7.
    const float hidden = range > 0 ? range / content->ResolvedSize()[horizontal ? 0 : 1] : 0;
    return {hidden * value_, 1 - hidden * (1 - value_)};
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Content follows the finger: moving up or left leads towards the end.
    const float distance = (horizontal ? -event.delta.x : event.delta.y) / Canvas::Scale();
    ScrollBy(distance);
    // The least duration avoids a division by zero.
    speed_ = std::clamp(distance / std::max(Time::RealDelta(), 1e-3f), -kGreatestSpeed, kGreatestSpeed);
}

void ScrollView::OnPointerUp(const PointerEvent&) { held_ = false; }

void ScrollView::OnUpdate() {
    if (std::abs(speed_) < kLeastSpeed) return;
    if (!held_) ScrollBy(speed_ * Time::RealDelta());
    // Under a resting finger, 1000 falls to about 82 in 0.1 s, so a drag that pauses before
    // lifting hardly glides. Once released, the same speed carries about 250 units.
    speed_ *= std::exp(-(held_ ? kHeldFriction : kGlideFriction) * Time::RealDelta());
}

void ScrollIndicator::Paint(Painter& painter, Vec2 box) const {
    const auto [from, to] = view ? view->Window() : std::pair{0.f, 1.f};
    // Nothing to scroll. A missing `view` also ends here, before it is used below.
    if (to - from > 0.999f) return;
    const float radius = std::min(box.x, box.y) / 2;
    painter.RoundedRect(Rect::Between({0, 0}, box), radius, color.WithAlpha(color.a * 0.2f));
    // Y points up while the window counts from the top: 0 to 0.4 in a height of 200 covers y from
    // 120 to 200.
    painter.RoundedRect(view->horizontal ? Rect::Between({box.x * from, 0}, {box.x * to, box.y})
                                         : Rect::Between({0, box.y * (1 - to)}, {box.x, box.y * (1 - from)}),
                        radius, color);
}

} // namespace magpie
