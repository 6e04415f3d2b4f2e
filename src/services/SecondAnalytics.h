#pragma once

#include "engine/core/Component.h"
#include "services/EventParameters.h"

namespace magpie {

enum class ProgressionType { Started, Completed, Failed };
enum class TrackedAd { Banner, Interstitial, Reward };

/// The second analytics back-end. What it is told before it has started is kept until then.
class SecondAnalytics {
public:
    virtual ~SecondAnalytics() = default;
    static SecondAnalytics& Current();

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void FetchRemote(Action done) = 0;

    /// `SecondAnalytics::Current().LogProgression(ProgressionType::Started, "PrisonMode1", "3")`
    virtual void LogProgression(ProgressionType type, const std::string& environment, const std::string& stage) = 0;
    virtual void LogEvent(const std::string& name, EventParameters parameters = {}) = 0;
    virtual void TrackAd(TrackedAd type, const std::string& provider, const std::string& network, double revenue) = 0;
};

} // namespace magpie
