#pragma once

#include "engine/core/Component.h"
#include "services/AdTypes.h"

#include <memory>

namespace magpie {

/// The places that screens keep free for ads.
enum class BannerSlot { Main, Side, Rectangle };

/// The looks of the stand-in services. Each `Build` returns a new root object, which the stand-in destroys.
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

/// Something of the view's that stays on screen, across scene loads, for as long as this holds it.
class ServiceScreen {
public:
    ServiceScreen() = default;
    ServiceScreen(const ServiceScreen&) = delete;
    ServiceScreen& operator=(const ServiceScreen&) = delete;
    ~ServiceScreen() { Close(); }

    /// Replaces what it held. Without a view it shows nothing.
    void Open(const std::function<Object&(ServiceView&)>& build);
    void Close();

private:
    Ref<Object> root_;
};

} // namespace magpie
