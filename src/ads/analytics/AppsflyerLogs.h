#pragma once

namespace magpie {

/// The level events that the game modes send straight to attribution. Numbers count from 1.
class AppsflyerLogs {
public:
    static void LevelComplete(int LevelNumber);
    static void LevelCompleteTopDown(int LevelNumber);
    static void LevelCompleteStealth(int LevelNumber);
    static void LevelCompleteOutDoorTheft(int LevelNumber);
    static void LevelCompleteCrazyTheft(int LevelNumber);
    static void LevelCompletePrison(int LevelNumber);
    static void QuestComplete(int QuestNo);
    /// Reports every fifth watched ad. `AdType` is 0 for interstitials and 1 for rewarded videos.
    static void TrackAdEvent(int AdType);
};

} // namespace magpie
