/*
 * Plays the part of the ad network with house ads. A full-screen load goes through AdStage and
 * yields either a LocalFullScreenAd or an error; showing that ad hands AdStage a set of callbacks,
 * which come back as the ad's own events. Banners take another path: each LocalBannerView wraps a
 * LocalBanner and turns its callbacks into events in the same way.
 */
#include "engine/Core.h"
#include "services/AdNetwork.h"
#include "services/local/AdStage.h"
#include "services/local/ServiceLoop.h"

namespace magpie {
namespace {

PaidValue PriceOf(AdKind kind) { return {AdStage::PriceInMicros(kind), "USD"}; }

// Must be owned by a shared_ptr, as Load() makes it, because Show() calls shared_from_this().
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

    bool CanShow() const override { return !spent_ && AdStage::Supplied(); }
    std::string ResponseDescription() const override { return fmt::format("{} for {}", NameOf(kind_), unitId_); }

    void Show(Action rewarded) override {
        // Set before presenting, so an ad whose display fails is used up as well and CanShow()
        // stays false for it. Another show needs another load.
        spent_ = true;
        // Each callback holds this pointer, which keeps the ad alive until the stage has let go of
        // them, even if the caller drops its own.
        const auto self = shared_from_this();
        AdStage::Audience audience;
        audience.opened = [self] {
            self->opened.Invoke();
            self->impression.Invoke();
            self->paid.Invoke(PriceOf(self->kind_));
        };
        audience.clicked = [self] { self->clicked.Invoke(); };
        // An empty Action would throw when called, so an ad shown without a reward gets one that
        // does nothing.
        audience.rewarded = rewarded ? std::move(rewarded) : [] {};
        audience.closed = [self] { self->closed.Invoke(); };
        audience.failed = [self](const std::string& error) { self->failedToShow.Invoke(error); };
        AdStage::Current().Present(kind_, std::move(audience));
    }

private:
    AdKind kind_;
    std::string unitId_;
    bool spent_ = false;
};

class LocalBannerView final : public BannerView {
public:
    // The callbacks capture `this`, so the view has to stay at one address; CreateBanner() hands
    // it out by unique_ptr. A click raises opened and closed together, as no page opens that could
    // be closed later.
    LocalBannerView(AdKind kind, BannerSlot slot)
        : banner_(slot, {.loaded = [this] { loaded.Invoke(); },
                         .paid = [this, kind] { paid.Invoke(PriceOf(kind)); },
                         .clicked = [this] { opened.Invoke(), closed.Invoke(); },
                         .failed = [this](const std::string& error) { loadFailed.Invoke(error); }}) {
        banner_.SetWanted(true);
    }

    // No extra applies: a banner that expanded would leave the room kept for it.
    void Load(const LoadRequest& /*request*/) override { banner_.Load(); }
    void Show() override { banner_.SetWanted(true); }
    void Hide() override { banner_.SetWanted(false); }

private:
    LocalBanner banner_;
};

class LocalAdNetwork final : public AdNetwork {
public:
    void Start(Action started) override { ServiceLoop::Current().After(AdStage::kStartSeconds, std::move(started)); }

    // The house ads are the same for every request.
    void Load(AdKind kind, const std::string& unitId, const LoadRequest& /*request*/, LoadDone done) override {
        AdStage::Load([kind, unitId, done = std::move(done)](const std::string& error) {
            // An empty error means success. The caller gets an ad with an empty error, or null
            // with the reason.
            done(error.empty() ? std::make_shared<LocalFullScreenAd>(kind, unitId) : nullptr, error);
        });
    }

    std::unique_ptr<BannerView> CreateBanner(const std::string& /*unitId*/, AdSize size, AdPosition position) override {
        if (size == AdSize::MediumRectangle)
            return std::make_unique<LocalBannerView>(AdKind::MediumRectangle, BannerSlot::Rectangle);
        // Top, Bottom and Center share the main slot and any other position takes the side one:
        // BottomLeft gives Side. A medium rectangle has its own slot wherever it was asked for.
        const bool centred =
            position == AdPosition::Top || position == AdPosition::Bottom || position == AdPosition::Center;
        return std::make_unique<LocalBannerView>(AdKind::Banner, centred ? BannerSlot::Main : BannerSlot::Side);
    }

    std::string TestUnitId(AdKind kind) const override { return fmt::format("test/{}", NameOf(kind)); }
};

} // namespace

AdNetwork& AdNetwork::Current() { return PerRun<LocalAdNetwork>(); }

} // namespace magpie
