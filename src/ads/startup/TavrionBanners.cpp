// The facade: banners.

#include "ads/analytics/FirebaseManager.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/BannerEvents.h"
#include "ads/formats/MaxBanners.h"
#include "ads/startup/Tavrion.h"

namespace magpie {

using placement::AdType;
using placement::Placeholder;

namespace {

/// One of the three banner kinds: its record, and what the log says of each reason not to show it.
struct BannerGate {
    std::string_view slot;
    // Selects the kind's record within a placeholder entry, which lets one set of checks serve all
    // three kinds.
    AdType Placeholder::*record;
    // The first three are complete log lines. The last is a prefix to which Settings adds the
    // required and the current session.
    const char *offline, *missing, *disabled, *tooEarly;

    // Asks for the connection alone, so a banner request never puts up the no-internet dialog as
    // the full-screen formats can. Being offline is logged; poor quality refuses without a line
    // from here.
    bool DeviceAllows(const Tavrion& facade) const {
        if (!facade.checkForInternetOnly()) WriteAdsLog(offline);
        return facade.checkForInternetOnly() && !FirebaseManager::Instance().isQualityPoor();
    }

    /// Null when the configuration does not allow this kind now.
    const AdType* Settings(int session) const {
        // The order matters: the null test guards the record reads after it. With StartFromSession
        // at 3, session 1 is refused and logged with the ending "3/1", while session 3 passes. The
        // result points into the reader's own entry, so use it within the call and do not keep or
        // free it.
        const Placeholder* entry = PlaceholderReader::Instance().getPlceHolderObj(slot);
        if (!entry)
            WriteAdsLog(missing);
        else if (!(entry->*record).Enabled)
            WriteAdsLog(disabled);
        else if (session < (entry->*record).StartFromSession)
            AdsLog("{}{}/{}", tooEarly, (entry->*record).StartFromSession, session);
        else
            return &(entry->*record);
        return nullptr;
    }
};

// The values go by position: slot, record, then the offline, missing, disabled and too-early
// texts. Two swapped texts would still compile and only mislead the log.
constexpr BannerGate kSimple{
    PlaceholderReader::SimpleBannerPlaceHolder, &Placeholder::SimpleBanner,
    "No Internet to Show Banner Ads",           "Banners Json Object is Null. Check JSON",
    "Banners are Disabled from Json",           "Banners Cannot be Shown Due to Session Number."};
constexpr BannerGate kSecond{PlaceholderReader::DoubleBannerPlaceholder,
                             &Placeholder::DoubleBanners,
                             "No Internet to Show Double Banner Ads",
                             "Doubke Banners Json Object is Null. Check JSON",
                             "Double Banners Cant be Shown as they are Disabled.",
                             "Double Banners Cannot be Shown Due to Session Number."};
constexpr BannerGate kRectangle{
    PlaceholderReader::MrectPlaceHolder,    &Placeholder::MedRect,
    "No Internet to Show MRect Banner Ads", "MedRect Json Object is Null. Check JSON",
    "MedRect are Disabled from Json",       "MedRect Cannot be Shown Due to Session Number."};

/// Panels hide their banners as they are destroyed, and at quit the managers may have gone before them.
void HideOnBoth(void (AdmobBanners::*onNetwork)(), void (MaxBanners::*onMediation)()) {
    // Both sides are told to hide, because nothing here records which network showed the banner.
    if (AdmobBanners* banners = AdmobBanners::Instance()) (banners->*onNetwork)();
    if (MaxBanners* banners = MaxBanners::Instance()) (banners->*onMediation)();
}

} // namespace

// Unlike showBigBanner, this does not call RequireStarted, so a request made before the start-up
// does not quit the application.
void Tavrion::ShowBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder, AdSize AdmobAdsize,
                         AdPosition AdmobAdPosition, MediationPosition bannerPosition, bool isBannerExpandable) {
    const auto show = [&] {
        if (!kSimple.DeviceAllows(*this)) return;
        // Stored before the configuration is checked, so that ShowStoredBanner can repeat a
        // request that was refused for its settings. A request turned down by the device check
        // leaves the earlier one in place.
        Placeholder_Banner = BannerAdPlaceholderName;
        banner_subPlaceholder = subPlaceholder;
        mBannerExpandable = isBannerExpandable;
        const AdType* settings = kSimple.Settings(SDKsessionNumber);
        if (!settings) return;
        // Runs whichever network is chosen below, so AdmobBanners gets the size and position even
        // when the mediation shows the banner.
        AdmobBanners::Required().setAdmobSizeAndPositionForBanners(AdmobAdsize, AdmobAdPosition);
        if (settings->OnAdNetwork())
            AdmobBanners::Required().ShowBanner(AdmobAdsize, AdmobAdPosition, isBannerExpandable, settings->Adaptive);
        else
            MaxBanners::Required().ShowBanner(bannerPosition, settings->Adaptive);
        BannerReport(reporting::AdFormats::Banner).ShowRequestedWhenReady(settings->Platform());
    };
    LoggingFailure(show, "Exception While Showing Banner {}");
}

