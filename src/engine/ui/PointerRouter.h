#pragma once

#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace magpie {

struct UiNode;

/// Hands touches, shortcut keys and the mouse wheel to the controls that they are meant for.
class PointerRouter final : public System {
public:
    PointerRouter() : System(Phase::Pointers) {}

    void Tick() override;
    bool Holds(int touchId) const;

private:
    /// A finger that came down on the UI, or a key that stands in for one.
    struct Press {
        PointerEvent event;
        std::optional<Key> key = {};
        Ref<Object> target = {};
        Ref<Object> dragTarget = {};                    ///< Who takes over when the finger moves off.
        std::vector<Ref<PointerHandler>> handlers = {}; ///< Those that are owed an `OnPointerUp`.
        bool ended = false;
    };

    void Begin(const Touch& touch);
    void Follow(Press& press, const Touch& touch);
    void PressShortcut(Key key);
    static void Grab(Press& press, Object& target, bool interactable);
    static void LetGo(Press& press, bool click);
    static void DropHiddenHandlers(Press& press);

    std::vector<Press> presses_;
};

} // namespace magpie
