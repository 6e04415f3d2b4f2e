/*
 * Leads the player from a container's trigger into its lock and back. Entering the trigger arms
 * OnUpdate, which passes a button press to Activate; that either succeeds at once, refuses, or
 * spawns the lock and switches off both the player and the container. The result comes back as
 * another Activate with locked cleared, as FailActivate, or as AbandonLock. disableUI and enableUI
 * work as a pair around all this, with UIgone recording which of them ran last.
 */
#include "locks/PKContainer.h"

#include "economy/experience/PlayerStatsHandler.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventHandler.h"
#include "heist/Switching.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/player/PlayerSpawner.h"
#include "kits/localization/Localization.h"
#include "kits/markers/HudMarkers.h"
#include "kits/touch/TouchInput.h"
#include "kits/tween/Tweens.h"
#include "locks/LockKind.h"
#include "locks/PKInventory.h"
#include "locks/PKPanelLock.h"
#include "locks/PanelHints.h"

#include <array>

namespace magpie::PKToolkit {
namespace {

void ShowCanvases(bool shown) {
    if (GamePlayManager::instance) GamePlayManager::instance->ChangeCanvasState(shown);
}

void OfferButton(bool shown) {
    if (GamePlayManager::instance) GamePlayManager::instance->ChangeLockPickButtonState(shown);
}

struct TemplateKind {
    std::string requiredTool;
    bool panel = false;
};

/// What the template would make, read without waking it: a copy under a holder that is switched off runs no hook.
TemplateKind KindOf(const Template& lock) {
    Object& holder = Object::Create("LockProbe");
    holder.SetActive(false);
    Object& copy = lock.Instantiate(&holder);
    const LockKind* kind = FirstLockKind(copy);
    // The tool's name is copied out here because kind points into the copy, which goes away with
    // the holder.
    TemplateKind read{kind ? kind->requiredTool : std::string(), dynamic_cast<const PKPanelLock*>(kind) != nullptr};
    holder.Destroy();
    return read;
}

} // namespace

void PKContainer::OnEnable() {
    static const std::array<const char*, 7> kCaptions{"Locked Door",    "Puerta cerrada", "Porte verrouillée",
                                                      "Porta trancada", "Pintu Terkunci", "Verschlossene Tür",
                                                      "الباب مغلق"};
    const int language = Prefs::GetInt("languageindex");
    // The translations name a door; a safe, a panel or a bomb keeps its own caption rather than be called one.
    if (language >= 1 && language <= 7 && door) lockedCaption = kCaptions[std::size_t(language - 1)];
    EventHandler::OnLevelTimeUpReward.AddListener(*this, &PKContainer::EnableCollider);
    EventHandler::OnPlayerMovesUpReward.AddListener(*this, &PKContainer::EnableCollider);
    EventHandler::OnDisableGUI.AddListener(*this, &PKContainer::DisableGUI);
    EventHandler::OnEnableGUI.AddListener(*this, &PKContainer::EnableGUI);
}

void PKContainer::OnDisable() {
    EventHandler::OnLevelTimeUpReward.RemoveListener(*this, &PKContainer::EnableCollider);
    EventHandler::OnPlayerMovesUpReward.RemoveListener(*this, &PKContainer::EnableCollider);
    EventHandler::OnDisableGUI.RemoveListener(*this, &PKContainer::DisableGUI);
    EventHandler::OnEnableGUI.RemoveListener(*this, &PKContainer::EnableGUI);
}

void PKContainer::OnStart() {
    if (Owner().ChildCount() > 0)
        if (auto* renderer = Owner().Child(0).Get<Visual>()) {
            frenselMaterial = renderer->OwnMaterial();
            if (frenselMaterial) {
                hasFrenselShader = frenselMaterial->HasProperty("_FresnelExponent");
                SetFrenselEffectActive(true);
            }
        }
    // The spawner's own choice, so that a stored number that it had to correct cannot leave the lock to nobody.
    if (DevArchitecture::PlayerSpawner::ins) activator = DevArchitecture::PlayerSpawner::ins->currentPlayer;
    if (lockObj) {
        // The template has the last word: its tool replaces the one set on the container, even
        // when the template names none.
        const TemplateKind kind = KindOf(lockObj);
        requiredTool = kind.requiredTool;
        panelTemplate_ = kind.panel;
    }
}

void PKContainer::SetFrenselEffectActive(bool on) {
    if (!frenselMaterial) return;
    if (on && hasFrenselShader) {
        // The tween's function keeps its own pointer to the material, so the material lives as
        // long as the tween may write to it.
        const MaterialPtr material = frenselMaterial;
        // The exponent swings between its present value and 1.5, taking 0.4 seconds each way.
        Tweens::Number(Owner(), material->GetFloat("_FresnelExponent"), 1.5f, 0.4f,
                       [material](float exponent) { material->SetFloat("_FresnelExponent", exponent); })
            .SetEase(Ease::Linear)
            .SetLoops(1000, LoopType::Yoyo);
    } else if (!on) {
        frenselMaterial->SetFloat("_FresnelExponent", 4);
        Tweens::Kill(Owner(), true);
    }
}

void PKContainer::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != "Player") return;
    activatorDetected = true;
    OfferButton(true);
}

