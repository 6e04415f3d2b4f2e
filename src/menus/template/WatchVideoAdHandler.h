#pragma once

#include "engine/core/EventList.h"

namespace magpie {
class Button;
class Text;
} // namespace magpie

namespace magpie::ZNGS {

/// The checkpoint game's offer of a rewarded video: to revive, or to open a level or a player early.
class WatchVideoAdHandler final : public Component {
public:
    Ref<Text> TitleText, RewardforText;
    Ref<Button> WatchVideo, Cancel;
    Action OnSuccess;

    /// Shows the offer. `OnCancel`, when given, runs after the cancel button has closed it.
    void CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage, Action OnComplete,
                          Action OnCancel = {});
    /// Only the click: the scene asks the ads for the video, and calls `Reward` when it has been watched.
    void WatchVideoAd();
    void Reward();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();
};

} // namespace magpie::ZNGS
