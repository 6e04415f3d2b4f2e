/*
 * Keeps the offset in the owner's local position and the other placement values in fields, and
 * asks UiBox afresh for whatever depends on the parents.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Object.h"
#include "engine/ui/UiBox.h"

namespace magpie {

UiRect& UiRect::Create(Object& parent, std::string name, const Placement& placement) {
    UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
    rect.Place(placement);
    return rect;
}

Vec2 UiRect::Offset() const { return Owner().LocalPosition(); }

// This also sets the local Z to 0.
void UiRect::SetOffset(Vec2 offset) { Owner().SetLocalPosition({offset, 0}); }

Placement UiRect::GetPlacement() const { return {anchorMin, anchorMax, pivot, Offset(), size}; }

void UiRect::Place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    size = placement.size;
    SetOffset(placement.offset);
}

Vec2 UiRect::ResolvedSize() const { return UiBox::Of(Owner()).size; }

Rect UiRect::ScreenRect() const { return UiBox::Of(Owner()).ScreenRect(); }

Vec2 UiRect::ScreenPosition() const {
    const UiBox box = UiBox::Of(Owner());
    return box.ToScreen(box.size * pivot);
}

void UiRect::SetScreenPosition(Vec2 pixels) { SetOffset(OffsetFor(pixels)); }

Vec2 UiRect::OffsetFor(Vec2 pixels) const {
    const Object* parent = Owner().Parent();
    const UiBox parentBox = parent ? UiBox::Of(*parent) : UiBox::WholeScreen();
    // Both points are taken in the parent's units, and their difference is added to the offset: a
    // pivot at 100 with offset 20 and a target at 130 give 50. Under a collapsed parent both are
    // zero and the offset stays as it is.
    return Offset() + parentBox.ToLocal(pixels) - parentBox.ToLocal(ScreenPosition());
}

} // namespace magpie
