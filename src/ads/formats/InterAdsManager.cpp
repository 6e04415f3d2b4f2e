/*
 * Decides whether an interstitial may appear for a placement, then shows it at once, after a
 * countdown, or after a countdown and a button press. The pending_ flag marks the one request in
 * progress: ShowInterestitial sets it, and ShowAd or WithdrawChoice clears it. Every way to the ad
 * ends in ShowAd, which hands the close action on to the facade.
 */
#include "ads/formats/InterAdsManager.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/PlaceholderReader.h"
#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace magpie {
namespace {

// The values are compared with the configured AdCanvasType, so their order and numbers must stay.
enum CanvasType { kAtOnce, kCountdown, kCountdownWithChoice };
constexpr int kCountdownSeconds = 3;

} // namespace

void InterAdsManager::OnCreate() {
    instance_ = this;
    Scenes::Loaded().Add(*this, [this](const std::string&) { WithdrawChoice(); });
}

void InterAdsManager::ShowInterestitial(reporting::Placeholders placeHolderName, const std::string& subPlaceholder,
                                        Action interAdClosed) {
    AdFacadeHooks* facade = AdFacadeHooks::Current();
    const auto* interTemp = PlaceholderReader::Instance().getPlceHolderObj(placeHolderName);
    // The null checks come before the uses of facade and interTemp. A request made while another
    // is pending is turned down, and its close action runs at once.
    const bool possible = !pending_ && facade && interTemp && facade->isInterestitialAvailable(placeHolderName, true) &&
                          facade->canShowInterBecauseOfTimeCheck() && interTemp->Inter.Enabled;
    // The value -1 lies below kAtOnce, so a refused request and an unknown canvas type leave by
    // the same exit.
    const int canvasType = possible ? interTemp->Inter.AdCanvasType : -1;
    if (canvasType < kAtOnce || canvasType > kCountdownWithChoice) {
        if (interAdClosed) interAdClosed();
        return;
    }
    _placeHolderName = placeHolderName;
    _subPlaceholder = subPlaceholder;
    _interAdClosed = std::move(interAdClosed);
    pending_ = true;
    choice_ = canvasType == kCountdownWithChoice && adsCanvas;
    if (canvasType == kAtOnce || !adsCanvas)
        ShowAd();
    else
        countdown_ = StartSequence(CountDown(choice_));
}

void InterAdsManager::WithdrawChoice() {
    // Left standing, it would wait over screens that never asked for it, and turn every later interstitial away.
    // Its close action was the old scene's, whose objects are gone.
    if (!pending_ || !choice_) return;
    StopSequence(countdown_);
    pending_ = choice_ = false;
    _interAdClosed = {};
    adsCanvas->Owner().SetActive(false);
}

Sequence InterAdsManager::CountDown(bool withChoice) {
    adsCanvas->Owner().SetActive(true);
    AdFacadeHooks::Running().hideBigBanner();
    adsCanvas->ContinueWithAd->Owner().SetActive(false);
    for (int left = kCountdownSeconds; left > 0; --left) {
        adsCanvas->AdsText->text =
            withChoice ? fmt::format("Ad loading in {0}...", left) : fmt::format("Ads loading in {0}...", left);
        co_await RealSeconds(1);
    }
    if (!withChoice) co_return ShowAd();
    adsCanvas->AdsText->text = "Choose an option:";
    Button& button = *adsCanvas->ContinueWithAd;
    button.Owner().SetActive(true);
    // Drops the handler of an earlier countdown, so that one press calls ShowAd once.
    button.onClick.Clear();
    button.onClick.Add(*this, &InterAdsManager::ShowAd);
}

void InterAdsManager::ShowAd() {
    // A second press finds pending_ cleared and does nothing.
    if (!std::exchange(pending_, false)) return;
    choice_ = false;
    if (adsCanvas) adsCanvas->Owner().SetActive(false);
    AdFacadeHooks::Running().ShowInterestitial(_placeHolderName, std::string{_subPlaceholder},
                                               std::exchange(_interAdClosed, {}));
}

} // namespace magpie
