/*
 * Turns level numbers, quest numbers and stored ad counts into attribution events. The public
 * methods choose an event prefix, and SendLevel or SendAdCount appends the number, so that it
 * stands both in the event's name and in its one parameter. No state is kept here, as the ad
 * counts come from Prefs.
 */
#include "ads/analytics/AppsflyerLogs.h"

#include "engine/storage/Prefs.h"
#include "services/AttributionService.h"

namespace magpie {
namespace {

constexpr int kAdsPerReport = 5;

// Level 7 with the prefix af_level_achieved_Level_ gives the event af_level_achieved_Level_7 with
// af_level set to 7.
void SendLevel(const char* eventPrefix, int number) {
    const std::string level = std::to_string(number);
    AttributionService::Current().SendEvent(eventPrefix + level, {{"af_level", level}});
}

void SendAdCount(const char* preference, const char* eventPrefix) {
    const int count = Prefs::GetInt(preference);
    // The count is only read here, so it must be stored before the call. An InterCount of 10 sends
    // Inter_Ads_Watched_10, while 11 to 14 send nothing.
    if (count % kAdsPerReport != 0) return;
    const std::string text = std::to_string(count);
    AttributionService::Current().SendEvent(eventPrefix + text, {{"AdsCount", text}});
}

} // namespace

void AppsflyerLogs::LevelComplete(int LevelNumber) { SendLevel("af_level_achieved_Level_", LevelNumber); }
void AppsflyerLogs::LevelCompleteTopDown(int LevelNumber) {
    SendLevel("af_level_achieved_TopDown_Level_", LevelNumber);
}
void AppsflyerLogs::LevelCompleteStealth(int LevelNumber) {
    SendLevel("af_level_achieved_Stealth_Level_", LevelNumber);
}
void AppsflyerLogs::LevelCompleteOutDoorTheft(int LevelNumber) {
    SendLevel("af_level_achieved_OutdoorTheft_Level_", LevelNumber);
}
void AppsflyerLogs::LevelCompleteCrazyTheft(int LevelNumber) {
    SendLevel("af_level_achieved_CrazyTheft_Level_", LevelNumber);
}
void AppsflyerLogs::LevelCompletePrison(int LevelNumber) {
    SendLevel("af_level_achieved_PrisonMode_Level_", LevelNumber);
}
void AppsflyerLogs::QuestComplete(int QuestNo) { SendLevel("af_level_achieved_OpenWorld_Quest_", QuestNo); }

// A type other than 0 and 1 sends nothing.
void AppsflyerLogs::TrackAdEvent(int AdType) {
    if (AdType == 1) SendAdCount("RewardedAdCount", "Rewarded_Ads_Watched_");
    if (AdType == 0) SendAdCount("InterCount", "Inter_Ads_Watched_");
}

} // namespace magpie