void PKContainer::OnTriggerExit(Collider& other) {
    if (other.Owner().tag != "Player") return;
    activatorDetected = false;
    OfferButton(false);
}

void PKContainer::OnUpdate() {
    if (activatorDetected && TouchInput::Pressed(activateButton)) {
        HudMarkers::visible = false;
        Activate();
    }
}

void PKContainer::Refuse() {
    // Undoes the hiding that Activate does first, so the player gets the level's controls back
    // after a refusal.
    enableUI();
    ShowCanvases(true);
}

void PKContainer::Activate() {
    // Everything is hidden before the outcome is known. Each early return below therefore has to
    // bring it back, through SuccessSteps or through Refuse.
    ShowCanvases(false);
    disableUI();
    // This is the way back from a solved lock as well as the path of a container that was never
    // locked. Unlike the next case it plays no animation here; what moves is left to the activate
    // functions.
    if (!locked) {
        SuccessSteps();
        CallActivateFunctions();
        return;
    }
    if (!requiresLock) {
        SuccessSteps();
        CallActivateFunctions();
        AnimateContainer();
        return;
    }
    if (!lockObj) {
        Log::Info("This container can't be unlocked");
        PlayOnce(soundLocked);
        Refuse();
        return;
    }
    // Detection goes off before the lock opens, so neither the caption nor another button press
    // gets in its way.
    activatorDetected = false;
    if (!activator || !activator->ActiveInHierarchy()) {
        Refuse();
        return;
    }
    // The check comes first in the condition because it also stores toolIndex_, which is handed to
    // the lock below. Looking at requiredTool first could skip that update.
    if (!CheckRequiredTool() && !requiredTool.empty()) {
        Log::Info("You don't have any {}", requiredTool);
        // The player is still standing in the trigger, so detection comes back on and the button
        // works again without leaving and re-entering.
        activatorDetected = true;
        PlayOnce(soundLocked);
        Refuse();
        return;
    }
    Object& lock = lockObj.Instantiate(activator->Position());
    if (LockKind* kind = FirstLockKind(lock)) {
        // The lock needs the container to report its result to, the player who started it, and the
        // inventory entry its tool comes from.
        kind->lockParent = Owner();
        kind->activator = activator;
        kind->SetRequiredToolIndex(toolIndex_);
        if (dynamic_cast<PKPanelLock*>(kind)) ApplySmallHint(lock);
    }
    // Remembered so that OpenLock can find the lock while it exists.
    openLock_ = lock;
    activator->SetActive(false);
    Owner().SetActive(false);
}

void PKContainer::ApplySmallHint(const Object& lock) const {
    if (auto* hints = lock.GetInChildren<PanelLockUIHandler>(Search::IncludeInactive))
        showLockImageHint ? hints->ShowSmallHint() : hints->HideSmallHint();
}

