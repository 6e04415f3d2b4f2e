/*
 * Loads and shows interstitials from two sources, the ad network and mediation, with the placement
 * configuration choosing between them. ShowInterestitial runs the checks in TryToShow and stores
 * the close action; closing or a failed display only sets interAdClosed, and the next OnUpdate
 * runs the action. The two availability flags decide what loadInterestitials requests, while
 * readiness to show is asked of the ad or the mediation service itself. App-open ads are paused
 * before a show and resumed when the ad closes or fails to show.
 */
#include "ads/formats/InterestitialsManager.h"

#include "ads/analytics/FirebaseManager.h"
#include "ads/analytics/Tavrion_AppsFlyer.h"
#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"

namespace magpie {

using enum reporting::AdStatus;

namespace {

constexpr AdKind kKind = AdKind::Interstitial;
constexpr auto kFormat = reporting::AdFormats::Interestitial;
constexpr ImpressionLines kImpressionLines{
    "ad_impression NOT Logged for Max Interestitial to Firebase due to Sampling",
    "ad_impression Logged for Max Interestitial to Firebase",
    "ISSUES IN FIREBASE SDK While Logging ad_impression for Max InterAds. Needs Investigation."};

AdFacadeHooks& Facade() { return AdFacadeHooks::Running(); }
AdReport Report() { return {kFormat, Facade().Placeholder_Inter, Facade().Inter_subPlaceholder}; }
bool MediationReady() { return AdMediation::Current().IsReady(Facade().MaxInterestitialUnitID); }

void NoteImpression() {
    Facade().lastAdShownTime = DateTime::UtcNow();
    Facade().AdShowingAtTheMoment = true;
}

} // namespace

void InterestitialsManager::OnStart() {
    MediationEvents& events = AdMediation::Current().Events(kKind);
    const auto backOff = [this] {
        // The flag must be clear before the retry runs, because loadInterestitials skips mediation
        // while it is set.
        MaxAdAvailable = false;
        retry_.Schedule(*this, [this] { loadInterestitials(); });
    };
    events.loaded.Add(*this, [this](const MediatedAdInfo& info) {
        MaxAdAvailable = true;
        AdsLog("Max Inter Ad Loaded 1 with Network:{}", info.networkName);
    });
    events.loadFailed.Add(*this, [backOff](const std::string&, const std::string& error) {
        AdsLog("InterHandleFailedToReceiveAd event received with message: {}", error);
        AdsLog("Max Inter Ad Load Failed 1");
        backOff();
    });
    events.displayed.Add(*this, [this](const MediatedAdInfo&) {
        MaxAdAvailable = false;
        AdsLog("InterHandleAdOpening event received");
    });
    events.displayFailed.Add(*this, [this, backOff](const std::string&, const std::string& error) {
        AdsLog("Max Interestitial Failed to Show with Error {}", error);
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        backOff();
        // ShowInterestitial has already accepted the request and kept its action, so a failed
        // display has to release it here.
        interAdClosed = true;
    });
    events.clicked.Add(*this, [](const MediatedAdInfo& info) { Report().FromMediation(AdClick, &info); });
    events.revenuePaid.Add(*this, [this](const MediatedAdInfo& info) {
        SendSampledAdImpression(info, kImpressionLines);
        NoteImpression();
        MaxAdAvailable = false;
        Report().FromMediation(AdPaid, &info);
        Tavrion_AppsFlyer::Instance().trackMaxRevenue(info, kFormat);
    });
    events.hidden.Add(*this, [this](const MediatedAdInfo&) {
        MaxAdAvailable = false;
        AdsLog("InterHandleAdClosed event received");
        OnClosed();
    });
    AdsLog("Max Callbacks Added.");
}

// The action is moved out and requestOpen_ cleared before it runs, so it may ask for another
// interstitial and have a new close action stored without either being lost.
void InterestitialsManager::OnUpdate() {
    if (!std::exchange(interAdClosed, false)) return;
    requestOpen_ = false;
    if (const Action closed = std::exchange(InterAdClosedCallBack, {})) closed();
}

// Requests only from sources that are in use and have no ad marked as available. With both in use,
// AdmobAdAvailable true and MaxAdAvailable false, only mediation is asked.
void InterestitialsManager::loadInterestitials() {
    if (FirebaseManager::Instance().isQualityPoor()) return;
    const NetworkSummary& uses = PlaceholderReader::Instance();
    if (uses.areInterAdmob && !AdmobAdAvailable) LoadFromNetwork();
    if (uses.areInterMax && !MaxAdAvailable) {
        AdMediation::Current().Load(kKind, Facade().MaxInterestitialUnitID);
        Report().FromMediation(AdRequest);
        AdsLog("Call Sent to Load Max Inter 1");
    }
    AdsLog(" Load Inters: Are InterAdmob = {0} Admob Available  = {1} Are InterMax = {2} Max Available  = {3} ",
           uses.areInterAdmob, AdmobAdAvailable, uses.areInterMax, MaxAdAvailable);
}

void InterestitialsManager::LoadFromNetwork() {
    Report().FromNetwork(AdRequest);
    AdsLog("Trying to Load Admob Inter.");
    // The old ad is dropped first, so NetworkReady is false until the new one is adopted.
    AdmobInterestitialAd.reset();
    AdNetwork::Current().Load(
        kKind, Facade().AdmobInterID, LoadRequest{}, [self = Ref{this}](auto ad, const std::string& error) {
            if (!self) return;
            AdsLog("Inside Trying to Load Admob Inter.");
            // Set on both outcomes: a failed load leaves it false, so the next loadInterestitials
            // asks again.
            self->AdmobAdAvailable = ad != nullptr;
            if (!ad) return AdsLog("AdmobInterHandleFailedToReceiveAd event received with message: {}", error);
            AdsLog("AdmobInterHandleAdLoaded event received");
            self->Adopt(std::move(ad));
        });
    AdsLog("Call Sent to Load Admob Inter 1");
}

// Handlers are attached before the ad is stored, so NetworkReady cannot offer one without them.
// The move comes last because the lines above it still use the parameter.
void InterestitialsManager::Adopt(std::shared_ptr<FullScreenAd> ad) {
    ad->opened.Add([] { AdsLog("AdmobInterHandleAdOpening event received"); });
    ad->impression.Add([] { AdsLog("AdmobInterHandleAdRecorded event received"); });
    ad->clicked.Add([] {
        Report().FromNetwork(AdClick);
        AdsLog("AdmobInterHandleAdClicked event received");
    });
    ad->paid.Add([](const PaidValue& value) {
        NoteImpression();
        Report().FromNetwork(AdPaid, &value);
        Tavrion_AppsFlyer::Instance().trackAdmobRevenue(value, kFormat);
    });
    ad->closed.Add(*this, [this] {
        AdmobAdAvailable = false;
        AdsLog("AdmobInterHandleAdClosed event received");
        OnClosed();
    });
    ad->failedToShow.Add(*this, [this](const std::string& error) {
        AdsLog("AdmobInterHandleAdFailedToShowAd event received with error: {}", error);
        // OnClosed is not called on this path, so a failed show neither adds to watched_ nor sets
        // lastAdShownTime.
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        AdmobAdAvailable = false; // The ad is spent, and only a clear flag lets the next one load.
        interAdClosed = true;
    });
    AdmobInterestitialAd = std::move(ad);
}

// Shared by both sources. The caller must clear its own availability flag first, since the
// loadInterestitials call at the end skips a source whose flag is still set.
void InterestitialsManager::OnClosed() {
    Facade().lastAdShownTime = DateTime::UtcNow();
    Facade().AdShowingAtTheMoment = false;
    interAdClosed = true;
    ++watched_;
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    loadInterestitials();
}

bool InterestitialsManager::NetworkReady() const { return AdmobInterestitialAd && AdmobInterestitialAd->CanShow(); }

// Asks the source configured for this placement and answers for the present moment: with loadNew a
// load may start, but the result is still false. An unknown placement gives false without a load.
bool InterestitialsManager::isInterestitialReadyToShow(reporting::Placeholders placement, bool loadNew) {
    const auto* interTemp = PlaceholderReader::Instance().getPlceHolderObj(placement);
    if (!interTemp) return false;
    const bool ready = interTemp->Inter.OnAdNetwork() ? NetworkReady() : MediationReady();
    if (!ready && loadNew) loadInterestitials();
    return ready;
}

// The close action runs from OnUpdate after the ad, or right here when nothing is shown. Storing
// it after TryToShow is in time even if the ad closes at once, because closing only sets a flag.
bool InterestitialsManager::ShowInterestitial(Action onClosed) {
    // A second request would take the place of the first one's close action.
    if (!requestOpen_ && TryToShow()) {
        requestOpen_ = true;
        InterAdClosedCallBack = std::move(onClosed);
        return true;
    }
    if (onClosed) onClosed();
    return false;
}

// Each refusal logs its own reason, and only the last branch shows anything. The null check must
// come first, as the others read interTemp. With StartFromSession 3, session 2 is refused and
// session 3 passes.
bool InterestitialsManager::TryToShow() {
    AdFacadeHooks& facade = Facade();
    const auto* interTemp = PlaceholderReader::Instance().getPlceHolderObj(facade.Placeholder_Inter);
    AdsLog("Trying to Show Interestitial.");
    if (!interTemp)
        AdsLog("Inter Json Object is Null. Check JSON");
    else if (!interTemp->Inter.Enabled)
        AdsLog("Inter are Disabled from Json for Placeholder: {}", NameOf(facade.Placeholder_Inter));
    else if (facade.SDKsessionNumber < interTemp->Inter.StartFromSession)
        AdsLog("Inters Cannot be Shown Due to Session Number. {}/{}", interTemp->Inter.StartFromSession,
               facade.SDKsessionNumber);
    else if (!facade.canShowInterBecauseOfTimeCheck())
        AdsLog("Cannot Show Ads because of time.");
    else
        return interTemp->Inter.OnAdNetwork() ? ShowFromNetwork() : ShowFromMediation();
    return false;
}

bool InterestitialsManager::ShowFromNetwork() {
    if (NetworkReady()) {
        // Comes before Show; OnClosed or the failedToShow handler undoes it.
        Facade().pauseOpenAdsTemporarily();
        Report().ShowRequested("Admob");
        AdmobInterestitialAd->Show();
        return true;
    }
    AdsLog("Admob Inter Ad Failed to Show with issues isAdmobInterNull={0} AND AdmobCanShow = {1} Admob Availbility "
           "is {2}",
           !AdmobInterestitialAd, false, AdmobAdAvailable);
    Report().FromNetwork(AdFailedToShowIsNull);
    loadInterestitials();
    return false;
}

bool InterestitialsManager::ShowFromMediation() {
    if (MediationReady()) {
        Facade().pauseOpenAdsTemporarily();
        Report().ShowRequested("Max");
        AdMediation::Current().Show(kKind, Facade().MaxInterestitialUnitID);
        return true;
    }
    AdsLog("Max Inter Ad Failed to Show.");
    Report().FromMediation(AdFailedToShowIsNull);
    loadInterestitials();
    // The load above leaves an adopted network ad in place, because AdmobAdAvailable is set for
    // it, so FailOver can still show it. With the setting off, FailOver is not called.
    return Facade().ShowAdmobOnMaxFailOver && FailOver();
}

// Shows the network's ad although the placement is configured for mediation. When this returns
// false, ShowInterestitial runs the close action at once.
bool InterestitialsManager::FailOver() {
    AdsLog("Trying to Show Admob on Max FailOver where AdmobInterAd is Null Value = {0} And AdmobInterCanShow value is "
           "{1} and Admob Availbility is {2}",
           !AdmobInterestitialAd, NetworkReady(), AdmobAdAvailable);
    if (NetworkReady()) {
        Facade().pauseOpenAdsTemporarily();
        AdmobInterestitialAd->Show();
        return true;
    }
    AdsLog("Admob Inter Ad Failed to Show.");
    Report().FromNetwork(AdFailedToShow);
    loadInterestitials();
    return false;
}

} // namespace magpie
