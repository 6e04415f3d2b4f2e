/*
 * Flattens the canvases into a list of nodes from back to front and answers from it what is drawn
 * and what a touch or drag reaches. The constructor visits each outermost canvas, and Visit hands
 * every child a copy of its parent's node, so clip, alpha, sort order and group flags are
 * inherited. Graphics reads the list forwards to paint, while TargetAt reads it backwards to find
 * the topmost hit. The nodes that these return lie inside the snapshot and must not outlive it.
 */
#include "engine/ui/UiSnapshot.h"

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace magpie {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kLeastVisibleAlpha = 0.004f;

struct EnabledCanvases {
    std::vector<Canvas*> list;
};

/// Sibling indices from the root down, which compare as the hierarchy is ordered.
std::vector<int> HierarchyKey(const Object& object) {
    // The third child of the first child of the root with index 1 has the key {1, 0, 2}. A
    // parent's key is the start of its child's, so the parent sorts first.
    std::vector<int> key = object.Parent() ? HierarchyKey(*object.Parent()) : std::vector<int>{};
    key.push_back(object.SiblingIndex());
    return key;
}

void ShowButtonState(const Button& button, UiNode& node, UiSnapshot::Purpose purpose) {
    node.greyed |= button.showsDisabled && !button.interactable;
    // Only drawing shrinks a held button; for other purposes its box keeps the full size.
    if (!button.Held() || !button.showsPress || purpose != UiSnapshot::Purpose::Drawing) return;
    node.pressed = true;
    // The origin must move before the axes shrink, since ToScreen uses them. A box 100 wide starts
    // 2 units further in and spans 96, so it shrinks about its centre, and its children follow.
    node.box.origin = node.box.ToScreen(node.box.size * (1 - kPressedScale) / 2.f);
    node.box.xAxis *= kPressedScale;
    node.box.yAxis *= kPressedScale;
}

bool HidesWholeScreen(const UiSnapshot::Drawn& drawn) {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    if (!image || image->sprite != Sprite{} || image->fillAmount < 1) return false;
    // A turned image is refused because the upright rectangle around it may fill the screen while
    // its corners leave gaps.
    if (drawn.node->alpha * image->color.a * image->bottomTint.a < 1 || drawn.node->box.xAxis.y != 0) return false;
    const Vec2 missing = UiBox::WholeScreen().ScreenRect().Size() - drawn.node->VisibleRect().Size();
    return missing.x < 0.5f && missing.y < 0.5f;
}

} // namespace

std::vector<Canvas*>& UiSnapshot::Canvases() { return PerRun<EnabledCanvases>().list; }

std::vector<PointerHandler*> UiSnapshot::HandlersOn(const Object& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->Enabled())
            handlers.push_back(handler);
    return handlers;
}

UiSnapshot::UiSnapshot(Purpose purpose) {
    std::vector<Object*> roots;
    // A canvas below another one is reached through its parent, so listing it here too would add
    // its nodes twice.
    for (const Canvas* canvas : Canvases())
        if (Object& owner = canvas->Owner(); !owner.Parent() || !owner.Parent()->GetInParent<Canvas>())
            roots.push_back(&owner);
    std::ranges::sort(roots, {}, [](const Object* root) { return HierarchyKey(*root); });

    const UiBox screen = UiBox::WholeScreen();
    for (Object* root : roots) Visit({.object = root, .box = screen, .clip = screen.ScreenRect()}, purpose);
    // The sort must be stable: nodes of equal order keep the hierarchy order in which they were
    // visited.
    std::ranges::stable_sort(nodes_, {}, &UiNode::sortOrder);
}

