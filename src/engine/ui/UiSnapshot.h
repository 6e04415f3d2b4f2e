#pragma once

#include "engine/ui/UiBox.h"

namespace magpie {

class Canvas;
class Graphic;
class PointerHandler;

/// A shown object, with all that it inherits from those above it.
struct UiNode {
    Object* object = nullptr;
    UiBox box;
    Rect clip; ///< Screen pixels.
    int sortOrder = 0;
    float alpha = 1;
    bool interactable = true;
    bool touchable = true;
    bool pressed = false;
    bool greyed = false;
    bool stopsTouches = false; ///< Not inherited.

    Rect VisibleRect() const { return box.ScreenRect().Intersection(clip); }
};

/// The whole UI as it stands, back to front. One is taken only to draw, to place a touch or to inspect, so an idle UI
/// costs nothing. It holds plain pointers: do not keep it past the frame.
class UiSnapshot {
public:
    struct Drawn {
        const UiNode* node;
        const Graphic* graphic;
    };

    /// In a snapshot for drawing, pressed buttons are a little smaller.
    enum class Purpose { Touching, Drawing };

    explicit UiSnapshot(Purpose purpose = Purpose::Touching);

    /// Canvases announce themselves here while they are enabled.
    static std::vector<Canvas*>& Canvases();
    /// The object's enabled handlers.
    static std::vector<PointerHandler*> HandlersOn(const Object& object);

    const std::vector<UiNode>& Nodes() const { return nodes_; }
    /// The enabled graphics that can be seen, back to front.
    std::vector<Drawn> Graphics() const;
    /// Where a finger at that point ends up: the topmost node that stops it, or the nearest one above that which has
    /// a handler. Null when it misses the UI.
    const UiNode* TargetAt(Vec2 screenPosition) const;
    /// The nearest node, from `node` up, that answers to drags.
    const UiNode* DragTargetFrom(const UiNode& node) const;
    /// The topmost of the wanted nodes that a touch can reach.
    template <class Predicate>
    const UiNode* TopmostReachable(Predicate wanted) const {
        for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node)
            if (wanted(*node) && Reachable(*node)) return &*node;
        return nullptr;
    }
    /// Whether a touch in the middle of its visible part would go to it.
    bool Reachable(const UiNode& node) const;

private:
    void Visit(UiNode node, Purpose purpose);
    const UiNode* NodeOf(const Object* object) const;

    std::vector<UiNode> nodes_;
};

} // namespace magpie
