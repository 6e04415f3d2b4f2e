#pragma once

// Doors, safes, drawers and panels that open only after a lock mini-game.

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/ui/Gui.h"

#include <string>
#include <vector>

namespace magpie {
class AudioSource;
}

namespace magpie::PKToolkit {

class LockKind;

struct ActivateFunctions {
    Ref<Object> Reciever;
    std::string FunctionName;
};

struct FailFunctions {
    Ref<Object> reciever;
    std::string functionName;
};

/// A lockable thing of a level. The player in its trigger presses `activateButton`; the container then opens, or
/// checks the tool and spawns `lockObj` at the player. The lock calls `Activate` again once `locked` is cleared, or
/// `FailActivate`.
class PKContainer : public Component {
public:
    Template lockObj;
    bool requiresLock = true;
    Ref<Object> door;
    bool locked = true;
    GuiSkin guiSkin;
    Sprite lockedIcon, unlockedIcon; ///< Drawn only when they have a picture or an icon.
    std::string lockedCaption = "Locked";
    std::string unlockedCaption = "Open Door";
    float captionWidth = 300, captionHeight = 100;
    AudioClipPtr soundLocked, soundActivate;
    std::string activateButton = "Interact";
    std::vector<ActivateFunctions> activateFunctions;
    std::vector<FailFunctions> failFunctions;
    std::vector<ClipPtr> activateAnimations;
    int animationIndex = 0;
    Ref<Object> activator;
    bool activatorDetected = false;
    std::string requiredTool;
    EventList<> SuccessCalls, FailCalls, openCalls, closeCalls;
    bool deactivateTriggerAfterOpened = true;
    bool triggerDeactivated = false;
    bool UIgone = false;
    bool ispanel = false;
    std::vector<Ref<Collider>> pk;
    std::vector<Ref<Object>> UI;
    bool showUI = true;
    bool showLockImageHint = false;
    bool hasFrenselShader = false;
    MaterialPtr frenselMaterial;

    void Activate();
    void FailActivate();
    /// A lock that was left without an outcome (the safe's Abort) gives the level's controls back.
    void AbandonLock();
    /// Kept without a caller: every container of this game is found through its trigger.
    void ManualActivate() { activatorDetected = true; }
    void AnimateContainer();
    void OpenDoor();
    /// Kept without a caller: no scene of this game wires it to a container.
    void StopAnimation();
    void EnableCollider();
    void disableCollider();
    void DisableGUI() { showUI = false; }
    void EnableGUI() { showUI = true; }
    void SetFrenselEffectActive(bool on);
    bool CheckRequiredTool();
    void enableUI();
    void disableUI();

    /// The lock on screen that this container spawned, or null.
    LockKind* OpenLock() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SuccessSteps();
    void CallActivateFunctions();
    void Refuse();
    void ApplySmallHint(const Object& lock) const;
    void PlayOnce(const AudioClipPtr& clip);

    int toolIndex_ = 0;
    bool panelTemplate_ = false;
    Ref<Object> openLock_;
};

} // namespace magpie::PKToolkit
