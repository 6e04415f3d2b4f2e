/*
 * Holds the ad placement configuration and answers which settings apply to a placement. The text
 * comes from the shipped asset or from a remote source, is parsed into a Root, and is then summed
 * up by TraverseRoot into flags that tell which networks and formats are in use. Each successful
 * load replaces the root and rebuilds the flags. Lookups read the current root and give null
 * before the first load, except Slot, which then gives a default entry.
 */
#include "ads/common/PlaceholderReader.h"

#include "ads/common/AdsLog.h"
#include "engine/Core.h"
#include "engine/storage/Assets.h"

namespace magpie {

using namespace placement;

namespace {

// Turns an empty entry into null, so callers need just one check.
const Placeholder* Pointer(const Root::Entry& entry) { return entry ? &*entry : nullptr; }

} // namespace

PlaceholderReader& PlaceholderReader::Instance() { return PerRun<PlaceholderReader>(); }

std::string PlaceholderReader::ShippedText() { return Assets::ReadText(fmt::format("ads/{}.json", jsonFileName)); }

bool PlaceholderReader::getfromFile() {
    // The game is playable without ads, so even a broken asset is only logged.
    return LoggingFailure(
        [&] {
            _root = Root::From(Json::Parse(ShippedText(), std::string{jsonFileName}));
            TraverseRoot(&*_root);
        },
        "The shipped placement configuration is unusable: {}");
}

// Text below the minimum length is dropped and the current configuration stays. Text that parses
// to nothing loads the shipped configuration instead.
void PlaceholderReader::setRemoteJson(const std::string& json) {
    if (json.size() < kShortestText) return AdsLog("Failed to Read Placeholder Json from Remote");
    const Json document = Json::Parse(json, fmt::format("remote {}", jsonFileName));
    if (!document.Present()) {
        AdsLog("Unable to Read Remote Json for Placeholders. Trying Local Now.");
        getfromFile();
        return;
    }
    _root = Root::From(document);
    TraverseRoot(&*_root);
    AdsLog("Placeholder Json Read from Remote Successfully");
}

void PlaceholderReader::TraverseRoot(const Root* root) {
    if (!root) return AdsLog("Root is null");
    // Resets only the summary part of this object. Summarize can switch flags on but never off, so
    // without this the flags of an earlier configuration would remain.
    static_cast<NetworkSummary&>(*this) = {};
    // Read once up front because it affects how each entry is summed up; without a Configs entry,
    // fail-over counts as off.
    const bool failOver = root->Configs && root->Configs->Config.ShowAdmobOnMaxFailOver;
    for (const Root::Entry& entry : root->placements)
        if (entry) Summarize(*entry, failOver);
    for (const Root::Entry* entry : {&root->BannerAds, &root->OpenAds, &root->RVInters, &root->Configs})
        if (*entry) Summarize(**entry, failOver);
}

void PlaceholderReader::Summarize(const Placeholder& entry, bool failOver) {
    const auto bannersOn = [&](int network) {
        return entry.SimpleBanner.Network == network || entry.MedRect.Network == network ||
               entry.DoubleBanners.Network == network;
    };
    const auto anyOn = [&](int network) {
        return bannersOn(network) || entry.OpenAd.Network == network || entry.Inter.Network == network ||
               entry.RV.Network == network;
    };
    // A mediated format with fail-over on sets both flags, since AdMob may have to step in, and so
    // marks AdMob as enabled too.
    const auto note = [&](const AdType& format, bool& onMediation, bool& onAdNetwork) {
        const bool mediated = format.Network == kMediation;
        onMediation |= mediated;
        onAdNetwork |= format.OnAdNetwork() || (mediated && failOver);
        isAdmobEnabled |= onAdNetwork;
    };

    isMaxEnabled |= anyOn(kMediation);
    isAdmobEnabled |= anyOn(kAdNetwork) || entry.RVInter.OnAdNetwork();
    note(entry.Inter, areInterMax, areInterAdmob);
    // Rewarded video counts only when enabled, while interstitials are noted without that
    // condition.
    if (entry.RV.Enabled) note(entry.RV, areRewardedMax, areRewardedAdmob);
    // Within one entry mediation wins over the ad network. Across several entries both banner
    // flags can still end up true.
    if (bannersOn(kMediation))
        areBannerMax = true;
    else if (bannersOn(kAdNetwork))
        areBannerAdmob = true;
}

// An empty entry is logged and replaced by the first one, the default placement. An index past the
// end gets the same fallback without a log line. The result is null if nothing is loaded or the
// first entry is empty.
const Placeholder* PlaceholderReader::getPlceHolderObj(reporting::Placeholders placement) const {
    if (!_root) return nullptr;
    const auto& entries = _root->placements;
    if (std::size_t(placement) < entries.size()) {
        if (const Root::Entry& entry = entries[std::size_t(placement)]) return &*entry;
        AdsLog("There is an issue with yout Ads JSON please verify it if it contains all the placeholders. Meanwhile "
               "returning Default Placeholder: Exception is no entry named {}",
               NameOf(placement));
    }
    return Pointer(entries.front());
}

// The three banner names share one entry. An unknown name gives null, with no fallback to the
// default placement.
const Placeholder* PlaceholderReader::getPlceHolderObj(std::string_view name) const {
    if (!_root) return nullptr;
    if (name == SimpleBannerPlaceHolder || name == MrectPlaceHolder || name == DoubleBannerPlaceholder)
        return Pointer(_root->BannerAds);
    if (name == OpenAdPlaceHolder) return Pointer(_root->OpenAds);
    if (name == RVInterPlaceholder) return Pointer(_root->RVInters);
    return name == ConfigName ? Pointer(_root->Configs) : nullptr;
}

const Placeholder& PlaceholderReader::Slot(std::string_view name) const {
    // Static, so the returned reference stays valid after the call. A found entry lives in the
    // current root instead, so don't hold on to it across a reload.
    static const Placeholder switchedOff;
    const Placeholder* entry = getPlceHolderObj(name);
    return entry ? *entry : switchedOff;
}

} // namespace magpie
