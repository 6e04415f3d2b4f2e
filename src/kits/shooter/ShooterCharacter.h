#pragma once

#include "engine/core/Component.h"
#include "kits/characters/MouseLook.h"

namespace magpie {

class Gun;

/// The armed first-person player: looks by the look pad and shoots while the touch button "Fire" is held.
/// A `Movement` on the same object does the walking.
class ShooterCharacter : public Component {
public:
    static constexpr const char* kFire = "Fire";

    /// The character in play.
    inline static Ref<ShooterCharacter> ins;

    /// A child at eye height. When empty, the object of the first `Camera` below.
    Ref<Object> camera;
    MouseLook mouseLook;
    Ref<Gun> equippedWeapon; ///< When empty, the first below; there may be none.
    bool running = false;    ///< A running character cannot shoot.

    void SetRunning(bool isRunning) { running = isRunning; }

    void OnCreate() override;
    void OnEnable() override { ins = this; }
    void OnUpdate() override;
};

} // namespace magpie
