/*
 * Drives the wire panel's guided tutorial and its hint overlays. PanelLockUIHandler decides at
 * start whether the start hint comes first; the tutorial then begins at once or on the OK button.
 * Each plug event runs Steps again, which advances the tutorial by one picture and one slot, until
 * _OnSuccess frees all slots and records completion. Stored preferences carry both the completed
 * tutorial and the dismissed hint into later sessions.
 */
#include "locks/PanelHints.h"

#include "ads/formats/RewardedVideoManger.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "locks/PKPanelLock.h"

namespace magpie::PKToolkit {

bool PKPanelLockTutorial::isTutorialCompleted() const { return Prefs::GetInt(TUTORIAL_PREF) == 1; }

void PKPanelLockTutorial::EnableSlots(bool enabled) const {
    for (const Ref<Object>& slot : slots)
        if (slot)
            if (auto* box = slot->Get<BoxCollider>()) box->SetEnabled(enabled);
}

void PKPanelLockTutorial::OnCreate() {
    // Locks the slots from the outset, so nothing can be plugged before the first step opens its
    // slot.
    if (!isTutorialCompleted()) EnableSlots(false);
}

void PKPanelLockTutorial::ShowTutorial() {
    Log::Info("Show Tutorial {}", !Prefs::Has(TUTORIAL_PREF));
    if (Prefs::GetInt(TUTORIAL_PREF) != 0) {
        Switch(MainTutorialObj, false);
        return;
    }
    Switch(MainTutorialObj, true);
    StopSequence(steps_);
    steps_ = StartSequence(Steps());
}

void PKPanelLockTutorial::_OnPlugIn() {
    if (isTutorialCompleted()) return;
    // Only one run may be pending. A second plug within the one-second wait restarts the wait, and
    // tutorialIndex still advances once.
    StopSequence(steps_);
    steps_ = StartSequence(Steps());
}

void PKPanelLockTutorial::_OnPlugOut() { _OnPlugIn(); }

// One run is one step: at index 2 it hides picture 1, shows picture 2 and opens slot 2 alone. Once
// the pictures run out, a run only locks the slots, and _OnSuccess is what opens them again.
Sequence PKPanelLockTutorial::Steps() {
    EnableSlots(false);
    co_await Seconds(1);
    if (tutorialIndex < std::ssize(tutorialObjs)) {
        if (tutorialIndex > 0) Switch(tutorialObjs[std::size_t(tutorialIndex - 1)], false);
        Switch(tutorialObjs[std::size_t(tutorialIndex)], true);
        if (tutorialIndex < std::ssize(slots) && slots[std::size_t(tutorialIndex)])
            if (auto* box = slots[std::size_t(tutorialIndex)]->Get<BoxCollider>()) box->SetEnabled(true);
        ++tutorialIndex;
    }
}

void PKPanelLockTutorial::_OnSuccess() {
    // Stopped first, or a waiting step would still show its picture after the tutorial is over.
    StopSequence(steps_);
    EnableSlots(true);
    Log::Info("OnSuccess");
    Switch(MainTutorialObj, false);
    Prefs::SetInt(TUTORIAL_PREF, 1);
    Prefs::Save();
}

void PanelLockUIHandler::OnStart() {
    Switch(tutorialText, true);
    Switch(tutorialPointerImage, true);
    Schedule("HidePointer", pointerDisableTime, [this] { Switch(tutorialPointerImage, false); });
    // A stored 0 means the hint is still wanted. The tutorial then waits for the OK button, so the
    // two don't overlap.
    const bool startHint = Prefs::GetInt(SHOW_START_HINT) == 0;
    Switch(hintPanel, startHint);
    if (startHint) {
        Switch(dontShowObjOn, true);
        Switch(dontShowObjOff, false);
        return;
    }
    StartTutorial();
}

void PanelLockUIHandler::OnEnable() {
    // Paired with OnDisable, so a reward reaches this panel only while it is enabled.
    EventHandler::OnLockPickReward.AddListener(*this, &PanelLockUIHandler::HintReward);
}

void PanelLockUIHandler::OnDisable() {
    EventHandler::OnLockPickReward.RemoveListener(*this, &PanelLockUIHandler::HintReward);
}

void PanelLockUIHandler::StartTutorial() {
    auto* tutorial = Owner().Get<PKPanelLockTutorial>();
    if (tutorial && tutorial->MainTutorialObj && !tutorial->isTutorialCompleted()) {
        Log::Info("*** Starting Tutorial *** ");
        tutorial->ShowTutorial();
    }
}

void PanelLockUIHandler::_OkButtonClick() {
    StartTutorial();
    // Saved before the toggle below flips the flag; the other order would store the opposite. A
    // flag of false stores 1, which skips the hint next time.
    Prefs::SetInt(SHOW_START_HINT, isShowStartHint ? 0 : 1);
    Prefs::Save();
    _DontShowAgainToggle();
    Switch(hintPanel, false);
}

void PanelLockUIHandler::_DontShowAgainToggle() {
    const bool old = isShowStartHint;
    isShowStartHint = !isShowStartHint;
    // Exactly one of the two marks ends up visible: from false, the "off" one shows and the "on"
    // one hides.
    Switch(dontShowObjOff, !old);
    Switch(dontShowObjOn, !isShowStartHint);
}

void PanelLockUIHandler::ShowSmallHint() {
    Log::Info("Show Small hint() ");
    Switch(tutorialObj, true);
    Switch(tutorialObj2, false);
}

void PanelLockUIHandler::HideSmallHint() {
    Switch(tutorialObj, false);
    Switch(tutorialObj2, true);
}

void PanelLockUIHandler::SetActive(bool) { Switch(hintPanel, false); }

void PanelLockUIHandler::UnLockHint() {
    // Set before the video is shown, so the reward type is already in place while it plays.
    DevGameConstants::REWARD_TYPE = eRewardType::OnLockPickHint;
    if (RewardedVideoManger::instance) RewardedVideoManger::instance->Show();
}

// Solves the panel for the player by unlocking it and raising onSuccess, then swaps the lock
// picture for the hint.
void PanelLockUIHandler::HintReward() {
    auto* panel = Owner().Get<PKPanelLock>();
    if (!panel) return;
    panel->Unlock();
    panel->onSuccess.Invoke();
    Switch(lockImage, false);
    Switch(watchVideoText, false);
    Switch(hintImage, true);
}

} // namespace magpie::PKToolkit
