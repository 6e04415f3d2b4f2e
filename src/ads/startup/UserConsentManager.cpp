/*
 * Runs the loading bar in the first scene and stores the player's answer to the terms. OnStart
 * reads the saved answer and starts Load, which raises MainPanel when the last step is over; the
 * two buttons meet in Answer. In other scenes OnStart stops after hiding the background.
 */
#include "ads/startup/UserConsentManager.h"

#include "ads/hooks/AdsAnalyticsManager.h"
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "engine/ui/Slider.h"
#include "framework/state/DevGameConstants.h"
#include "framework/state/PrefsHandler.h"
#include "kits/tween/Tweens.h"

namespace magpie {
namespace {

constexpr const char* kConsentKey = "userConsent";

struct LoadingStep {
    float value, seconds;
};
// Each step holds a target and its own duration: the bar reaches 0.4 after 6 seconds, 0.7 after 12
// and the end after 16.
constexpr std::array<LoadingStep, 3> kLoadingSteps{{{0.4f, 6}, {0.7f, 6}, {1, 4}}};

bool InFirstScene() { return Scenes::ActiveIndex() == 0; }

void Glide(Slider& bar, LoadingStep step) {
    Tweens::To(
        bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, step.value, step.seconds);
}

} // namespace

void UserConsentManager::OnStart() {
    PrefsHandler::GetInstance().IS_RATED.Set(1);
    Time::SetScale(1);
    if (logo) logo->SetActive(true);
    if (!InFirstScene()) {
        if (Background) Background->SetActive(false);
        return;
    }
    userConsent = Prefs::GetInt(kConsentKey) != 0;
    StartSequence(Load());
}

Sequence UserConsentManager::Load() {
    for (const LoadingStep& step : kLoadingSteps) {
        if (loader) Glide(*loader, step);
        // The wait does not depend on the bar, so MainPanel is raised after the same time when no
        // loader is set.
        co_await Seconds(step.seconds);
    }
    MainPanel.Invoke();
}

void UserConsentManager::Answer(bool agreed) {
    Prefs::SetInt(kConsentKey, agreed);
    Prefs::SetInt("TermsShown", 1);
    userConsent = agreed;
    Log::Info("User consent: {}", agreed);
    if (TermsPanel) TermsPanel->SetActive(false);
    if (InFirstScene()) StartSequence(Load());
}

void UserConsentManager::OnClickPrivatePolicy() { Device::Current().OpenLink(ProductLinks::Get().privacyPolicy); }

void UserConsentManager::LoadNextScene() { Scenes::Load(DevGameConstants::GAME_PLAY_SCENE); }

} // namespace magpie
