#include "ads/AdsTest.h"

#include "ads/common/PlaceholderReader.h"
#include "content/ads/AdObjects.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiInspector.h"

#include <sstream>

namespace magpie {
namespace {

// Works down the path one key at a time and returns a changed copy. For
// "BannerAds.MedRect.Network" it calls itself on the BannerAds record with "MedRect.Network", then
// on MedRect with "Network", which has no dot and takes the value.
Json With(Json record, std::string_view path, const Json& value) {
    const std::size_t dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    return record.Set(key, dot == path.npos ? value : With(record[key], path.substr(dot + 1), value));
}

} // namespace

AdsTest::AdsTest()
    : EngineTest({{"Splash", content::BuildAdsForSplash}, {"MainMenuScene", content::EnsureAds}}),
      placements_(Json::Parse(PlaceholderReader::ShippedText(), "shipped")) {}

void AdsTest::Configure(const std::string& path, const Json& value) {
    placements_ = With(placements_, path, value);
    SetRemote("AdsConfig", placements_);
}

// `remote_` gathers the keys of all calls, so setting one keeps the others in the file.
void AdsTest::SetRemote(const std::string& key, const Json& value) { WriteRemoteFile(remote_.Set(key, value).Dump()); }

void AdsTest::WriteRemoteFile(const std::string& text) {
    const std::string path = Application::DataPath("services/remote-config.json");
    // Append() would add to the old text, and two documents in a row are not valid JSON.
    std::remove(path.c_str());
    ASSERT_TRUE(Files::Append(path, text));
}

void AdsTest::LoadSplash() {
    Scenes::Load("Splash");
    Frames();
}

void AdsTest::Launch() {
    LoadSplash();
    // Polled until the menu is up. Each pass taps whichever of the buttons exist at that moment,
    // so neither their order nor the absence of one matters.
    const auto arrived = [&] {
        for (const char* answer : {"AcceptConsent", "OKClicked", "AuthorizationTrackingReceived:2"})
            if (UiInspector::FindButton(answer)) Tap(answer);
        AdStage::Current().Close();
        return InMenu();
    };
    ASSERT_TRUE(RunUntil(arrived));
    RunFor(1);
}

void AdsTest::Tap(std::string_view button) {
    const auto found = UiInspector::FindButton(button);
    ASSERT_TRUE(found) << button;
    TapAt(found->rect.Center());
}

void AdsTest::CloseAdAfter(float seconds) {
    RunFor(seconds);
    Tap("CloseAd");
    Frames(2);
}

void AdsTest::LeaveAndReturn() {
    engine->SetFocus(false);
    engine->SetFocus(true);
    RunFor(2);
}

int AdsTest::Banners() {
    return int(std::ranges::count_if(
        Object::Roots(), [](const Object* root) { return root->name == "Banner Ad" && root->ActiveSelf(); }));
}

std::vector<Json> AdsTest::Events(const char* backEnd, std::string_view name) {
    // A back-end that has written no file yet counts as having no events.
    std::istringstream lines{
        Files::Read(Application::DataPath(fmt::format("services/{}.jsonl", backEnd))).value_or("")};
    std::vector<Json> found;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::Parse(line, backEnd);
        // Compares the start of the name only: "ad_revenue" also finds "ad_revenue_report".
        if (event["event"].String().starts_with(name)) found.push_back(event["params"]);
    }
    return found;
}

} // namespace magpie
