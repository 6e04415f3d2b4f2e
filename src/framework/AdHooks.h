#pragma once

// What the framework needs from the layers above it. A component there implements one of these, and the framework
// finds it among the active objects with `Object::FindComponent`; without one, the call is skipped.

#include "engine/core/Component.h"

namespace magpie {

/// Implemented by the ad facade. Videos use the default placement.
class IAdFacade {
public:
    virtual void HideBigBannerForSceneLoad() = 0;
    /// Also asks for a new video to be loaded.
    virtual bool PopupVideoAvailable() = 0;
    virtual void ShowPopupVideo(const std::string& subPlacement, Action completion) = 0;

protected:
    ~IAdFacade() = default;
};

/// Implemented by the game's entry for interstitials.
class IInterstitialSource {
public:
    /// On the default placement, with no closing action.
    virtual void ShowPopupInterstitial(const std::string& subPlacement) = 0;

protected:
    ~IInterstitialSource() = default;
};

/// Implemented by the menu, which may owe the player's next step an interstitial.
class IMenuAdRequest {
public:
    /// Whether one was requested. Clears the request.
    virtual bool TakeAdRequest() = 0;

protected:
    ~IMenuAdRequest() = default;
};

} // namespace magpie
