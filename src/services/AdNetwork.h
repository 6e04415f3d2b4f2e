#pragma once

#include "engine/core/EventList.h"
#include "services/AdTypes.h"

#include <map>
#include <memory>

namespace magpie {

/// What goes with each load. A fresh one is made for every load.
struct LoadRequest {
    /// Wishes that a network may heed, such as "collapsible" for a banner.
    std::map<std::string, std::string> extras;
};

/// One loaded full-screen ad, good for one showing. The network shares it while it is on screen.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    EventList<> opened, impression, clicked, closed;
    EventList<const PaidValue&> paid;
    EventList<const std::string&> failedToShow;

    virtual bool CanShow() const = 0;
    /// `rewarded` runs once the player has watched enough of a rewarded format, before `closed`.
    virtual void Show(Action rewarded = {}) = 0;
    virtual std::string ResponseDescription() const = 0;
};

/// A banner or medium rectangle. It appears when it has loaded, unless hidden. Destroying it takes it off the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    /// `opened` and `closed` bracket whatever a click leads to.
    EventList<> loaded, opened, closed;
    EventList<const std::string&> loadFailed;
    EventList<const PaidValue&> paid;

    virtual void Load(const LoadRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The ad network that the game deals with directly. Each ad is an object with events of its own, and all of them
/// are raised on the main thread, never from inside a call.
class AdNetwork {
public:
    /// Gets the ad, or null and the reason.
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;
    static AdNetwork& Current();

    virtual void Start(Action started) = 0;
    virtual void Load(AdKind kind, const std::string& unitId, const LoadRequest& request, LoadDone done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    /// A unit that serves test ads of that kind.
    virtual std::string TestUnitId(AdKind kind) const = 0;
};

} // namespace magpie
