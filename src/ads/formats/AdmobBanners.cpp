/*
 * Creates, shows and hides the simple, double and medium-rectangle banners, each in its own Kept
 * slot. A show first tries to bring back the kept view, and builds and loads a new one only when
 * size or position differ or no view is left. The simple and medium-rectangle banners share flags
 * in AdFacadeHooks: a show clears the hide flag, a hide sets it, and SettleLoadedBanner reads it
 * once the ad has loaded, so a hide asked for during loading still takes effect.
 */
#include "ads/formats/AdmobBanners.h"

#include "ads/common/AdFacadeHooks.h"
#include "ads/common/AdsLog.h"
#include "ads/common/PlaceholderReader.h"
#include "ads/formats/BannerEvents.h"

namespace magpie {

using reporting::AdFormats;
using reporting::AdStatus;

namespace {

AdFacadeHooks& Facade() { return AdFacadeHooks::Running(); }

// The format is captured by value because the handler runs after this call has returned.
void ReportRevenueOf(BannerView& view, AdFormats format) {
    view.paid.Add([format](const PaidValue& value) { ReportBannerRevenue(format, value); });
}

// Handlers go on before Load, so an event that arrives early still finds them. Callers must have
// added their own handlers by the time they call this.
void LoadAndReport(BannerView& view, AdFormats format, const LoadRequest& request) {
    view.opened.Add([format] {
        NoteBannerClick();
        BannerReport(format).FromNetwork(AdStatus::AdClick);
    });
    view.closed.Add([] { AdsLog("BannerHandleAdClosed event received"); });
    view.loadFailed.Add([format](const std::string&) { BannerReport(format).FromNetwork(AdStatus::AdFailedToShow); });
    ReportRevenueOf(view, format);
    view.Load(request);
    BannerReport(format).FromNetwork(AdStatus::AdRequest);
}

// An empty map for Center leaves the request without the extra. The three top positions give "top"
// and whatever remains gives "bottom", so TopRight yields {"collapsible": "top"}.
std::map<std::string, std::string> CollapsibleAt(AdPosition position) {
    using enum AdPosition;
    if (position == Center) return {};
    return {{"collapsible", position == Top || position == TopLeft || position == TopRight ? "top" : "bottom"}};
}

} // namespace

// Both size and position must equal what Create stored. With no view, or after a failed load has
// dropped it, the answer is false and the caller builds a new one.
bool AdmobBanners::Kept::ShowAgain(AdSize wantedSize, AdPosition wantedPosition) const {
    if (!view || size != wantedSize || position != wantedPosition) return false;
    view->Show();
    return true;
}

// Remembers the wanted size even when the view is built with AdSize::Adaptive, so that a later
// ShowAgain with the same arguments matches. Assigning the new view destroys the one held before,
// so the returned reference holds only until the next Create or a failed load.
BannerView& AdmobBanners::Kept::Create(const std::string& unitId, AdSize wantedSize, AdPosition wantedPosition,
                                       bool adaptive) {
    size = wantedSize;
    position = wantedPosition;
    view = AdNetwork::Current().CreateBanner(unitId, adaptive ? AdSize::Adaptive : size, position);
    // Forgetting a failed view makes the next show try again.
    view->loadFailed.Add([this](const std::string&) { view.reset(); });
    return *view;
}

bool AdmobBanners::Kept::Hide() const {
    if (view) view->Hide();
    return view != nullptr;
}

void AdmobBanners::setAdmobSizeAndPositionForBanners(AdSize size, AdPosition position) {
    Facade().AdmobBannerSize = size;
    Facade().AdmobBannerPosition = position;
}

void AdmobBanners::setAdmobSizeAndPositionForDoubleBanners(AdSize size, AdPosition position) {
    Facade().AdmobDoubleBannerSize = size;
    Facade().AdmobDoubleBannerPosition = position;
}

void AdmobBanners::setBigBannerPosition(AdPosition position) { Facade().AdmobMRECPosition = position; }

void AdmobBanners::ShowBanner(AdSize size, AdPosition position, bool collapsible, bool adaptive) {
    Facade().bannerHideCallSent = false;
    setAdmobSizeAndPositionForBanners(size, position);
    if (SimplebannerView.ShowAgain(size, position)) return AdsLog("Showing Previosly Loaded and Hidden Admob Banner");
    // Before the network has started the call is only noted; size and position are already in the
    // facade by now.
    if (!Facade().AdNetworkStarted()) {
        Facade().bannerCalledBeforeInit = true;
        return;
    }
    AdsLog("Creating and Showing New Admob Banner");
    WriteAdsLog(adaptive ? "Showing Adaptive Admob Banner" : "Showing Custom Size Admob Banner");
    BannerView& view = SimplebannerView.Create(Facade().AdmobBannerID, size, position, adaptive);
    // A fresh request drops the extras that an earlier collapsible banner left in the member.
    SimpleBannerRequest = LoadRequest{};
    if (collapsible && AreExpandableBanner) {
        AdsLog("Banners are Collapseable");
        SimpleBannerRequest.extras = CollapsibleAt(Facade().AdmobMRECPosition);
    }
    view.loaded.Add([this] { SettleLoadedBanner(AdFormats::Banner, [this] { hideBanner(); }); });
    view.loadFailed.Add(
        [](const std::string& error) { AdsLog("Admob Banner Failed to Load event received with message: {}", error); });
    LoadAndReport(view, AdFormats::Banner, SimpleBannerRequest);
}

void AdmobBanners::hideBanner() {
    // Set even while the ad is still loading: SettleLoadedBanner then hides the banner on arrival
    // instead of marking it as shown.
    Facade().bannerHideCallSent = true;
    Facade().bannerBeingShown = false;
    if (SimplebannerView.Hide()) AdsLog("Hiding Simple BannerAds");
}

// Unlike the other two, this banner keeps no hide or shown flags and reports only its revenue,
// under the Banner format. Adaptive sizing comes from the placeholder configuration, not from the
// caller.
void AdmobBanners::showDoubleBanner(AdSize size, AdPosition position) {
    if (DoubleBannerView.ShowAgain(size, position)) return AdsLog("Showing Previosly Loaded and Hidden Double Banner");
    AdsLog("Creating and Showing New Double Banner");
    setAdmobSizeAndPositionForDoubleBanners(size, position);
    const bool adaptive =
        PlaceholderReader::Instance().Slot(PlaceholderReader::DoubleBannerPlaceholder).DoubleBanners.Adaptive;
    if (adaptive) AdsLog("Showing Adaptive Double Banner");
    BannerView& view = DoubleBannerView.Create(Facade().AdmobDoubleBannerID, size, position, adaptive);
    view.loadFailed.Add([](const std::string& error) { AdsLog("Double Banner Failed to Load With Error: {}", error); });
    ReportRevenueOf(view, AdFormats::Banner);
    DoubleBannerRequest = LoadRequest{};
    view.Load(DoubleBannerRequest);
}

void AdmobBanners::hideDoubleBanner() {
    if (DoubleBannerView.Hide()) AdsLog("Hiding Admob Double Banner");
}

void AdmobBanners::showBigBanner(AdPosition position) {
    Facade().bigBannerHideCallSent = false;
    if (BigBannerView.ShowAgain(AdSize::MediumRectangle, position))
        return AdsLog("Showing Previosly Loaded and Hidden Big Banner");
    AdsLog("Creating and Showing New Big Banner");
    setBigBannerPosition(position);
    BannerView& view = BigBannerView.Create(Facade().AdmobMrectID, AdSize::MediumRectangle, position, false);
    view.loaded.Add([this] {
        AdsLog("BigBannerHandleAdLoaded event received Network: AB");
        SettleLoadedBanner(AdFormats::MedRect, [this] { hideBigBanner(); });
    });
    view.loadFailed.Add([](const std::string& error) {
        AdsLog("BigBannerHandleFailedToReceiveAd event received with message: {}", error);
        Facade().BigbannerBeingShown = false;
    });
    view.opened.Add([] { AdsLog("BigBannerHandleAdOpened event received"); });
    BigBannerRequest = LoadRequest{};
    LoadAndReport(view, AdFormats::MedRect, BigBannerRequest);
}

void AdmobBanners::hideBigBanner() {
    Facade().bigBannerHideCallSent = true;
    Facade().BigbannerBeingShown = false;
    if (BigBannerView.Hide()) AdsLog("Hiding BigBannerAds: ");
}

} // namespace magpie
