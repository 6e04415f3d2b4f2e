#pragma once

namespace magpie {

enum class GamePlayMode { ContractMode, StoryMode, BlackMarket, NewModeTps };

enum class GameStatus { None, Started, Completed, Failed, Failed_Guard, Failed_Time };

/// What a rewarded video is watched for.
enum class eRewardType {
    OnPlayerDetection,
    OnLevelTimeUp,
    OnExitOffer,
    OnPlayerMovesUp,
    OnLockPickHint,
    OnLevelComplete,
    OnPerkRequirement,
    OnTrainingCash
};

enum class SoundsEnum { Button, LevelComplete, LevelFail, Checkpoint, GPHero, CoinCollect };

/// The name of the clip that plays this sound.
constexpr const char* ToString(SoundsEnum sound) {
    constexpr const char* kNames[] = {"Button", "LevelComplete", "LevelFail", "Checkpoint", "GPHero", "CoinCollect"};
    return kNames[int(sound)];
}

} // namespace magpie
