#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace magpie {

enum class AdKind { Banner, MediumRectangle, AppOpen, Interstitial, Rewarded, RewardedInterstitial };

/// "banner", "medium-rectangle", "app-open", "interstitial", "rewarded" or "rewarded-interstitial".
std::string_view NameOf(AdKind kind);

/// Where the ad network puts a banner.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// Where the mediation service puts a banner.
enum class MediationPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight, Centered };

/// `Adaptive` is as wide as the screen allows in its current orientation.
enum class AdSize { Banner, MediumRectangle, Adaptive };

/// What the ad network paid for one impression.
struct PaidValue {
    std::int64_t micros = 0; ///< Millionths of a currency unit.
    std::string currencyCode;
};

/// What the mediation service knows of one ad.
struct MediatedAdInfo {
    std::string networkName;
    std::string unitId;
    std::string format;
    double revenue = 0; ///< US dollars.
};

} // namespace magpie
