/*
 * Keeps one set of popups alive across scenes, opens dialogs on them and covers scene loads with
 * an overlay. `OnCreate` looks the dialogs up by name, so they must be in the panel list by then.
 * General dialogs close whatever is open first, while the special and timed ones open over it. A
 * timed offer passes through two actions: the button asks for a video, and the video's completion
 * records it and runs the reward.
 */
#include "framework/panels/PopupManager.h"

#include "engine/Core.h"
#include "framework/AdHooks.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/CashGift.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"
#include "framework/timing/CoroutineStatic.h"

namespace magpie {
namespace {

constexpr const char* kLoadingPanel = "Loading";
// Real seconds that the overlay stays up after a scene has loaded.
constexpr float kOverlayLingerSeconds = 4.5f;
constexpr int kSelectionAdSlot = 1;

/// By the menus' mode number.
constexpr std::array kRewardLogs{"StealthCompleteDoubleRwd", "CrazyTheftCompletDoubleRwd", "OpenWorldtCompletDoubleRwd",
                                 "OutdoorTheftCompletDoubleRwd"};
constexpr int kOpenWorldMode = 2;
// Lies beyond the last index of `kRewardLogs`, which is 3, so an unset mode selects no log.
constexpr int kModeWhenUnset = 5;

} // namespace

Ref<PopupManager> PopupManager::Instance() { return instance ? instance.Get() : Object::FindComponent<PopupManager>(); }

void PopupManager::OnCreate() {
    // A later copy, such as one from a scene loaded again, destroys itself before it subscribes.
    // The first one stays registered and scene events are handled once.
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().KeepAcrossScenes();
    SceneLoader::OnSceneStartLoadEvent.AddListener(*this, &PopupManager::OnSceneLoadStarted);
    SceneLoader::OnSceneEndLoadEvent.AddListener(*this, &PopupManager::OnSceneLoadEnded);
    // A cast gives null when the panel is absent or of another type. `Show` dereferences the
    // generic panel it picks, so that one has to exist; the timed one is checked before use.
    genericPanel = dynamic_cast<GenericPanel*>(GetPanel("GenericPanel"));
    genericPanelSmall = dynamic_cast<GenericPanel*>(GetPanel("GenericPanelSmall"));
    timedBaseGenericPanel = dynamic_cast<TimedBaseGenericPanel*>(GetPanel("TimedBaseGenericPanel"));
}

// `ActivatePanel` also closes the other open panels, so no dialog of this manager stays up when
// loading starts.
void PopupManager::OnSceneLoadStarted() { ActivatePanel(kLoadingPanel); }

void PopupManager::OnSceneLoadEnded() {
    // In real time: a scene that pauses behind the overlay, for a tutorial page, would otherwise never be seen.
    ZNGS::CoroutineStatic::AfterWait(
        *this, [this] { DeActivateLoading(); }, kOverlayLingerSeconds, true);
}

void PopupManager::Show(const std::string& title, const std::string& message, const std::string& cancelButtonText,
                        Action onCancel, bool btn1, Action btn1Event, const std::string& btn1Text, bool smallSize) {
    // Closes the loading overlay as well, if it is up. The dialog is then opened directly and not
    // through `UIHandler`, so the current and previous panels stay as they were.
    DeactivateAll();
    GenericPanel& panel = smallSize ? *genericPanelSmall : *genericPanel;
    panel.Show(title, message, cancelButtonText, std::move(onCancel), btn1, std::move(btn1Event), btn1Text);
}

void PopupManager::DialogueBox(const std::string& message) { DialogueBoxWithOkOrCancel("Note", message, "OK", {}); }

void PopupManager::DialogueBoxError(const std::string& message) { DialogueBox("<color=red>" + message + "</color>"); }

void PopupManager::DialogueBoxWithYesNo(const std::string& title, const std::string& message,
                                        const std::string& cancelButtonText, Action onCancel, bool btn1,
                                        Action btn1Event, const std::string& btn1Text) {
    Show(title, message, cancelButtonText, std::move(onCancel), btn1, std::move(btn1Event), btn1Text, true);
}

void PopupManager::DialogueBoxWithOkOrCancel(const std::string& title, const std::string& message,
                                             const std::string& cancelButtonText, Action onCancel, bool /*smallSize*/) {
    // Passing false for the second button leaves the cancel button as the only one.
    Show(title, message, cancelButtonText, std::move(onCancel), false, {}, {}, true);
}

void PopupManager::DialogueBoxWithOkOrCancelSpecial(const std::string& title, const std::string& message,
                                                    const std::string& cancelButtonText, Action onCancel,
                                                    std::string_view panelName) {
    // An unknown name and a panel that is no `GenericPanel` both give null, so both throw. As
    // `Show` is not virtual, a timed panel named here opens as a plain dialog without a countdown.
    auto* panel = dynamic_cast<GenericPanel*>(GetPanel(panelName));
    if (!panel) throw std::invalid_argument{fmt::format("There is no dialog named \"{}\"", panelName)};
    panel->Show(title, message, cancelButtonText, std::move(onCancel));
}

void PopupManager::DialogueBoxSpecial(const std::string& message, std::string_view panelName) {
    DialogueBoxWithOkOrCancelSpecial("Note", message, "OK", {}, panelName);
}

void PopupManager::ShowRewardedAd(const std::string& title, const std::string& message, Action onClosePanel,
                                  Action onReward) {
    DialogueBoxWithYesNo(title, message, "Close", std::move(onClosePanel), true, std::move(onReward), "Watch Ad");
}

void PopupManager::TimedBaseGeneric(const std::string& title, const std::string& message, Action onClosePanel,
                                    Action onReward, float duration) {
    ChooseRewardLog();
    // Cleared before the check for the panel, so a true from an earlier offer does not linger even
    // when no offer can be shown.
    Watched = false;
    if (!timedBaseGenericPanel) return;
    const Action completion = [popups = Ref{*this}, onReward] {
        // Set before the reward runs, so `onReward` already sees it as true.
        popups->Watched = true;
        if (onReward) onReward();
    };
    // Runs on the press, after the panel has closed. The reward is handed on as the video's
    // completion; without an ad facade the press only closes the offer and `onReward` does not
    // run.
    const Action watch = [this, completion] {
        if (auto* ads = Object::FindComponent<IAdFacade>()) ads->ShowPopupVideo(completeRewardLog, completion);
    };
    // The cancel button is hidden on this panel, so `onClosePanel` runs when the countdown ends.
    timedBaseGenericPanel->Show(title, message, "Close", std::move(onClosePanel), true, watch, "Watch Ad", duration);
}

void PopupManager::ChooseRewardLog() {
    // Outside story mode the stored mode is not read and index 2, the open world log, is used.
    const int mode = DevGameConstants::gamePlayMode == GamePlayMode::StoryMode
                         ? Prefs::GetInt(DevGameConstants::selectedMode, kModeWhenUnset)
                         : kOpenWorldMode;
    // Modes 0 to 3 pick a log. Any other, such as 5 for an unset one, keeps the log chosen before,
    // or the empty string if there was none.
    if (mode >= 0 && mode < std::ssize(kRewardLogs)) completeRewardLog = kRewardLogs[mode];
}

void PopupManager::SelectionAd() {
    auto* menu = Object::FindComponent<IMenuAdRequest>();
    if (menu && menu->TakeAdRequest()) EventHandler::ShowInterstitial.Send(kSelectionAdSlot);
}

void PopupManager::SoundButton() { EventHandler::ButtonSound.Send(); }

void PopupManager::DeActivateLoading() { Deactivate(kLoadingPanel); }

void PopupManager::Reward() { PayCashGift(); }

} // namespace magpie
