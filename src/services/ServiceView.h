#pragma once

#include "engine/core/Component.h"
#include "services/AdTypes.h"

#include <memory>

namespace magpie {

/// The places that screens keep free for ads.
enum class BannerSlot { Main, Side, Rectangle };

/// The looks of the stand-in services, which the game supplies. Each `Build` returns a new root object, which the
/// stand-in destroys.
class ServiceView {
public:
    virtual ~ServiceView() = default;

    virtual Object& BuildBanner(BannerSlot slot, Action click) = 0;
    /// It must stop all touches.
    virtual Object& BuildFullScreenAd(AdKind kind, Action click, Action close) = 0;
    /// How far the rewarded ad built last has played. The reward is earned at 0.
    virtual void ShowCountdown(float secondsLeft, float secondsInAll) = 0;
    virtual Object& BuildConsentForm(std::function<void(bool agreed)> answer) = 0;
    virtual Object& BuildStoreReview(Action close) = 0;
    virtual Object& BuildToast(const std::string& message) = 0;
};

/// Hands the stand-ins the look to show themselves in. Real services draw their own, and may ignore it.
void UseServiceView(std::unique_ptr<ServiceView> view);

} // namespace magpie