LockKind* PKContainer::OpenLock() const { return openLock_ ? FirstLockKind(*openLock_) : nullptr; }

void PKContainer::SuccessSteps() {
    // The listeners and events called here can throw. An exception skips the steps that remain,
    // but it is logged and goes no further, so Activate still runs the activate functions.
    try {
        SuccessCalls.Invoke();
        activatorDetected = false;
        enableUI();
        ShowCanvases(true);
        // The same 20 points go to the level's tally and out as an event, so the two amounts have
        // to be changed together.
        if (PlayerStatsHandler::instance) PlayerStatsHandler::instance->levelLockpickXP += 20;
        EventHandler::AddExperience.Send("LockPick", 20);
        OfferButton(false);
        // The flag lets only the first success switch the trigger off; later ones leave the
        // collider as they find it.
        if (deactivateTriggerAfterOpened && !triggerDeactivated) {
            triggerDeactivated = true;
            disableCollider();
        }
    } catch (const std::exception& error) {
        Log::Info("The container's success steps stopped: {}", error.what());
    }
}

void PKContainer::CallActivateFunctions() {
    for (const ActivateFunctions& entry : activateFunctions)
        if (entry.Reciever && !entry.FunctionName.empty()) entry.Reciever->Send({entry.FunctionName});
}

void PKContainer::FailActivate() {
    // Captions stay hidden after a failure until EnableGUI or EnableCollider sets this again.
    showUI = false;
    FailCalls.Invoke();
    enableUI();
    ShowCanvases(true);
    OfferButton(false);
    EventHandler::OnLevelFail.Send();
    for (const FailFunctions& entry : failFunctions)
        if (entry.reciever && !entry.functionName.empty()) entry.reciever->Send({entry.functionName});
    // With its collider off the container cannot be tried again. The time and moves rewards bring
    // it back, as both are wired to EnableCollider.
    disableCollider();
}

void PKContainer::AbandonLock() {
    // The collider stays on, but the player has to enter the trigger anew before the button works.
    activatorDetected = false;
    Refuse();
}

bool PKContainer::CheckRequiredTool() {
    if (requiredTool.empty()) return true;
    if (!lockObj) return false;
    // A missing player or a player without an inventory counts as not having the tool.
    const auto* inventory = activator ? activator->Get<PKInventory>() : nullptr;
    if (!inventory) return false;
    bool found = false;
    // The scan goes on past a match, so the last entry of that tool is the one handed to the lock.
    for (std::size_t index = 0; index < inventory->inventory.size(); ++index) {
        const auto& entry = inventory->inventory[index];
        // An entry with a count of zero does not match. If entries 0, 1 and 2 are all the right
        // tool with counts 1, 3 and 0, the index kept is 1.
        if (entry.tool == requiredTool && entry.count >= 1) {
            toolIndex_ = int(index);
            if (panelTemplate_) Log::Info("ASDSAD");
            found = true;
        }
    }
    return found;
}

void PKContainer::disableUI() {
    // These calls go out on every request, even when the interface is already hidden; the test
    // below guards only the switching.
    openCalls.Invoke();
    // A second pass would empty pk and lose the colliders that enableUI has to switch back on.
    if (UIgone) return;
    if (ispanel) {
        pk.clear();
        // What the panel powers around it goes dark while it is open: beams, alarms and other triggers. Floors, walls
        // and the people on them stay solid, or a guard nearby would drop through the ground.
        for (Collider* collider : Physics::OverlapSphere(Owner().Position(), 6, {layers::kAll})) {
            if (!collider->isTrigger) continue;
            collider->SetEnabled(false);
            // Only colliders switched off here are listed, and enableUI restores exactly this
            // list.
            pk.push_back(collider);
            Log::Info("col disabled");
        }
    }
    UIgone = true;
    for (const Ref<Object>& object : UI) Switch(object, false);
}

