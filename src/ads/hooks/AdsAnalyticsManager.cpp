/*
 * Supplies the game's store, privacy and feedback links and opens some of them through the device.
 * The fixed parts come from a settings file that is read once, and the manager adds the platform,
 * account and bundle identifier set on it. The first manager created survives changes of scene,
 * and later ones destroy themselves.
 */
#include "ads/hooks/AdsAnalyticsManager.h"

#include "engine/Core.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"

namespace magpie {
namespace {

ProductLinks ReadLinks() {
    const Json json = Assets::ReadJson("ads/settings.json")["links"];
    ProductLinks links{.title = json["title"].String(),
                       .privacyPolicy = json["privacyPolicy"].String(),
                       .feedbackAddress = json["feedbackAddress"].String(),
                       .appDetails = json["appDetails"].String()};
    for (const auto& [platform, key] : {std::pair{StorePlatform::Android, "Android"}, {StorePlatform::IOS, "IOS"}}) {
        // A link's place in the list is its account number: the third link gets 2, which is
        // `Casual`. Reordering the list assigns links to other accounts.
        int account = 0;
        for (const Json& link : json["moreApps"][key].Items())
            links.moreApps[{platform, StoreAccount(account++)}] = link.String();
    }
    return links;
}

} // namespace

const ProductLinks& ProductLinks::Get() {
    static const ProductLinks links = ReadLinks();
    return links;
}

void OpenFeedbackMail(const std::string& subjectTitle) {
    Device& device = Device::Current();
    const std::string body = fmt::format("Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify "
                                         "This\n\nModel: {}\n\nOS: {}\n\n________",
                                         device.Model(), device.OperatingSystem());
    // Subject and body are escaped because their blanks, line breaks and slashes would not survive
    // as plain text in the link.
    device.OpenLink(fmt::format("mailto:{}?subject={}&body={}", ProductLinks::Get().feedbackAddress,
                                AdsAnalyticsManager::MyEscapeURL("FEEDBACK/SUGGESTION - " + subjectTitle),
                                AdsAnalyticsManager::MyEscapeURL(body)));
}

void AdsAnalyticsManager::OnCreate() {
    if (instance) return Owner().Destroy();
    instance = this;
    // Detached first, so that the object does not share the fate of a parent in the scene.
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
    Owner().name = "[MANAGER]- ADS_ANALYTICS_MANAGER";
}

std::string AdsAnalyticsManager::GetRateLink() {
    const bool hasPage = storePlatform == StorePlatform::Android;
    return RATE_US_LINK = hasPage ? ProductLinks::Get().appDetails + bundleIdentifier + "&hl=en" : "";
}

std::string AdsAnalyticsManager::GetMoreAppsLink() {
    const auto& pages = ProductLinks::Get().moreApps;
    // Without an entry for this platform and account, the previous `MORE_APPS_URL` stays and is
    // returned.
    if (const auto page = pages.find({storePlatform, storeName}); page != pages.end()) MORE_APPS_URL = page->second;
    return MORE_APPS_URL;
}

void AdsAnalyticsManager::PrivacyPolicy() { Device::Current().OpenLink(ProductLinks::Get().privacyPolicy); }

void AdsAnalyticsManager::SendEmail() { OpenFeedbackMail(ProductLinks::Get().title + " Games"); }

std::string AdsAnalyticsManager::MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const unsigned char byte : url) {
        // The range check limits `isalnum` to ASCII whatever the locale. Other characters are
        // encoded byte by byte, so "é" in UTF-8, the bytes C3 and A9, becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view{"-_.~"}.find(char(byte)) != std::string_view::npos)
            escaped += char(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace magpie
