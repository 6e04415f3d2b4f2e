/*
 * Works out where an object's rectangle lies on the screen. UiBox::Of climbs to the outermost
 * canvas, starts there from the whole screen and lets a ChildPlacer place one level at a time on
 * the way back down. A box is a size, an origin and two axes in pixels, so scale and rotation pass
 * from parent to child through the axes.
 */
#include "engine/ui/UiBox.h"

#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace magpie {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

const Layout* LayoutOf(const Object& object) {
    const Layout* layout = object.Get<Layout>();
    return layout && layout->Enabled() ? layout : nullptr;
}

} // namespace

UiBox UiBox::WholeScreen() {
    const float scale = Canvas::Scale();
    return {Canvas::Size(), {0, 0}, {scale, 0}, {0, scale}};
}

UiBox UiBox::Of(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent || !parent->GetInParent<Canvas>()) return WholeScreen();
    return ChildPlacer{*parent, Of(*parent)}.BoxOf(object);
}

Rect UiBox::ToScreen(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    // Absolute axes give the reach of a turned rectangle: 100 by 20 units turned a quarter at
    // scale 1 comes out 20 wide and 100 high.
    const Vec2 half = (glm::abs(xAxis) * local.width + glm::abs(yAxis) * local.height) / 2.f;
    return Rect::Between(center - half, center + half);
}

bool UiBox::Collapsed() const { return std::abs(Cross(xAxis, yAxis)) < 1e-6f; }

Vec2 UiBox::ToLocal(Vec2 screen) const {
    if (Collapsed()) return {0, 0};
    const Vec2 away = screen - origin;
    // Solves away = xAxis * x + yAxis * y for x and y. The divisor is the area that Collapsed
    // tests, so the check above must come first.
    return Vec2{Cross(away, yAxis), Cross(xAxis, away)} / Cross(xAxis, yAxis);
}

bool UiBox::Contains(Vec2 screen) const {
    return !Collapsed() && Rect::Between({0, 0}, size).Contains(ToLocal(screen));
}

ChildPlacer::ChildPlacer(const Object& parent, const UiBox& parentBox)
    : box_(parentBox), scrollView_(parent.Get<ScrollView>()) {
    if (const Layout* layout = LayoutOf(parent)) arrangement_ = layout->Arrange(box_.size);
}

std::optional<Rect> ChildPlacer::SlotOf(const Object& child) const {
    for (const auto& [object, slot] : arrangement_.slots)
        if (object == &child) return slot;
    return {};
}

UiBox ChildPlacer::BoxOf(const Object& child) const {
    const UiRect* rect = child.Get<UiRect>();
    // An object without a UiRect takes the default anchors, which fill the parent, and is still
    // shifted by its local position.
    const Placement at = rect ? rect->GetPlacement() : Placement{.offset = Vec2{child.LocalPosition()}};
    const std::optional<Rect> slot = SlotOf(child);
    const Rect span = slot ? *slot : Rect::Between(at.anchorMin * box_.size, at.anchorMax * box_.size);

    // A layout slot sets the size outright, while anchors add the rectangle's own size, which may
    // be negative: a span of 100 with -120 gives 0, not -20.
    Vec2 size = glm::max(slot ? span.Size() : span.Size() + at.size, 0.f);
    if (const Layout* layout = LayoutOf(child); layout && layout->growsToFit)
        size = glm::max(size, layout->Arrange(size).extent);

    Vec2 pivot = span.Min() + span.Size() * at.pivot + at.offset;
    if (scrollView_ && rect && scrollView_->content.Get() == rect) {
        // Content 500 high in a view 200 high can move 300, so a value of 0.5 lifts it by 150.
        // Content that fits does not move.
        const Vec2 scrolled = glm::max(size - box_.size, 0.f) * scrollView_->Value();
        pivot += scrollView_->horizontal ? Vec2{-scrolled.x, 0} : Vec2{0, scrolled.y};
    }

    const auto axis = [&](Vec3 local) {
        const Vec3 turned = child.LocalRotation() * (local * child.LocalScale());
        return box_.xAxis * turned.x + box_.yAxis * turned.y;
    };
    const Vec2 xAxis = axis(kRight), yAxis = axis(kUp);
    const Vec2 fromCorner = size * at.pivot;
    // Stepping back from the pivot along the turned and scaled axes finds the corner, which keeps
    // the pivot in place whatever the rotation or scale.
    return {size, box_.ToScreen(pivot) - xAxis * fromCorner.x - yAxis * fromCorner.y, xAxis, yAxis};
}

} // namespace magpie
