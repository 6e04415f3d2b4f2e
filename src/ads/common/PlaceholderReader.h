#pragma once

#include "ads/common/PlacementConfig.h"

#include <string_view>

namespace magpie {

/// Which networks the configuration uses, and for what.
struct NetworkSummary {
    bool isMaxEnabled = false, isAdmobEnabled = false;
    bool areInterMax = false, areInterAdmob = false;
    bool areRewardedMax = false, areRewardedAdmob = false;
    bool areBannerMax = false, areBannerAdmob = false;
};

/// Owns the placement configuration in force: the shipped one, until a remote one replaces it.
class PlaceholderReader : public NetworkSummary {
public:
    static constexpr std::string_view jsonFileName = "AdsConfig";
    static constexpr std::string_view SimpleBannerPlaceHolder = "BannerAds";
    static constexpr std::string_view MrectPlaceHolder = "Mrect";
    static constexpr std::string_view DoubleBannerPlaceholder = "DoubleBanners";
    static constexpr std::string_view OpenAdPlaceHolder = "OpenAds";
    static constexpr std::string_view RVInterPlaceholder = "RVInters";
    static constexpr std::string_view ConfigName = "Configs";
    /// Anything shorter cannot be a whole configuration.
    static constexpr std::size_t kShortestText = 50;

    static PlaceholderReader& Instance();
    static std::string ShippedText();

    /// Loads the shipped document; false, with the failure logged, when it is unusable.
    bool getfromFile();
    /// Throws `DataError` for a malformed text, and the document in force stays.
    void setRemoteJson(const std::string& json);
    void TraverseRoot(const placement::Root* root);

    // Entries are good until the next load, and null when absent. A missing placement is served by `Default`.

    const placement::Placeholder* getPlceHolderObj(reporting::Placeholders placement) const;
    const placement::Placeholder* getPlceHolderObj(std::string_view name) const;
    /// The entry of that name, or one with every format switched off.
    const placement::Placeholder& Slot(std::string_view name) const;
    const placement::AdType& OpenAd() const { return Slot(OpenAdPlaceHolder).OpenAd; }
    const placement::AdType& SimpleBanner() const { return Slot(SimpleBannerPlaceHolder).SimpleBanner; }
    const placement::AdType& RVInter() const { return Slot(RVInterPlaceholder).RVInter; }

private:
    void Summarize(const placement::Placeholder& entry, bool failOver);

    std::optional<placement::Root> _root;
};

} // namespace magpie