void UiSnapshot::Visit(UiNode node, Purpose purpose) {
    if (node.box.Collapsed()) return;
    // The node began as a copy of its parent's, and stopping touches is not inherited.
    node.stopsTouches = false;
    for (const auto& owned : node.object->Components()) {
        const Component* component = owned.get();
        if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            // A disabled canvas hides itself and all below it, whereas other disabled components
            // are merely skipped.
            if (!canvas->Enabled()) return;
            node.sortOrder = canvas->sortOrder;
        } else if (!component->Enabled()) {
            continue;
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            node.stopsTouches |= graphic->blocksTouches;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            // Groups add up on the way down: 0.5 inside 0.5 gives 0.25, and an inner group cannot
            // turn back on what an outer one turned off.
            node.alpha *= Clamp01(group->alpha);
            node.interactable &= group->interactable;
            node.touchable &= group->blocksTouches;
        } else if (dynamic_cast<const PointerHandler*>(component)) {
            node.stopsTouches = true;
            if (const auto* button = dynamic_cast<const Button*>(component)) ShowButtonState(*button, node, purpose);
        }
    }
    // Set before the node is stored, so the clip holds for the object's own graphics as well as
    // for its children.
    if (node.object->Get<UiClip>() || node.object->Get<ScrollView>()) node.clip = node.VisibleRect();
    nodes_.push_back(node);

    if (node.object->Children().empty()) return;
    // One placer serves all the children, so the parent's layout is arranged once.
    const ChildPlacer placer{*node.object, node.box};
    const auto visitChild = [&](Object* child) {
        UiNode below = node;
        below.object = child;
        below.box = placer.BoxOf(*child);
        Visit(below, purpose);
    };
    // These are visited after their siblings, and so land later in the list, which puts them on
    // top for both drawing and touches.
    std::vector<Object*> inFront;
    for (Object* child : node.object->Children()) {
        if (!child->ActiveSelf()) continue;
        if (const UiRect* rect = child->Get<UiRect>(); rect && rect->inFront)
            inFront.push_back(child);
        else
            visitChild(child);
    }
    std::ranges::for_each(inFront, visitChild);
}

std::vector<UiSnapshot::Drawn> UiSnapshot::Graphics() const {
    // Shadows and overflowing text reach a little past their boxes.
    const Vec2 overhang{40 * Canvas::Scale()};
    std::vector<Drawn> drawn;
    for (const UiNode& node : nodes_) {
        const Rect rect = node.box.ScreenRect();
        if (!Rect::Between(rect.Min() - overhang, rect.Max() + overhang).Overlaps(node.clip)) continue;
        for (const auto& component : node.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->Enabled() || node.alpha * graphic->color.a < kLeastVisibleAlpha) continue;
            // What was gathered so far lies behind an opaque image that fills the screen, so it is
            // dropped.
            if (HidesWholeScreen({&node, graphic})) drawn.clear();
            drawn.push_back({&node, graphic});
        }
    }
    return drawn;
}

const UiNode* UiSnapshot::NodeOf(const Object* object) const {
    const auto found = std::ranges::find(nodes_, object, &UiNode::object);
    return found != nodes_.end() ? &*found : nullptr;
}

const UiNode* UiSnapshot::TargetAt(Vec2 screenPosition) const {
    const auto hit = std::find_if(nodes_.rbegin(), nodes_.rend(), [&](const UiNode& node) {
        return node.stopsTouches && node.touchable && node.clip.Contains(screenPosition) &&
               node.box.Contains(screenPosition);
    });
    if (hit == nodes_.rend()) return nullptr;
    // The hit may be a mere graphic, such as a picture on a button, so the nearest object at or
    // above it with an enabled handler is the target. With none, the graphic itself is returned
    // and still keeps the touch from what lies behind.
    for (const Object* object = hit->object; object; object = object->Parent())
        if (!HandlersOn(*object).empty())
            if (const UiNode* node = NodeOf(object)) return node;
    return &*hit;
}

const UiNode* UiSnapshot::DragTargetFrom(const UiNode& node) const {
    for (const Object* object = node.object; object; object = object->Parent())
        for (const PointerHandler* handler : HandlersOn(*object))
            if (handler->Drags() && handler->Interactable())
                if (const UiNode* found = NodeOf(object); found && found->interactable) return found;
    return nullptr;
}

bool UiSnapshot::Reachable(const UiNode& node) const {
    const Rect visible = node.VisibleRect();
    // Only the centre is tried, and nodes are compared by address, so the node must come from this
    // same snapshot.
    return node.interactable && !visible.Empty() && TargetAt(visible.Center()) == &node;
}

} // namespace magpie
