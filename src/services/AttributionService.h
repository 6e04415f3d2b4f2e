#pragma once

#include "engine/core/EventList.h"
#include "services/EventParameters.h"

namespace magpie {

enum class RevenueSource { AdNetwork, Mediation };

/// The standard report of one paid ad.
struct AdRevenueReport {
    std::string monetizationNetwork;
    RevenueSource source = RevenueSource::AdNetwork;
    std::string currency;
    double revenue = 0;
    EventParameters additional;
};

/// The service that tells which campaign an install came from, and what the install has earned since. What it is
/// told before it has started is kept until then.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    static AttributionService& Current();

    /// The install's origin as a JSON object, or why it is unknown.
    EventList<const std::string&> conversionData, conversionFailed;
    /// The status code of each answer from the service.
    EventList<int> requestResponse;

    virtual std::string DeviceId() = 0;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void SetConsent(bool collectConsentString, bool dataUsage, bool adPersonalization) = 0;
    virtual void Start(const std::string& appKey, const std::string& storeId) = 0;
    virtual void SetUninstallToken(const std::string& token) = 0;

    virtual void SendEvent(const std::string& name, EventParameters values) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

} // namespace magpie
