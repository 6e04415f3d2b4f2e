/*
 * Carries out show and hide calls for three banners on the mediation service, and turns its events
 * into reports and state. `OnStart` subscribes to the events, and the loaded flags they set decide
 * whether the simple and double banners are reused or created anew, and hidden or destroyed. A
 * failed load of the simple banner or the rectangle only notes that a replacement is wanted. The
 * next `OnUpdate` picks that note up and asks `AdmobBanners`, unless a hide call has been recorded
 * on the facade.
 */
#include "ads/formats/MaxBanners.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/BannerEvents.h"
#include "services/AdMediation.h"

namespace magpie {

using reporting::AdFormats;
using reporting::AdStatus;

namespace {

AdFacadeHooks& Facade() { return AdFacadeHooks::Running(); }
AdMediation& Mediation() { return AdMediation::Current(); }

// Adds the click and revenue handlers that both kinds have in common, and returns the same event
// set so that the caller can add its load handlers. `format` is captured by value because the
// handlers outlive this call.
MediationEvents& ReportedEvents(const Component& owner, AdKind kind, AdFormats format) {
    MediationEvents& events = Mediation().Events(kind);
    events.clicked.Add(owner, [format](const MediatedAdInfo& info) {
        NoteBannerClick();
        BannerReport(format).FromMediation(AdStatus::AdClick, &info);
    });
    events.revenuePaid.Add(owner, [format](const MediatedAdInfo& info) { ReportBannerRevenue(format, info); });
    return events;
}

// A loaded banner is only hidden, so that a later show can reuse it. One that is not loaded offers
// nothing to reuse and is destroyed.
void PutAway(const std::string& unitId, bool loaded) {
    if (loaded)
        Mediation().HideBanner(unitId);
    else
        Mediation().DestroyBanner(unitId);
}

} // namespace

void MaxBanners::OnStart() {
    // The simple and the double banner are both of this kind, so their load events reach the same
    // handlers, which tell them apart by unit id. Their clicks and revenue are both reported as
    // `AdFormats::Banner`.
    MediationEvents& banners = ReportedEvents(*this, AdKind::Banner, AdFormats::Banner);
    banners.loaded.Add(*this, &MaxBanners::OnBannerLoaded);
    banners.loadFailed.Add(*this, &MaxBanners::OnBannerFailed);

    MediationEvents& rectangles = ReportedEvents(*this, AdKind::MediumRectangle, AdFormats::MedRect);
    // No loaded flag is kept for the rectangle, because `hideBigBanner` destroys it whether or not
    // it has loaded.
    rectangles.loaded.Add(*this, [this](const MediatedAdInfo& info) {
        AdsLog("BigBannerHandleAdLoaded event received Network: {}", info.networkName);
        SettleLoadedBanner(AdFormats::MedRect, [this] { hideBigBanner(); });
    });
    rectangles.loadFailed.Add(*this, &MaxBanners::OnBigBannerFailed);
}

void MaxBanners::OnUpdate() {
    const AdFacadeHooks& facade = Facade();
    // The exchange reads and clears the flag in one step, so one failure leads to one attempt and
    // not to one in each frame.
    if (std::exchange(showAdmobBannerOnMaxFailed, false)) {
        AdsLog("Banner Ads Failed to Show for Max Trying Admob.");
        if (facade.bannerHideCallSent)
            AdsLog("Tried to Show Admob Banner on Max Banner Fail but Hide Call is Already Sent.");
        else
            AdmobBanners::Required().ShowBanner(facade.AdmobBannerSize, facade.AdmobBannerPosition,
                                                facade.mBannerExpandable,
                                                PlaceholderReader::Instance().SimpleBanner().Adaptive);
    }
    if (std::exchange(showAdmobBigBannerOnMaxFailed, false)) {
        AdsLog("Big Banner Ads Failed to Show for Max Trying Admob.");
        if (facade.bigBannerHideCallSent)
            AdsLog("Tried to Show Admob BigBanner on Max BigBanner Fail but Hide Call is Already Sent.");
        else
            AdmobBanners::Required().showBigBanner(facade.AdmobMRECPosition);
    }
}

// Reuses the banner only if it is loaded and the position is unchanged. A banner loaded at
// `BottomLeft` and asked for at `BottomRight` goes the long way: the new position is stored and
// the banner is created again.
void MaxBanners::ShowBanner(MediationPosition position, bool adaptive) {
    AdFacadeHooks& facade = Facade();
    if (position == facade.MaxBannerPosition && isBannerLoaded) {
        Mediation().ShowBanner(facade.MaxBannerUnitID);
        return AdsLog("Showing Previosly Loaded and Hidden Max Banner");
    }
    facade.bannerHideCallSent = false;
    facade.MaxBannerPosition = position;
    // Nothing can be created before mediation has started. The position and the flag stay on the
    // facade as the record of this request.
    if (!facade.MediationStarted()) {
        facade.bannerCalledBeforeInit = true;
        return;
    }
    Mediation().CreateBanner(AdKind::Banner, facade.MaxBannerUnitID, position);
    Mediation().SetBannerExtra(facade.MaxBannerUnitID, "adaptive_banner", adaptive ? "true" : "false");
    WriteAdsLog(adaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    Mediation().ShowBanner(facade.MaxBannerUnitID);
    BannerReport(AdFormats::Banner).FromMediation(AdStatus::AdRequest);
}

void MaxBanners::hideBanner() {
    Facade().bannerHideCallSent = true;
    Facade().bannerBeingShown = false;
    AdsLog("Hiding Max BannerAds");
    LoggingFailure([&] { PutAway(Facade().MaxBannerUnitID, isBannerLoaded); }, "Exception while Hiding Max Banner: {}");
}

void MaxBanners::ShowDoubleBanner(MediationPosition position) {
    AdFacadeHooks& facade = Facade();
    const bool samePlace = position == facade.MaxDoubleBannerPosition;
    if (samePlace && isDoubleBannerLoaded) {
        AdsLog("Showing Previosly Loaded and Hidden Max Double Banner");
    } else {
        AdsLog("Creating New Double Banner on Max. {0} {1}", samePlace, isDoubleBannerLoaded);
        Mediation().CreateBanner(AdKind::Banner, facade.MaxDoubleBannerUnitID, position);
        facade.MaxDoubleBannerPosition = position;
    }
    // Both branches need this call: a reused banner was hidden, and a new one has only been
    // created.
    Mediation().ShowBanner(facade.MaxDoubleBannerUnitID);
}

void MaxBanners::hideDoubleBanner() {
    WriteAdsLog(isDoubleBannerLoaded ? "Hiding Max Double Banner" : "Destroying Max Double Banner");
    PutAway(Facade().MaxDoubleBannerUnitID, isDoubleBannerLoaded);
}

void MaxBanners::OnBannerLoaded(const MediatedAdInfo& info) {
    if (info.unitId == Facade().MaxDoubleBannerUnitID) {
        isDoubleBannerLoaded = true;
        return AdsLog("Max Double Banner Loaded event received Network: {}", info.networkName);
    }
    isBannerLoaded = true;
    AdsLog("Max Simple Banner Loaded event received Network: {}", info.networkName);
    // Reached for the simple banner only, as the double banner has returned above.
    SettleLoadedBanner(AdFormats::Banner, [this] { hideBanner(); });
}

void MaxBanners::OnBannerFailed(const std::string& unitId, const std::string& error) {
    if (unitId == Facade().MaxDoubleBannerUnitID) {
        isDoubleBannerLoaded = false;
        return AdsLog("Max Double Banner Failed event received with message: {}", error);
    }
    AdsLog("Max Simple Banner Failed event received with message: {}", error);
    // Must be cleared along with the destruction below, or the next `ShowBanner` at this position
    // would try to show a banner that no longer exists.
    isBannerLoaded = false;
    BannerReport(AdFormats::Banner).FromMediation(AdStatus::AdFailedToShow);
    // Not through `hideBanner`, which would count as the game's wish and call the stand-in banner off.
    Mediation().DestroyBanner(unitId);
    Facade().bannerBeingShown = false;
    // Takes over the configured value, so with failover switched off `OnUpdate` has nothing to do.
    showAdmobBannerOnMaxFailed = Facade().ShowAdmobOnMaxFailOver;
}

// Creates the rectangle on each call, as `hideBigBanner` leaves none to reuse. The position is
// stored before the check of the SDK, so it is kept even when the call ends there.
void MaxBanners::showBigBanner(MediationPosition position) {
    AdFacadeHooks& facade = Facade();
    AdsLog("Creating and Showing New Max Big Banner");
    facade.bigBannerHideCallSent = false;
    facade.MaxMRECPosition = position;
    if (!facade.AdsSDKInitialized) return AdsLog("SDK is not Initialized. Make sure you have called init function.");
    BannerReport(AdFormats::MedRect).FromMediation(AdStatus::AdRequest);
    Mediation().CreateBanner(AdKind::MediumRectangle, facade.MaxMrectUnitID, position);
    Mediation().ShowBanner(facade.MaxMrectUnitID);
}

void MaxBanners::hideBigBanner() {
    Facade().bigBannerHideCallSent = true;
    Facade().BigbannerBeingShown = false;
    AdsLog("Destroying BigBannerAds: ");
    Mediation().DestroyBanner(Facade().MaxMrectUnitID);
}

void MaxBanners::OnBigBannerFailed(const std::string& unitId, const std::string& error) {
    AdsLog("BigBannerHandleFailedToReceiveAd event received with message: {}", error);
    BannerReport(AdFormats::MedRect).FromMediation(AdStatus::AdFailedToShow);
    // Destroyed directly, because `hideBigBanner` would set `bigBannerHideCallSent` and so
    // suppress the replacement requested below.
    Mediation().DestroyBanner(unitId);
    Facade().BigbannerBeingShown = false;
    showAdmobBigBannerOnMaxFailed = Facade().ShowAdmobOnMaxFailOver;
}

} // namespace magpie