void Tavrion::ShowStoredBanner() {
    ShowBanner(Placeholder_Banner, banner_subPlaceholder, AdmobBannerSize, AdmobBannerPosition, MaxBannerPosition,
               mBannerExpandable);
}

void Tavrion::handleBannersAfterAdSDKsInit() {
    // The third value is negated: it prints true when no banner is on screen.
    AdsLog("Showing Banners After SDKs are Initilized. {0} {1} {2}", EnableBannerOnInit, bannerCalledBeforeInit,
           !bannerBeingShown);
    // A banner that is already up always ends this. Otherwise either flag is enough: an early
    // request brings the banner up even with EnableBannerOnInit off.
    if ((!EnableBannerOnInit && !bannerCalledBeforeInit) || bannerBeingShown)
        return log("No Call sent to Show Auto Banners After SDK Inits.");
    log("Show Banner Called Before Init.");
    ShowStoredBanner();
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
}

void Tavrion::showSecondBanner(AdSize AdmobAdsize, AdPosition AdmobAdPosition, MediationPosition bannerPosition) {
    const auto show = [&] {
        // The configuration is read only if the device check passes, so an offline device logs one
        // reason and not two.
        const AdType* settings = kSecond.DeviceAllows(*this) ? kSecond.Settings(SDKsessionNumber) : nullptr;
        if (!settings) return;
        if (settings->OnAdNetwork())
            AdmobBanners::Required().showDoubleBanner(AdmobAdsize, AdmobAdPosition);
        else
            MaxBanners::Required().ShowDoubleBanner(bannerPosition);
    };
    LoggingFailure(show, "Exception While Showing Double Banner {}");
}

// Looks at the Enabled setting alone. True is no promise of a banner, since showSecondBanner also
// checks the session, the connection and the device quality.
bool Tavrion::canShowDoubleBanners() const {
    return PlaceholderReader::Instance().Slot(kSecond.slot).DoubleBanners.Enabled;
}

void Tavrion::showBigBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                            AdPosition AdmobAdPosition, MediationPosition bannerPosition) {
    const auto show = [&] {
        if (!kRectangle.DeviceAllows(*this)) return;
        Placeholder_BigBanner = BannerAdPlaceholderName;
        Bigbanner_subPlaceholder = subPlaceholder;
        // RequireStarted can quit the application, so it is reached only after the device check;
        // an offline request returns before it. A null result covers both a missing start and a
        // refusing configuration.
        const AdType* settings = RequireStarted() ? kRectangle.Settings(SDKsessionNumber) : nullptr;
        if (!settings) return;
        AdmobBanners::Required().setBigBannerPosition(AdmobAdPosition);
        if (settings->OnAdNetwork())
            AdmobBanners::Required().showBigBanner(AdmobAdPosition);
        else
            MaxBanners::Required().showBigBanner(bannerPosition);
        BannerReport(reporting::AdFormats::MedRect).ShowRequested(settings->Platform());
    };
    LoggingFailure(show, "Exception While Showing BigBanner {}");
}

void Tavrion::hideBanner() {
    // Withdraws a request made before the start-up; otherwise handleBannersAfterAdSDKsInit would
    // bring up a banner that the game has since hidden. With EnableBannerOnInit set, it still
    // comes up.
    bannerCalledBeforeInit = false;
    HideOnBoth(&AdmobBanners::hideBanner, &MaxBanners::hideBanner);
}

// The second banner and the rectangle leave bannerCalledBeforeInit alone, since that flag only
// decides whether the simple banner is shown again.
void Tavrion::hideSecondBanner() { HideOnBoth(&AdmobBanners::hideDoubleBanner, &MaxBanners::hideDoubleBanner); }
void Tavrion::hideBigBanner() { HideOnBoth(&AdmobBanners::hideBigBanner, &MaxBanners::hideBigBanner); }

} // namespace magpie
