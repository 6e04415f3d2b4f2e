#pragma once

#include "engine/core/EventList.h"
#include "services/AdTypes.h"

namespace magpie {

/// What happens to the mediated ads of one kind.
struct MediationEvents {
    EventList<const MediatedAdInfo&> loaded, displayed, clicked, revenuePaid, rewarded, hidden;
    /// With the unit id and the reason.
    EventList<const std::string&, const std::string&> loadFailed, displayFailed;
};

/// The service that auctions each request among several networks. Ads are addressed by their unit id, and events
/// are raised on the main thread, never from inside a call.
class AdMediation {
public:
    virtual ~AdMediation() = default;
    static AdMediation& Current();

    virtual void SetPrivacy(bool hasConsent, bool doNotSell) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Start(Action started) = 0;
    virtual void OpenDebugger() = 0;
    virtual void SetCreativeDebugger(bool enabled) = 0;
    virtual MediationEvents& Events(AdKind kind) = 0;

    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    /// Starts loading a hidden banner or medium rectangle, in place of any other of that unit.
    virtual void CreateBanner(AdKind kind, const std::string& unitId, MediationPosition position) = 0;
    virtual void SetBannerExtra(const std::string& unitId, const std::string& key, const std::string& value) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
};

} // namespace magpie
