/*
 * Plays the part of a consent service whose form is drawn by the service view and whose answer is
 * kept in Prefs. Showing the form ends in Finish(), reached by an answer, by the timeout, or at
 * once when no form is needed.
 */
#include "engine/Core.h"
#include "services/ConsentService.h"
#include "services/local/ServiceLoop.h"
#include "services/local/StandIns.h"

namespace magpie {
namespace {

constexpr const char* kAnswerKey = "ConsentFormAnswer";
constexpr float kAnswerSeconds = 0.1f;
/// An ignored form gives way, counts as a refusal for this run, and is shown again in the next.
constexpr float kPatienceSeconds = 20;

class LocalConsent final : public ConsentService {
public:
    void UpdateInformation(bool underAgeOfConsent, Done done) override {
        underAge_ = underAgeOfConsent;
        const ServiceHealth health = StandIns::Current().consent;
        if (health == ServiceHealth::Silent) return;
        ServiceLoop::Current().After(kAnswerSeconds, [health, done = std::move(done)] {
            // An empty text means success, here and in Finish().
            done(health == ServiceHealth::Failing ? "The consent service cannot be reached" : "");
        });
    }

    void ShowFormIfRequired(Done done) override {
        done_ = std::move(done);
        asked_ = true;
        // A stored refusal counts as an answer too, so the player is not asked again.
        if (underAge_ || Prefs::Has(kAnswerKey)) return Finish();
        form_.Open([this](ServiceView& view) -> Object& {
            return view.BuildConsentForm([this](bool agreed) {
                Prefs::SetInt(kAnswerKey, agreed);
                Prefs::Save();
                Finish();
            });
        });
        // Also what ends the wait when there is no view to draw the form. After an answer this
        // timer still fires, but finds `done_` empty.
        ServiceLoop::Current().After(kPatienceSeconds, [this] { Finish(); });
    }

    // The house ads need no personal data.
    bool CanRequestAds() const override { return true; }

    ConsentStatus Status() const override {
        if (!asked_ && !Prefs::Has(kAnswerKey)) return ConsentStatus::Unknown;
        // A user under age is reported as Required even if an earlier run stored an agreement.
        return !underAge_ && Prefs::GetInt(kAnswerKey) != 0 ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

private:
    void Finish() {
        form_.Close();
        // Taking `done_` out makes a second Finish() harmless, so each request is answered once.
        // The delay keeps the callback from running inside ShowFormIfRequired().
        if (done_) ServiceLoop::Current().After(0, [done = std::exchange(done_, {})] { done(""); });
    }

    bool underAge_ = false;
    bool asked_ = false;
    Done done_;
    ServiceScreen form_;
};

} // namespace

ConsentService& ConsentService::Current() { return PerRun<LocalConsent>(); }

} // namespace magpie
