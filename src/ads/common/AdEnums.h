#pragma once

#include <string>

/// The vocabulary of ad and level events. Game code names these through `Tavrion` and `FirebaseManager`.
namespace magpie::reporting {

enum class Placeholders {
    Default,
    Menu,
    Selection,
    Selection1,
    LevelComplete,
    LevelFailed,
    GamePlay,
    GamePlay1,
    AdBreak,
    Revive,
    Reward,
    SkipLevel,
    Shop
};
enum class AdStatus { AdRequest, AdClick, AdPaid, AdFailedToShow, ShowAdRequested, AdFailedToShowIsNull };
enum class AdFormats { Banner, MedRect, OpenAd, Interestitial, RewardedVideo, RewardedInterestitial, NativeAds };
enum class LevelType { Classic, Boss, Multiplayer, Challenge, MetaGame, Puzzle, Mode1, Mode2, Mode3 };
enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided, OutOfHealth };
enum class PowerUpNames {
    PowerUp1,
    PowerUp2,
    PowerUp3,
    PowerUp4,
    PowerUp5,
    PowerUp6,
    PowerUp7,
    PowerUp8,
    PowerUp9,
    PowerUp10
};

// Values travel in events as their member names. Reports rely on the spellings.

std::string NameOf(Placeholders placement);
std::string NameOf(AdStatus status);
std::string NameOf(AdFormats format);
std::string NameOf(LevelType type);
std::string NameOf(LevelStatus status);
std::string NameOf(LevelFailReason reason);
std::string NameOf(PowerUpNames powerUp);

} // namespace magpie::reporting
