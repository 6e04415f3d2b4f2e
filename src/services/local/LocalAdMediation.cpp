/*
 * Serves every mediated unit with house ads, turning the callbacks of AdStage and LocalBanner into
 * the events of the ad's kind. A full-screen unit goes from loading_ to ready_ and is taken out
 * again by Show, so it is not ready until another Load succeeds. Banners live in banners_ by unit
 * id, one per unit, and stay hidden until ShowBanner.
 */
#include "engine/Core.h"
#include "services/AdMediation.h"
#include "services/local/AdStage.h"
#include "services/local/ServiceLoop.h"

#include <map>
#include <set>

namespace magpie {
namespace {

MediatedAdInfo InfoOf(AdKind kind, const std::string& unitId) {
    // Millionths become whole units: a rewarded ad's 15,000 gives 0.015.
    return {"House", unitId, std::string{NameOf(kind)}, double(AdStage::PriceInMicros(kind)) / 1e6};
}

BannerSlot SlotFor(AdKind kind, MediationPosition position) {
    using enum MediationPosition;
    // A rectangle has a slot of its own, whatever the position.
    if (kind == AdKind::MediumRectangle) return BannerSlot::Rectangle;
    const bool centred = position == TopCenter || position == BottomCenter || position == Centered;
    return centred ? BannerSlot::Main : BannerSlot::Side;
}

class LocalAdMediation final : public AdMediation {
public:
    // The house ads are the same for everyone and in every shape, so there is nothing to tailor or to debug.
    void SetPrivacy(bool /*hasConsent*/, bool /*doNotSell*/) override {}
    void SetUserId(const std::string& /*id*/) override {}
    void SetCreativeDebugger(bool /*enabled*/) override {}
    void SetBannerExtra(const std::string&, const std::string&, const std::string&) override {}
    void OpenDebugger() override { Log::Info("Mediation: one network, House, serves every unit"); }

    void Start(Action started) override { ServiceLoop::Current().After(AdStage::kStartSeconds, std::move(started)); }
    MediationEvents& Events(AdKind kind) override { return events_[kind]; }

    void Load(AdKind kind, const std::string& unitId) override {
        // A second request while the unit is still loading is dropped; the pending one's event
        // answers both.
        if (!loading_.insert(unitId).second) return;
        AdStage::Load([this, kind, unitId](const std::string& error) {
            // Cleared before the events are raised, so that a handler can ask for the unit again
            // at once.
            loading_.erase(unitId);
            if (!error.empty()) return Events(kind).loadFailed.Invoke(unitId, error);
            ready_.insert(unitId);
            Events(kind).loaded.Invoke(InfoOf(kind, unitId));
        });
    }

    // A loaded ad stops being ready while the supply is gone, and is ready again when it returns.
    bool IsReady(const std::string& unitId) const override { return ready_.contains(unitId) && AdStage::Supplied(); }

    void Show(AdKind kind, const std::string& unitId) override {
        ready_.erase(unitId);
        // The callbacks keep this reference after Show returns. A std::map leaves its elements in
        // place when others are added, so it stays valid.
        MediationEvents& events = Events(kind);
        const MediatedAdInfo info = InfoOf(kind, unitId);
        AdStage::Audience audience;
        // Revenue is reported once per showing, straight after the display.
        audience.opened = [&events, info] {
            events.displayed.Invoke(info);
            events.revenuePaid.Invoke(info);
        };
        audience.clicked = Raising(events.clicked, info);
        audience.rewarded = Raising(events.rewarded, info);
        audience.closed = Raising(events.hidden, info);
        audience.failed = [&events, unitId](const std::string& error) { events.displayFailed.Invoke(unitId, error); };
        AdStage::Current().Present(kind, std::move(audience));
    }

    void CreateBanner(AdKind kind, const std::string& unitId, MediationPosition position) override {
        MediationEvents& events = Events(kind);
        const MediatedAdInfo info = InfoOf(kind, unitId);
        LocalBanner::Audience audience{
            .loaded = Raising(events.loaded, info),
            .paid = Raising(events.revenuePaid, info),
            .clicked = Raising(events.clicked, info),
            .failed = [&events, unitId](const std::string& error) { events.loadFailed.Invoke(unitId, error); }};
        // try_emplace would keep an existing banner, so the old one goes first. Its pending load,
        // if any, then finds it gone and raises nothing.
        banners_.erase(unitId);
        banners_.try_emplace(unitId, SlotFor(kind, position), std::move(audience)).first->second.Load();
    }

    void ShowBanner(const std::string& unitId) override { SetWanted(unitId, true); }
    void HideBanner(const std::string& unitId) override { SetWanted(unitId, false); }
    void DestroyBanner(const std::string& unitId) override { banners_.erase(unitId); }

private:
    static Action Raising(EventList<const MediatedAdInfo&>& event, const MediatedAdInfo& info) {
        return [&event, info] { event.Invoke(info); };
    }

    void SetWanted(const std::string& unitId, bool wanted) {
        // A unit without a banner is ignored.
        if (const auto banner = banners_.find(unitId); banner != banners_.end()) banner->second.SetWanted(wanted);
    }

    std::map<AdKind, MediationEvents> events_;
    std::set<std::string> loading_, ready_;
    std::map<std::string, LocalBanner> banners_;
};

} // namespace

AdMediation& AdMediation::Current() { return PerRun<LocalAdMediation>(); }

} // namespace magpie
