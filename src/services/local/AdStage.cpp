/*
 * Plays the part of an ad network by timers: loads answer after a delay, and one full-screen ad at
 * a time goes through its callbacks. Present opens the screen and pauses the sound, while Tick
 * raises the opening, counts a rewarded ad down and finishes one marked as closing. Click and
 * Close act on the ad on show and do nothing without one. Banners keep their own state and appear
 * once they are both loaded and wanted.
 */
#include "services/local/AdStage.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "services/local/ServiceLoop.h"
#include "services/local/StandIns.h"

namespace magpie {
namespace {

constexpr float kLoadSeconds = 0.25f;
constexpr float kSlowLoadSeconds = 12;
constexpr float kEarlyCloseSeconds = 1;

AdSupply Supply() { return StandIns::Current().ads; }
bool IsRewarded(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

} // namespace

AdStage& AdStage::Current() { return PerRun<AdStage>(); }

bool AdStage::Supplied() { return Device::Current().Online() && Supply() != AdSupply::None; }

void AdStage::Load(std::function<void(const std::string&)> done) {
    // The delay is picked when the load starts, but the supply is looked at again when it ends, so
    // a connection lost meanwhile fails the load.
    ServiceLoop::Current().After(Supply() == AdSupply::Slow ? kSlowLoadSeconds : kLoadSeconds,
                                 [done = std::move(done)] {
                                     done(Supplied() ? "" : Device::Current().Online() ? "No fill" : "No connection");
                                 });
}

std::int64_t AdStage::PriceInMicros(AdKind kind) {
    // In the order of AdKind: an interstitial, at index 3, pays 8,000 millionths, or 0.008.
    static constexpr std::array prices{200, 500, 3'000, 8'000, 15'000, 12'000};
    return prices.at(std::size_t(kind));
}

void AdStage::Present(AdKind kind, Audience audience) {
    if (show_ || Supply() == AdSupply::FailToDisplay) {
        const char* error = show_ ? "Another ad is on show" : "The ad could not be displayed";
        // The refusal is posted rather than called here, and leaves an ad already on show as it
        // was.
        ServiceLoop::Current().After(0, [failed = std::move(audience.failed), error] { failed(error); });
        return;
    }
    show_ = std::make_unique<Performance>();
    show_->kind = kind;
    show_->audience = std::move(audience);
    show_->soundWasPaused = AudioListener::Paused();
    AudioListener::SetPaused(true);
    show_->screen.Open([&](ServiceView& view) -> Object& {
        return view.BuildFullScreenAd(
            kind, [this] { Click(); }, [this] { Close(); });
    });
    if (IsRewarded(kind) && StandIns::Current().view)
        StandIns::Current().view->ShowCountdown(kRewardSeconds, kRewardSeconds);
}

std::optional<AdKind> AdStage::Showing() const {
    return show_ && !show_->closing ? std::optional{show_->kind} : std::nullopt;
}

void AdStage::Click() {
    if (show_) show_->audience.clicked();
}

// The game goes on only in the next frame, so it never sees the touch or key that closed the ad.
void AdStage::Close() {
    if (!show_) return;
    show_->closing = true;
    show_->screen.Close();
}

void AdStage::Tick() {
    if (!show_) return;
    // Marked before the call, so the opening is raised once, and ahead of the closing even if
    // Close came before the first tick.
    if (!std::exchange(show_->opened, true)) Guarded("an ad's opening", show_->audience.opened);
    if (show_->closing)
        Finish();
    else if (IsRewarded(show_->kind) && !show_->rewarded)
        CountDown();
}

void AdStage::CountDown() {
    show_->seconds += Time::RealDelta();
    // At 1 second the reward, due at 3, has not been earned, so this ad closes without it.
    if (Supply() == AdSupply::EarlyClose && show_->seconds >= kEarlyCloseSeconds) return Close();
    if (ServiceView* view = StandIns::Current().view.get())
        view->ShowCountdown(std::max(0.f, kRewardSeconds - show_->seconds), kRewardSeconds);
    show_->rewarded = show_->seconds >= kRewardSeconds;
    if (show_->rewarded) Guarded("an ad's reward", show_->audience.rewarded);
}

void AdStage::Finish() {
    // Taken out first because the reset destroys the audience. With show_ already empty, the
    // callback can present the next ad.
    const Action closed = std::move(show_->audience.closed);
    AudioListener::SetPaused(show_->soundWasPaused);
    show_.reset();
    Guarded("an ad's closing", closed);
}

void LocalBanner::Load() {
    AdStage::Load([this, alive = std::weak_ptr{lifetime_}](const std::string& error) {
        if (alive.expired()) return;
        // A copy, since a callback may destroy the banner and its audience_ with it.
        const Audience audience = audience_;
        if (!error.empty()) return audience.failed(error);
        loaded_ = true;
        audience.loaded();
        if (!alive.expired()) Refresh();
    });
}

void LocalBanner::SetWanted(bool wanted) {
    wanted_ = wanted;
    Refresh();
}

void LocalBanner::Refresh() {
    if (visible_ == (loaded_ && wanted_)) return;
    visible_ = !visible_;
    if (!visible_) return screen_.Close();
    screen_.Open(
        [this](ServiceView& view) -> Object& { return view.BuildBanner(slot_, WhileAlive(&Audience::clicked)); });
    // Hiding the banner and showing it again does not pay twice.
    if (!std::exchange(paid_, true)) ServiceLoop::Current().After(0, WhileAlive(&Audience::paid));
}

Action LocalBanner::WhileAlive(Action Audience::*member) const {
    return [action = audience_.*member, alive = std::weak_ptr{lifetime_}] {
        if (!alive.expired()) action();
    };
}

} // namespace magpie
