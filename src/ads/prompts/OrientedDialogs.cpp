/*
 * Shows one of two layouts for each dialog, chosen by comparing the screen's height with its
 * width. The choice is made when the dialog is enabled or started, and nothing here repeats it
 * when the device is turned. The offline dialog also handles its buttons: retrying either closes
 * it or leads to the WiFi settings.
 */
#include "ads/prompts/OrientedDialogs.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "services/PhoneBridge.h"

namespace magpie {
namespace {

void ShowForOrientation(Ref<Object> landscape, Ref<Object> portrait) {
    // A square screen counts as landscape: 1080 by 1080 gives false.
    const bool upright = Screen::Height() > Screen::Width();
    (upright ? landscape : portrait)->SetActive(false);
    (upright ? portrait : landscape)->SetActive(true);
}

} // namespace

void NoInternetDialog::OnEnable() { ShowForOrientation(landscape, portrait); }

void NoInternetDialog::retry() {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    // Still offline: the layout stays up behind the settings, so the player can retry on coming
    // back.
    if (!facade.checkForInternetOnly()) return OpenWifiSettings();
    landscape->SetActive(false);
    portrait->SetActive(false);
    facade.disableNoInternetDialog();
}

void NoInternetDialog::quite() {
    AdFacadeHooks::Running().logEvent("AppQuitNoInternet");
    Application::Quit();
}

void NoInternetDialog::OpenWifiSettings() {
    // A failure to open the settings is only logged, and the dialog stays usable.
    try {
        PhoneBridge::Current().OpenAndroidWifiSettings();
    } catch (const std::exception& error) {
        Log::Error("Error opening Android WiFi settings: {}", error.what());
    }
}

void ATTDialog::OnStart() { ShowForOrientation(landscape, portrait); }

void ATTDialog::OKClicked() { Log::Info("Showing ATT Dialog."); }

void ATTDialog::AuthorizationTrackingReceived(int status) { AdFacadeHooks::Running().ATTStatusRecieved(status); }

void CustomATT::OnStart() { ShowForOrientation(landscape, portait); }

void RateUsOrientationManager::OnEnable() {
    if (GooglePlayReviewManager::Required().ReviewDialogType == 1)
        ShowForOrientation(LandscapeDialogType1, PortraitDialogType1);
    else
        ShowForOrientation(LandscapeDialogType2, PortraitDialogType2);
}

} // namespace magpie
