#pragma once

#include "ads/common/AdEnums.h"
#include "framework/AdHooks.h"

namespace magpie {

class Button;
class Text;

/// The canvas that announces an interstitial.
class InterAdsCanvas final : public Component {
public:
    Ref<Button> ContinueWithAd;
    Ref<Text> AdsText;
};

/// The screens' way to an interstitial: at once or after a countdown, as the placement is configured.
class InterAdsManager final : public Component, public IInterstitialSource {
public:
    /// The one created last; null when there is none.
    static InterAdsManager* Instance() { return instance_.Get(); }

    Ref<InterAdsCanvas> adsCanvas;

    /// `interAdClosed` runs exactly once: after the ad, or at once when there will be none. A countdown with a choice
    /// belongs to the scene that asked for it: when another scene loads first, it is withdrawn with its action.
    void ShowInterestitial(reporting::Placeholders placeHolderName, const std::string& subPlaceholder,
                           Action interAdClosed = {});
    /// Ends the countdown with the pending interstitial.
    void ShowAd();

    void ShowPopupInterstitial(const std::string& subPlacement) override {
        ShowInterestitial(reporting::Placeholders::Default, subPlacement);
    }

    void OnCreate() override;

private:
    Sequence CountDown(bool withChoice);
    void WithdrawChoice();

    inline static Ref<InterAdsManager> instance_;
    reporting::Placeholders _placeHolderName{};
    std::string _subPlaceholder;
    Action _interAdClosed;
    bool pending_ = false;
    bool choice_ = false; ///< The pending one waits for a press.
    SequenceId countdown_{};
};

} // namespace magpie
