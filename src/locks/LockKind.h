#pragma once

// What every lock mini-game shares with the container that spawned it.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Math.h"

#include <string>

namespace magpie::PKToolkit {

class PKContainer;

/// A lock's close-up stands where the player stood, so its rays look at its own layer alone and never at the level.
inline constexpr LayerMask kCloseUpLayer = layers::Mask(layers::kCloseUp);

/// Base of the four mini-games. A lock tells its container how it ended exactly once: the first of success, a
/// rewarded unlock and failure stands, and later ones are dropped.
class LockKind : public Component {
public:
    std::string requiredTool;
    Ref<Object> lockParent; ///< The container's object.
    Ref<Object> activator;  ///< The player character.

    /// Where the container found the required tool in the player's inventory.
    virtual void SetRequiredToolIndex(int index) = 0;
    virtual int RequiredToolIndex() const = 0;

    /// Whether an outcome has been chosen.
    bool Decided() const { return decided_; }

protected:
    /// Takes the outcome for the caller; false when another one came first.
    bool Decide();
    /// Null when the lock was spawned without one, or it has gone.
    PKContainer* Container() const;
    /// Switches the container's object back on.
    void WakeContainer() const;
    /// The player has beaten the lock: the container opens. False when there is no container.
    bool OpenContainer() const;
    /// The lock has beaten the player: the container reports the failure.
    void FailContainer() const;
    /// Hands the player back to the level and takes the close-up away.
    void LeaveToLevel();
    /// The player walks away from the lock: it stays shut, the container gives the level's controls back, and no
    /// outcome that comes later is reported. The caller then takes the close-up away.
    void Abandon();

private:
    bool decided_ = false;
};

/// The lock kind on `object`, looked for as the container looks: pin, dial safe, bomb, panel.
LockKind* FirstLockKind(const Object& object);

} // namespace magpie::PKToolkit
