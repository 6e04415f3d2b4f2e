/*
 * Offers one more open level on a new day, in two variants that share a stored time and a level
 * count. Each decides at start whether to show its panel, by comparing the stored day with today.
 * `DailyReward1t` stores the time with the offer; `DailyRewardNew` stores it at the claim, and on
 * a first visit also at start.
 */
#include "economy/daily/DailyRewards.h"

#include "engine/Core.h"
#include "framework/sound/AudioController.h"

namespace magpie {
namespace {

constexpr const char* kLastRewardKey = "LastDateTime";
constexpr const char* kTemplateLevelsKey = "UnlockLevel";
constexpr int kTemplateLevelCount = 15;

} // namespace

DailyReward::Visit DailyReward::CheckDay() {
    DateTimeNow = DateTime::Now();
    const auto last = DateTime::Parse(Prefs::GetString(kLastRewardKey));
    // No readable time counts as a first visit, and `DateTimeLast` keeps its old value.
    if (!last) return Visit::First;
    DateTimeLast = *last;
    // A clock set back to an earlier day gives a negative count and is treated as the same day.
    if (DateTimeNow.DaysSince(DateTimeLast) <= 0) return Visit::SameDay;
    Log::Info("<color=green>GiveReward</color>");
    return Visit::LaterDay;
}

void DailyReward::StoreNow() { Prefs::SetString(kLastRewardKey, DateTime::Now().Format()); }

bool DailyReward::AnotherOffered() const {
    for (const DailyReward* other : Object::FindComponents<DailyReward>())
        if (other != this && other->Offer() && other->Offer()->ActiveInHierarchy()) return true;
    return false;
}

bool DailyReward::AllLevelsOpen() { return Prefs::GetInt(kTemplateLevelsKey) >= kTemplateLevelCount; }

void DailyReward::OpenOneMoreLevel() {
    Prefs::SetInt(kTemplateLevelsKey, Prefs::GetInt(kTemplateLevelsKey) + 1);
    Prefs::Save();
}

void DailyReward1t::ClaimDailyReward() {
    OpenOneMoreLevel();
    DailyRwdPanel->SetActive(false);
}

void DailyReward1t::OnStart() {
    const Visit visit = CheckDay();
    // The day stays for the reward that is offered already; with every level open there is nothing to give.
    if (visit == Visit::LaterDay && (AnotherOffered() || AllLevelsOpen())) return;
    // A first visit leaves the panel as the scene has it.
    if (visit != Visit::First) DailyRwdPanel->SetActive(visit == Visit::LaterDay);
    if (visit != Visit::SameDay) StoreNow();
}

void DailyRewardNew::DailyRewardClaim() {
    if (ZNGS::AudioController::instance) ZNGS::AudioController::instance->Click();
    // Stored before the level is opened, so that the save in `OpenOneMoreLevel` covers both.
    StoreNow();
    OpenOneMoreLevel();
}

void DailyRewardNew::OnStart() {
    // A count of 14 still gets an offer and 15 ends them. Returning here leaves the stored day
    // untouched.
    if (Prefs::GetInt(kTemplateLevelsKey) == kTemplateLevelCount || AnotherOffered()) return;
    const Visit visit = CheckDay();
    if (visit != Visit::SameDay) DailyRewardPanel->SetActive(true);
    if (visit == Visit::First) StoreNow();
}

} // namespace magpie
