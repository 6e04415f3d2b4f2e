/*
 * Shows a dialog that offers a reward for a video and runs the caller's action through Reward; the
 * two button listeners are put on in OnEnable and taken off in OnDisable.
 */
#include "menus/template/WatchVideoAdHandler.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/sound/AudioController.h"

namespace magpie::ZNGS {
namespace {

void Click() {
    if (auto* audio = Object::FindComponent<AudioController>()) audio->Click();
}

} // namespace

void WatchVideoAdHandler::CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage,
                                           Action OnComplete, Action OnCancel) {
    // Switched on before OnCancel is added, since OnEnable first removes this component's
    // listeners from the cancel button.
    Owner().SetActive(true);
    TitleText->text = title;
    RewardforText->text = rewardforMessage;
    OnSuccess = std::move(OnComplete);
    if (OnCancel) Cancel->onClick.Add(*this, std::move(OnCancel));
}

void WatchVideoAdHandler::OnEnable() {
    OnDisable();
    Cancel->onClick.Add(*this, [this] {
        Click();
        Close();
    });
    WatchVideo->onClick.Add(*this, &WatchVideoAdHandler::WatchVideoAd);
}

void WatchVideoAdHandler::OnDisable() {
    if (Cancel) Cancel->onClick.Remove(*this);
    if (WatchVideo) WatchVideo->onClick.Remove(*this);
}

void WatchVideoAdHandler::WatchVideoAd() { Click(); }

void WatchVideoAdHandler::Reward() {
    // Taken first: the reward may open this same dialog again with a new one.
    const Action success = std::exchange(OnSuccess, {});
    // Closed before the reward runs, as closing afterwards would hide an offer that the reward had
    // just opened.
    Close();
    if (success) success();
}

void WatchVideoAdHandler::Close() { Owner().SetActive(false); }

} // namespace magpie::ZNGS
