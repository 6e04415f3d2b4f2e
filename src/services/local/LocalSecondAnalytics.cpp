/*
 * Plays the part of a second analytics service by writing progression, ad and custom events to its
 * own file. Initialize() opens that file after a short delay, and being initialized means just
 * that the file is open.
 */
#include "engine/Core.h"
#include "services/SecondAnalytics.h"
#include "services/local/EventFile.h"
#include "services/local/ServiceLoop.h"

namespace magpie {
namespace {

constexpr float kAnswerSeconds = 0.1f;

class LocalSecondAnalytics final : public SecondAnalytics {
public:
    void Initialize() override {
        // IsInitialized() therefore stays false until a later frame, as callers of a real service
        // would find it.
        ServiceLoop::Current().After(kAnswerSeconds, [this] { file_.Open(); });
    }
    bool IsInitialized() const override { return file_.IsOpen(); }
    void FetchRemote(Action done) override { ServiceLoop::Current().After(kAnswerSeconds, std::move(done)); }

    void LogProgression(ProgressionType type, const std::string& environment, const std::string& stage) override {
        // Indexed by the enum's value, so the order has to match ProgressionType. A value past the
        // end makes at() throw.
        static constexpr std::array names{"Started", "Completed", "Failed"};
        file_.Write("progression",
                    {{"type", names.at(std::size_t(type))}, {"environment", environment}, {"stage", stage}});
    }

    void LogEvent(const std::string& name, EventParameters parameters) override {
        file_.Write(name, std::move(parameters));
    }

    void TrackAd(TrackedAd type, const std::string& provider, const std::string& network, double revenue) override {
        // The same rule holds here for TrackedAd: a new enumerator needs its name at the same
        // place in this list.
        static constexpr std::array names{"Banner", "Interstitial", "Reward"};
        file_.Write("ad", {{"type", names.at(std::size_t(type))},
                           {"provider", provider},
                           {"network", network},
                           {"revenue", revenue}});
    }

private:
    EventFile file_{"second-analytics.jsonl"};
};

} // namespace

SecondAnalytics& SecondAnalytics::Current() { return PerRun<LocalSecondAnalytics>(); }

} // namespace magpie
