/*
 * Relates screen pixels to canvas units and keeps enabled canvases listed in UiSnapshot.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/device/Screen.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"

namespace magpie {

float Canvas::Scale() {
    // At least one pixel, so that Size never divides by zero. A 2560 by 1080 screen gives min(2,
    // 1.5) = 1.5, and so a height of 720 units.
    const Vec2 ratio = Vec2{glm::max(Screen::Size(), 1)} / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Vec2{Screen::Size()} / Scale(); }

bool Canvas::Shows(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    // Starts at the object itself, so its own canvas counts too.
    for (const Object* above = &object; above; above = above->Parent())
        if (const Canvas* canvas = above->Get<Canvas>(); canvas && !canvas->Enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    PerRun<PointerRouter>();
    OverlayList::SetPainter(Painter::PaintAll);
    UiSnapshot::Canvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(UiSnapshot::Canvases(), this); }

} // namespace magpie
