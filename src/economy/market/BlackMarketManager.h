#pragma once

#include "economy/Manager.h"
#include "engine/device/DateTime.h"

namespace magpie {
namespace DevArchitecture {

/// What the market pays for a category today, as a multiple of the catalogue price.
struct MarketRate {
    std::string categoryName;
    float marketRate = 1;
};

} // namespace DevArchitecture

using DevArchitecture::MarketRate;

/// The day's rates, one for each category. They are stored, and rolled anew once more than 24 hours have passed.
class BlackMarketManager : public Manager<BlackMarketManager> {
public:
    static constexpr const char* IS_FIRST_DATE = "FirstDate";
    static constexpr const char* MARKET_RATES = "MarketRates";

    std::vector<MarketRate> marketRateList;
    DateTime currentTime; ///< Of the last check.

    /// A new random rate, from 0.5 to 2 with two decimals.
    float GetMarketRate() const;
    /// Null for a name that is no category.
    const MarketRate* GetMarketRate(std::string_view name) const;
    /// Appends a new rate for each category.
    void SetMarketRate();
    void InitRateList() { marketRateList.clear(); }
    /// Rolls the very first rates.
    void InitCurrentDate();
    /// Rolls new rates when the old ones have run out, or are missing.
    void CheckDate();
    void SaveMarketRates() const;
    void LoadMarketRates();

    void OnCreate() override;

private:
    void RollRates();
};

} // namespace magpie
