/*
 * Keeps a price multiplier for each item category, and replaces the set when it is missing or too
 * old. On creation the stored rates are loaded first, so that the checks after it can tell whether
 * a roll is needed. A roll stamps the time, empties the list, fills it and stores it.
 */
#include "economy/market/BlackMarketManager.h"

#include "economy/StoredJson.h"
#include "economy/items/Items.h"
#include "engine/Core.h"
#include "framework/state/PrefsHandler.h"

namespace magpie {
namespace {

constexpr float kLowestRate = 0.5f;
constexpr float kHighestRate = 2;

} // namespace

float BlackMarketManager::GetMarketRate() const {
    // Rounds to hundredths: 1.2345 becomes 123 and then 1.23. The limits are whole hundredths
    // themselves, so rounding cannot leave the range that LoadMarketRates accepts.
    return float(RoundToInt(Random().Range(kLowestRate, kHighestRate) * 100)) / 100;
}

const MarketRate* BlackMarketManager::GetMarketRate(std::string_view name) const {
    const auto rate = std::ranges::find(marketRateList, name, &MarketRate::categoryName);
    return rate == marketRateList.end() ? nullptr : &*rate;
}

// The list must be empty before this, as in RollRates; otherwise the look-up by name would still
// find the older rates.
void BlackMarketManager::SetMarketRate() {
    for (int category = 0; category < kItemCategoryCount; ++category)
        marketRateList.push_back({ToString(eItem(category)), GetMarketRate()});
    SaveMarketRates();
}

void BlackMarketManager::InitCurrentDate() {
    if (Prefs::GetInt(IS_FIRST_DATE) != 0) return;
    Prefs::SetInt(IS_FIRST_DATE, 1);
    RollRates();
}

void BlackMarketManager::CheckDate() {
    currentTime = DateTime::Now();
    const auto rolled = DateTime::Parse(PrefsHandler::GetInstance().LAST_PLAY_DATE.Get());
    // After 23 hours the rates stay, after 25 they are rolled, and a date that cannot be parsed
    // counts as run out. Following a first roll in InitCurrentDate the list is full and the date
    // new, so no second roll happens.
    if (marketRateList.empty() || !rolled || currentTime - *rolled > DateTime::kDay) RollRates();
}

void BlackMarketManager::SaveMarketRates() const {
    Json rates = Json::Record();
    for (const MarketRate& rate : marketRateList) rates.Set(rate.categoryName, rate.marketRate);
    StoredJson::Write(MARKET_RATES, rates);
}

void BlackMarketManager::LoadMarketRates() {
    StoredJson::Read(MARKET_RATES, [this](const Json& stored) {
        std::vector<MarketRate> rates;
        for (int category = 0; category < kItemCategoryCount; ++category) {
            const char* name = ToString(eItem(category));
            const float rate = stored[name].Float();
            // One bad rate fails the whole read. The list is replaced only at the end, so on
            // creation it stays empty and CheckDate rolls a new set.
            if (rate < kLowestRate || rate > kHighestRate) stored[name].Fail("not a market rate");
            rates.push_back({name, rate});
        }
        marketRateList = std::move(rates);
    });
}

void BlackMarketManager::OnCreate() {
    InitRateList();
    if (!Settle("[MANAGER]- BLACK_MARKET_MANAGER", Lifetime::Scene)) return;
    LoadMarketRates();
    InitCurrentDate();
    CheckDate();
}

void BlackMarketManager::RollRates() {
    currentTime = DateTime::Now();
    // CheckDate measures the age of the rates from this date, so setting it without a roll would
    // put off the next one.
    PrefsHandler::GetInstance().LAST_PLAY_DATE.Set(currentTime.Format());
    InitRateList();
    SetMarketRate();
}

} // namespace magpie
