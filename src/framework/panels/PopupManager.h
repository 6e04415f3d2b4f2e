#pragma once

#include "framework/panels/GenericPanel.h"
#include "framework/panels/UIHandler.h"

namespace magpie {

/// The game's dialogs and its loading overlay. It outlives scenes, and so may a dialog's actions: let them capture
/// a `Ref`, not `this`.
class PopupManager : public UIHandler {
public:
    inline static Ref<PopupManager> instance;
    /// The registered one, else one in the loaded scenes, else empty.
    static Ref<PopupManager> Instance();

    Ref<GenericPanel> genericPanel, genericPanelSmall;
    Ref<TimedBaseGenericPanel> timedBaseGenericPanel;
    bool Watched = false;          ///< Whether the video of the last timed offer was completed.
    std::string completeRewardLog; ///< The sub-placement of that video.

    void Show(const std::string& title, const std::string& message, const std::string& cancelButtonText,
              Action onCancel = {}, bool btn1 = false, Action btn1Event = {}, const std::string& btn1Text = {},
              bool smallSize = false);
    void DialogueBox(const std::string& message);
    /// Kept without a caller: a dialog that no screen of this game opens.
    void DialogueBoxError(const std::string& message);
    void DialogueBoxWithYesNo(const std::string& title, const std::string& message, const std::string& cancelButtonText,
                              Action onCancel, bool btn1, Action btn1Event, const std::string& btn1Text);
    /// Always on the small panel.
    void DialogueBoxWithOkOrCancel(const std::string& title, const std::string& message,
                                   const std::string& cancelButtonText, Action onCancel, bool smallSize = true);
    /// On the `GenericPanel` of that name, over whatever is open. Throws when there is none.
    void DialogueBoxWithOkOrCancelSpecial(const std::string& title, const std::string& message,
                                          const std::string& cancelButtonText, Action onCancel,
                                          std::string_view panelName);
    void DialogueBoxSpecial(const std::string& message, std::string_view panelName);
    /// Only asks: it is for `onReward` to show the video.
    /// Kept without a caller: a dialog that no screen of this game opens.
    void ShowRewardedAd(const std::string& title, const std::string& message, Action onClosePanel, Action onReward);
    /// Offers a video for `duration` seconds of real time. `onReward` runs when it has been watched.
    void TimedBaseGeneric(const std::string& title, const std::string& message, Action onClosePanel, Action onReward,
                          float duration);

    /// Kept without a caller: no screen of this game asks the popups for this break.
    void SelectionAd();
    /// Kept without a caller: no button of this game's popups is wired to it.
    void SoundButton();
    void DeActivateLoading();
    void Reward();

    void OnCreate() override;

private:
    void OnSceneLoadStarted();
    void OnSceneLoadEnded();
    void ChooseRewardLog();
};

} // namespace magpie
