#pragma once

#include "ads/common/AdEnums.h"
#include "engine/core/Component.h"
#include "services/AdTypes.h"

namespace magpie {

/// The heading under which a format manager reports what happens to its ad.
struct AdReport {
    reporting::AdFormats format;
    reporting::Placeholders placement;
    std::string subPlacement;

    void FromNetwork(reporting::AdStatus status, const PaidValue* value = nullptr) const;
    void FromMediation(reporting::AdStatus status, const MediatedAdInfo* info = nullptr) const;
    void ShowRequested(const std::string& platform) const;
    /// As `ShowRequested`, but held back until attribution is ready.
    void ShowRequestedWhenReady(const std::string& platform) const;
};

/// Sends a mediated ad's revenue straight to the analytics service.
void SendAdImpression(const MediatedAdInfo& info);

/// What the log says when a format's impression is skipped, sent, or cannot be sent.
struct ImpressionLines {
    const char *skipped, *sent, *notReady;
};
/// `SendAdImpression`, unless revenue sampling drops this one or the service is not ready.
void SendSampledAdImpression(const MediatedAdInfo& info, const ImpressionLines& lines);

/// Tries a failed load again after 2, 4, 8, 16, 32 and then always 64 seconds of game time.
class LoadRetry {
public:
    /// Replaces a retry that is still waiting, so that failures never multiply the requests.
    void Schedule(Component& owner, Action load);

private:
    int retryAttempt = 0;
};

} // namespace magpie
