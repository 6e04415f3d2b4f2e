#pragma once

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "services/local/ServiceScreen.h"

#include <optional>

namespace magpie {

/// What both stand-in networks share: the supply of ads, and the one full-screen ad that can be on show.
class AdStage final : System {
public:
    static constexpr float kStartSeconds = 0.1f;
    static constexpr float kRewardSeconds = 3;

    /// Either `failed` is called, or `opened`, perhaps `clicked` and `rewarded`, and `closed`.
    struct Audience {
        Action opened, clicked, rewarded, closed;
        std::function<void(const std::string& error)> failed;
    };

    static AdStage& Current();
    AdStage() : System(Phase::Services) {}

    /// Whether there are ads to be had now.
    static bool Supplied();
    /// `done` gets an empty text when an ad has loaded.
    static void Load(std::function<void(const std::string& error)> done);
    static std::int64_t PriceInMicros(AdKind kind);

    /// Halts the game until the ad is closed.
    void Present(AdKind kind, Audience audience);
    std::optional<AdKind> Showing() const;

    // What the player can do to the ad on show.
    void Click();
    void Close();

    void Tick() override;

private:
    struct Performance {
        AdKind kind{};
        Audience audience;
        float seconds = 0;
        bool opened = false, rewarded = false, closing = false;
        bool soundWasPaused = false;
        GameHalt halt;
        ServiceScreen screen;
    };

    void CountDown();
    void Finish();

    std::unique_ptr<Performance> show_;
};

/// A banner or medium rectangle of either network. It is on screen while it is both loaded and wanted, and pays the
/// first time that it is.
class LocalBanner {
public:
    /// Any of these may destroy the banner.
    struct Audience {
        Action loaded, paid, clicked;
        std::function<void(const std::string& error)> failed;
    };

    LocalBanner(BannerSlot slot, Audience audience) : slot_(slot), audience_(std::move(audience)) {}

    void Load();
    void SetWanted(bool wanted);

private:
    void Refresh();
    /// An action that calls `member` unless the banner is gone by then.
    Action WhileAlive(Action Audience::*member) const;

    BannerSlot slot_;
    Audience audience_;
    bool loaded_ = false, wanted_ = false, visible_ = false, paid_ = false;
    ServiceScreen screen_;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>();
};

} // namespace magpie
