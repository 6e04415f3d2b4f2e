#include "economy/daily/DailyRewards.h"

#include "engine/Core.h"
#include "framework/sound/AudioController.h"

namespace magpie {
namespace {

constexpr const char* kLastRewardKey = "LastDateTime";
constexpr const char* kTemplateLevelsKey = "UnlockLevel";
constexpr int kTemplateLevelCount = 15;

void UnlockOneMore(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Prefs::Save();
}

} // namespace

DailyReward::Visit DailyReward::CheckDay() {
    DateTimeNow = DateTime::Now();
    const auto last = DateTime::Parse(Prefs::GetString(kLastRewardKey));
    if (!last) return Visit::First;
    DateTimeLast = *last;
    if (DateTimeNow.DaysSince(DateTimeLast) <= 0) return Visit::SameDay;
    Log::Info("<color=green>GiveReward</color>");
    return Visit::LaterDay;
}

void DailyReward::StoreNow() { Prefs::SetString(kLastRewardKey, DateTime::Now().Format()); }

void DailyReward1t::ClaimDailyReward() {
    UnlockOneMore("UnlockedLevels");
    DailyRwdPanel->SetActive(false);
}

void DailyReward1t::OnStart() {
    const Visit visit = CheckDay();
    if (visit != Visit::First) DailyRwdPanel->SetActive(visit == Visit::LaterDay);
    if (visit != Visit::SameDay) StoreNow();
}

void DailyRewardNew::DailyRewardClaim() {
    if (ZNGS::AudioController::instance) ZNGS::AudioController::instance->Click();
    StoreNow();
    UnlockOneMore(kTemplateLevelsKey);
}

void DailyRewardNew::OnStart() {
    if (Prefs::GetInt(kTemplateLevelsKey) == kTemplateLevelCount) return;
    const Visit visit = CheckDay();
    if (visit != Visit::SameDay) DailyRewardPanel->SetActive(true);
    if (visit == Visit::First) StoreNow();
}

} // namespace magpie
