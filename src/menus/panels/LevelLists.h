#pragma once

// The small parts of level lists.

#include "engine/core/Component.h"

#include <vector>

namespace magpie {

class Image;
class UiRect;

/// The highest open level of the stealth set in that mode, and of the crazy-theft set in any other.
int UnlockedOfMainSets();
/// Shows the locks after index `unlocked`, and hides the rest.
void ShowLocksAbove(const std::vector<Ref<Object>>& locks, int unlocked);
/// Lets touches meet, or pass through, an image and the button on its object.
void SetTakesTouches(Image& image, bool takes);

/// On a lock: while it shows, the button that it lies on cannot be pressed.
class LevelsDisable final : public Component {
public:
    void OnEnable() override { SetParentOpen(false); }
    void OnDisable() override { SetParentOpen(true); }

private:
    void SetParentOpen(bool open);
};

/// Takes the locks off the levels that are open.
class LocksController final : public Component {
public:
    inline static Ref<LocksController> ins;

    std::vector<Ref<Object>> locks;

    /// Kept without a caller: the hub's story panel shows its locks itself, counting open levels rather than sets.
    void LocksHandler() { ShowLocksAbove(locks, UnlockedOfMainSets()); }

    void OnCreate() override { ins = this; }
};

/// Gives a level list its length: the outdoor mode has fewer levels than the others.
class ManageContentLength final : public Component {
public:
    Ref<Object> originalContent;
    Ref<Object> duplicateContent; ///< As long as the outdoor list.
    Ref<UiRect> temp;             ///< As long as the others.

    void OnEnable() override;
};

/// The mode cards and their places.
class LockOpenWorld final : public Component {
public:
    std::vector<Ref<Object>> modesPos, Modes;
};

} // namespace magpie
