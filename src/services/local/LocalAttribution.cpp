/*
 * Plays the part of an attribution service: events and ad revenue go to a local file, and
 * conversion data comes from StandIns. Start() opens the file, records a session and begins asking
 * for the conversion data, which arrives later through ServiceLoop.
 */
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "services/AttributionService.h"
#include "services/local/EventFile.h"
#include "services/local/ServiceLoop.h"
#include "services/local/StandIns.h"

namespace magpie {
namespace {

constexpr float kAnswerSeconds = 0.2f;
constexpr float kRetrySeconds = 15;
constexpr int kStatusOk = 200;

class LocalAttribution final : public AttributionService {
public:
    std::string DeviceId() override { return "local"; }
    void SetDebugLog(bool enabled) override { debugLog_ = enabled; }
    void SetUninstallToken(const std::string& /*token*/) override {}

    // Only stored here. Start() copies it into the session event, so consent set after that does
    // not reach the file.
    void SetConsent(bool collectConsentString, bool dataUsage, bool adPersonalization) override {
        consent_ = {{"consentString", collectConsentString},
                    {"dataUsage", dataUsage},
                    {"adPersonalization", adPersonalization}};
    }

    void Start(const std::string& /*appKey*/, const std::string& /*storeId*/) override {
        file_.Open();
        SendEvent("session", consent_);
        AskForConversionData(kAnswerSeconds);
    }

    void SendEvent(const std::string& name, EventParameters values) override {
        if (debugLog_) Log::Info("Attribution: {}", name);
        file_.Write(name, std::move(values));
    }

    void LogAdRevenue(const AdRevenueReport& report) override {
        EventParameters values{{"monetizationNetwork", report.monetizationNetwork},
                               {"source", report.source == RevenueSource::Mediation ? "mediation" : "network"},
                               {"currency", report.currency},
                               {"revenue", report.revenue}};
        // The report's additional fields follow the four fixed ones; they are appended as they
        // are, with no check for a name used twice.
        values.insert(values.end(), report.additional.begin(), report.additional.end());
        SendEvent("ad_revenue_report", std::move(values));
    }

private:
    // Each attempt made offline raises conversionFailed and books another, so listeners may hear
    // several failures before the data. With no connection at first, the attempts fall at about
    // 0.2, 15.2 and 30.2 seconds. The first one online delivers the data and ends the chain.
    void AskForConversionData(float delay) {
        ServiceLoop::Current().After(delay, [this] {
            if (!Device::Current().Online()) {
                conversionFailed.Invoke("No connection");
                return AskForConversionData(kRetrySeconds);
            }
            requestResponse.Invoke(kStatusOk);
            conversionData.Invoke(StandIns::Current().conversionData);
        });
    }

    EventFile file_{"attribution.jsonl"};
    EventParameters consent_;
    bool debugLog_ = false;
};

} // namespace

AttributionService& AttributionService::Current() { return PerRun<LocalAttribution>(); }

} // namespace magpie
