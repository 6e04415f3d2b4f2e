/*
 * Implements the saved level tracks of the player and the skills. Experience added to a track
 * either is just saved or passes through `Advance`, which spends it, raises the threshold and
 * levels up. A skill's level-up sends its reward as an event that the player's track listens to,
 * so training a skill can in turn level up the player. Changes are saved before they are
 * announced.
 */
#include "economy/experience/XPTracks.h"

#include "economy/StoredJson.h"
#include "engine/Core.h"
#include "framework/events/EventHandler.h"

#include <limits>

namespace magpie {
namespace {

/// Towards zero. What no int can hold becomes the smallest one.
int Truncate(float value) {
    constexpr int kSmallest = std::numeric_limits<int>::min();
    // Converting a float that no int can hold is undefined, so the range is tested first; NaN
    // fails the test as well. The minus is applied to the float because the smallest int has no
    // positive counterpart.
    return std::abs(value) < -float(kSmallest) ? int(value) : kSmallest;
}

} // namespace

void XPTrack::SetNextLevelUpXP() {
    const float base = float(record_.baseXP);
    // The threshold grows from its own last value. With base 200, scale 0.25 and a threshold of
    // 1000, it becomes 100 + 50 + 1000 = 1150.
    record_.xpToLevelUp = Truncate((base * 0.5f + record_.xpScaleFactor * base) + float(record_.xpToLevelUp));
    Save();
}

void XPTrack::LevelUP() {
    // At the cap the level stays put, but the level-up is still announced.
    record_.currentLevel = std::min(record_.currentLevel + 1, record_.maxLevelCap);
    Save();
    AnnounceLevelUp();
}

void XPTrack::SetLevel(int levelNumber) {
    // One step per level, because each threshold builds on the one before.
    for (int step = 0; step < levelNumber; ++step) SetNextLevelUpXP();
    record_.currentLevel = std::min(record_.currentLevel + levelNumber, record_.maxLevelCap);
    record_.currentXP = 0;
    Save();
    AnnounceLevelUp();
}

void XPTrack::AdjustXPScaleFactor() {
    const int level = record_.currentLevel;
    if (level < 1) return;
    record_.xpScaleFactor = level <= 10 ? 0.25f : level <= 20 ? 0.35f : 0.45f;
    Save();
}

// With 1100 gathered and 1000 spent, 100 stay for the next level. The threshold must grow before
// `LevelUP`, since the announcement there makes a skill work out its reward from the new
// threshold.
void XPTrack::Advance(int spent) {
    record_.currentXP -= spent;
    SetNextLevelUpXP();
    LevelUP();
}

void XPTrack::Init() const {
    if (Prefs::GetInt(initKey_) == 0) Prefs::SetInt(initKey_, 1);
}

// Base experience and scale factor are tuning and keep their values.
void XPTrack::Reset() {
    record_.maxLevelCap = 100;
    record_.currentLevel = 1;
    record_.currentXP = 0;
    record_.xpToLevelUp = 1000;
    Save();
}

void XPTrack::Save() const {
    StoredJson::Write(saveKey_, Json::Record({{"maxLevelCap", record_.maxLevelCap},
                                              {"currentLevel", record_.currentLevel},
                                              {"currentXP", record_.currentXP},
                                              {"xpToLevelUp", record_.xpToLevelUp},
                                              {"baseXP", record_.baseXP},
                                              {"xpScaleFactor", record_.xpScaleFactor}}));
}

void XPTrack::Load() {
    StoredJson::Read(saveKey_, [this](const Json& stored) { record_ = XP::FromJson(stored); });
}

XP XP::FromJson(const Json& data) {
    // The order must follow the fields of `XP`, which are filled by position, and the keys must
    // match those in `Save`.
    return {data["maxLevelCap"].Int(), data["currentLevel"].Int(), data["currentXP"].Int(),
            data["xpToLevelUp"].Int(), data["baseXP"].Int(),       data["xpScaleFactor"].Float()};
}

void PlayerXP::AddXP(int amount) {
    playerXP.currentXP += amount;
    if (playerXP.currentXP > playerXP.xpToLevelUp)
        Advance(playerXP.xpToLevelUp);
    else
        Save();
}

void PlayerXP::OnEnable() {
    // The override replaces the base version, so the init mark has to be asked for here.
    XPTrack::OnEnable();
    EventHandler::OnSkillUp.AddListener(*this, &PlayerXP::AddXP);
}

void PlayerXP::OnDisable() { EventHandler::OnSkillUp.RemoveListener(*this, &PlayerXP::AddXP); }

void PlayerXP::AnnounceLevelUp() { EventHandler::OnPlayerLevelUp.Send(); }

void SkillXP::AddXP(int amount) {
    // Spends all that was gathered, so the new level starts at 0.
    if (amount <= 0) return Advance(record_.currentXP);
    record_.currentXP += amount;
    if (record_.currentXP >= record_.xpToLevelUp)
        Advance(record_.xpToLevelUp);
    else
        Save();
}

void SkillXP::LevelUP() {
    XPTrack::LevelUP();
    Log::Info("Player Xp Reward : {}", Reward());
}

int SkillXP::Reward() const {
    // With scale 0.25, base 200 and a threshold of 1150, the reward is 25 + 1150 = 1175.
    return Truncate(record_.xpScaleFactor * float(record_.baseXP) * 0.5f + float(record_.xpToLevelUp));
}

void SkillXP::AnnounceLevelUp() {
    // The player's track is paid before the skill's own event goes out, so views that refresh on
    // that event can already show the reward.
    EventHandler::OnSkillUp.Send(Reward());
    LevelUpEvent().Send();
}

EventListener<>& LockPickXP::LevelUpEvent() const { return EventHandler::OnLockPickSkillLevelUp; }

EventListener<>& StealthXP::LevelUpEvent() const { return EventHandler::OnStealthSkillLevelUp; }

} // namespace magpie
