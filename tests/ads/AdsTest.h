#pragma once

#include "ads/startup/Tavrion.h"
#include "engine/storage/Json.h"
#include "services/local/AdStage.h"
#include "services/local/StandIns.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace magpie {

/// The real ad objects and stand-in services, on a bare splash scene and an empty main menu.
class AdsTest : public EngineTest {
protected:
    static constexpr auto kDefault = Tavrion::Placeholders::Default;
    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kSecond = "second-analytics";
    static constexpr const char* kAttribution = "attribution";

    AdsTest();

    /// Changes one field of the remote placement configuration, which begins as a copy of the shipped one. `path`
    /// is "Entry.Record.Field".
    void Configure(const std::string& path, const Json& value);
    void SetRemote(const std::string& key, const Json& value);
    /// Replaces the whole remote file.
    static void WriteRemoteFile(const std::string& text);

    void LoadSplash();
    /// Runs until the main menu is up, accepting consent and closing ads, and then until the ads have loaded.
    void Launch();
    static bool InMenu() { return Scenes::ActiveName() == "MainMenuScene"; }
    void Tap(std::string_view button);
    /// Watches the ad on show for that long, closes it, and lets the game hear of it.
    void CloseAdAfter(float seconds);
    void LeaveAndReturn();

    static Tavrion& Ads() { return Tavrion::Required(); }
    static std::optional<AdKind> Showing() { return AdStage::Current().Showing(); }
    /// How many banners and rectangles are on screen.
    static int Banners();
    /// The parameters of each event in a back-end's file whose name starts with `name`.
    static std::vector<Json> Events(const char* backEnd, std::string_view name);

private:
    Json placements_, remote_;
};

} // namespace magpie