void PKContainer::enableUI() {
    closeCalls.Invoke();
    if (!UIgone) return;
    if (ispanel)
        for (const Ref<Collider>& collider : pk)
            if (collider) {
                collider->SetEnabled(true);
                Log::Info("col enabled");
            }
    UIgone = false;
    for (const Ref<Object>& object : UI) Switch(object, true);
}

void PKContainer::AnimateContainer() {
    if (auto* player = Owner().Get<ClipPlayer>()) {
        // A press during a running clip does nothing: no sound, and the index does not move on.
        if (player->IsPlaying()) return;
        if (activateAnimations.empty()) {
            OpenDoor();
        } else if (const ClipPtr& clip = activateAnimations[std::size_t(animationIndex)]) {
            if (!player->HasClip(clip->Name())) player->AddClip(clip);
            player->Play(clip->Name());
            // The clips take turns, wrapping at the end. With two of them the index runs 0, 1, 0,
            // so an opening clip can be followed by a closing one.
            animationIndex = (animationIndex + 1) % int(activateAnimations.size());
        }
    } else if (auto* animator = Owner().Get<Animator>()) {
        animator->SetEnabled(true);
    } else {
        // With nothing to animate, the activation sound is left out too.
        return;
    }
    PlayOnce(soundActivate);
}

void PKContainer::OpenDoor() {
    if (auto* player = Owner().Get<ClipPlayer>()) player->Play();
    // As a trigger the door's box no longer blocks anyone, so the player can walk through.
    if (door)
        if (auto* box = door->Get<BoxCollider>()) box->isTrigger = true;
}

void PKContainer::StopAnimation() {
    if (auto* player = Owner().Get<ClipPlayer>()) player->Stop();
}

void PKContainer::EnableCollider() {
    showUI = true;
    // The search also returns boxes of child objects, so the owner is compared to leave those
    // alone.
    for (auto* box : Owner().GetAllInChildren<BoxCollider>(Search::IncludeInactive))
        if (&box->Owner() == &Owner()) box->SetEnabled(true);
}

void PKContainer::disableCollider() {
    for (auto* box : Owner().GetAllInChildren<BoxCollider>(Search::IncludeInactive))
        if (&box->Owner() == &Owner()) box->SetEnabled(false);
}

void PKContainer::PlayOnce(const AudioClipPtr& clip) {
    // The audio source is added the first time a sound is needed, so a container does not have to
    // come with one.
    if (clip) Owner().GetOrAdd<AudioSource>().PlayOneShot(clip);
}

void PKContainer::OnGui() {
    if (!activatorDetected) return;
    const Vec2 screen = Gui::Size();
    const float w = captionWidth, h = captionHeight;
    // The upper caption is centred on the screen and the lower one starts at its bottom edge. On a
    // 1920 by 1080 screen with the default size both begin at x 810, the upper at y 490 and the
    // lower at 590.
    const Rect upper{screen.x / 2 - w / 2, screen.y / 2 - h / 2, w, h};
    const Rect lower{screen.x / 2 - w / 2, screen.y / 2 + h / 2, w, h};
    const auto icon = [&](const Sprite& sprite) {
        // An empty sprite is skipped, so no blank picture appears in the middle of the screen.
        if (!sprite.texture && !sprite.icon) return;
        Gui::Picture({screen.x / 2 - 32, screen.y / 2 - 32, 64, 64}, sprite);
    };
    if (locked) {
        icon(lockedIcon);
        if (!lockedCaption.empty() && showUI) Gui::Label(upper, lockedCaption, guiSkin);
        if (CheckRequiredTool() || requiredTool.empty()) {
            if (!activateButton.empty() && lockObj && showUI && Localization::Current().CurrentLanguage() == "English")
                Gui::Label(lower, "Press Unlock Button", guiSkin);
        } else if (!activateButton.empty() && lockObj) {
            Gui::Label(lower, "You don't have " + requiredTool, guiSkin);
        }
        return;
    }
    icon(unlockedIcon);
    if (!unlockedCaption.empty() && showUI) Gui::Label(upper, unlockedCaption, guiSkin);
}

} // namespace magpie::PKToolkit
