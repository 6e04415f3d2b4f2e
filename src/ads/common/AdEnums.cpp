/*
 * Turns the ad and level enums into the texts that events carry, mostly by using the value as an
 * index into a list of names.
 */
#include "ads/common/AdEnums.h"

#include <initializer_list>

namespace magpie::reporting {
namespace {

// A value outside the list gives its number as text, so 12 in a list of nine gives "12". A
// negative value wraps to a huge index and ends the same way.
template <class Enum>
std::string Pick(Enum value, std::initializer_list<const char*> names) {
    return std::size_t(value) < names.size() ? names.begin()[std::size_t(value)] : std::to_string(int(value));
}

} // namespace

// Names are matched by position, so the list must keep the enum's order here and in the overloads
// below.
std::string NameOf(Placeholders placement) {
    return Pick(placement, {"Default", "Menu", "Selection", "Selection1", "LevelComplete", "LevelFailed", "GamePlay",
                            "GamePlay1", "AdBreak", "Revive", "Reward", "SkipLevel", "Shop"});
}

std::string NameOf(AdStatus status) {
    return Pick(status,
                {"AdRequest", "AdClick", "AdPaid", "AdFailedToShow", "ShowAdRequested", "AdFailedToShowIsNull"});
}

std::string NameOf(AdFormats format) {
    return Pick(format, {"Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo", "RewardedInterestitial",
                         "NativeAds"});
}

std::string NameOf(LevelType type) {
    return Pick(type, {"Classic", "Boss", "Multiplayer", "Challenge", "MetaGame", "Puzzle", "Mode1", "Mode2", "Mode3"});
}

std::string NameOf(LevelStatus status) {
    return Pick(status, {"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"});
}

std::string NameOf(LevelFailReason reason) {
    return Pick(reason, {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided", "OutOfHealth"});
}

// Values start at 0 and names at 1.
std::string NameOf(PowerUpNames powerUp) { return "PowerUp" + std::to_string(int(powerUp) + 1); }

} // namespace magpie::reporting
