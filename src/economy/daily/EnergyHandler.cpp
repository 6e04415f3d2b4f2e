/*
 * Refills energy by the clock, one point at a time. While points are missing, each late update
 * takes the seconds since the last one off the countdown and grants at most one point, so a long
 * absence is paid out over several frames. Saving stores the countdown together with the clock
 * reading it belongs to, and loading restores both, so that the next update counts the time away.
 */
#include "economy/daily/EnergyHandler.h"

#include "economy/StoredJson.h"
#include "engine/Core.h"
#include "engine/ui/Text.h"

namespace magpie {

void EnergyHandler::DeductEnergy(eEnergyDeductionType type) {
    currentEnergy -= CostOf(type);
    // The clock is not read while the store is full. Without this line that idle time would count
    // towards the next point.
    presentTime = DateTime::Now();
    needToRefill = true;
    UpdateEnergyPrice();
    SaveEnergyData();
}

void EnergyHandler::UpdateEnergyPrice() {
    energyPanelPlayableEnergyPriceText->text = std::to_string(uncompletedEnergyValue * perSellEnergyPrice);
    energyPanelFullEnergyPriceText->text = std::to_string(perSellEnergyPrice * (maxEnergy - currentEnergy));
}

int EnergyHandler::TimeFrameBetweenFrames() {
    previousTime = std::exchange(presentTime, DateTime::Now());
    // Both times are cut to whole seconds before the subtraction, so short frames add up: from
    // 10.4 to 10.9 gives 0, and from 10.9 to 11.1 gives 1.
    prevTimeTemp = std::int64_t(previousTime.SecondsSince1970());
    currTimeTemp = std::int64_t(presentTime.SecondsSince1970());
    // With 5 minutes a point and 3 points missing, the result is at most 900, however long the
    // game was closed.
    return int(
        std::min<std::int64_t>(std::abs(currTimeTemp - prevTimeTemp), SecondsPerPoint() * (maxEnergy - currentEnergy)));
}

void EnergyHandler::LoadEnergyData() {
    int energy = 0, seconds = 0;
    bool refilling = false;
    const auto readTime = [this](const Json& stored) { exitTime = DateTime::FromSeconds(stored.Double()); };
    // The values go to locals first, so a failed read leaves the energy, flag and countdown as
    // they were before loading.
    if (!StoredJson::Read(CURRENT_ENERGY_KEY, [&](const Json& stored) { energy = stored.Int(); }) ||
        !StoredJson::Read(NEED_TO_REFILL_KEY, [&](const Json& stored) { refilling = stored.Bool(); }) ||
        !StoredJson::Read(SECONDS_TO_REFILL_KEY, [&](const Json& stored) { seconds = stored.Int(); }) ||
        !StoredJson::Read(EXIT_TIME_KEY, readTime))
        return;
    // The maximum may be lower than the stored energy. A store that is full after this cut needs
    // no refill, whatever the stored flag says.
    currentEnergy = std::min(energy, maxEnergy);
    needToRefill = refilling && currentEnergy < maxEnergy;
    secondsToRefill = seconds;
    // Makes the first measurement start at the stored time instead of now.
    presentTime = exitTime;
}

// The countdown is stored with the time at which it stood there, so it need not be saved as it ticks.
void EnergyHandler::SaveEnergyData() const {
    StoredJson::Write(CURRENT_ENERGY_KEY, currentEnergy);
    StoredJson::Write(NEED_TO_REFILL_KEY, needToRefill);
    StoredJson::Write(SECONDS_TO_REFILL_KEY, secondsToRefill);
    StoredJson::Write(EXIT_TIME_KEY, presentTime.SecondsSince1970());
}

void EnergyHandler::Delete() {
    for (const char* key : {EXIT_TIME_KEY, CURRENT_ENERGY_KEY, NEED_TO_REFILL_KEY, SECONDS_TO_REFILL_KEY})
        Prefs::Delete(key);
}

void EnergyHandler::OnCreate() {
    if (!Settle("[HANDLER]- ENERGY_HANDLER", Lifetime::Scene)) return;
    // Set before loading, as the countdown to use when nothing is stored.
    secondsToRefill = SecondsPerPoint();
    LoadEnergyData();
    UpdateEnergyPrice();
}

void EnergyHandler::OnLateUpdate() {
    if (!needToRefill) secondsToRefill = SecondsPerPoint();
    ShowFigures();
    if (!needToRefill) return;

    secondsToRefill -= TimeFrameBetweenFrames();
    if (secondsToRefill > 0) return;
    ++currentEnergy;
    // Adding keeps the overshoot: with 300 seconds a point, a countdown of -450 gives one point
    // and becomes -150, so the next update gives another.
    secondsToRefill += SecondsPerPoint();
    needToRefill = currentEnergy < maxEnergy;
    UpdateEnergyPrice();
    SaveEnergyData();
}

std::string EnergyHandler::Countdown() const {
    // A full store has no next point to wait for.
    if (!needToRefill) return "--";
    // The countdown can be below zero while points are being caught up; it then shows as 0s.
    const int seconds = std::max(secondsToRefill, 0);
    return seconds >= 60 ? fmt::format("{}m{}s", seconds / 60, seconds % 60) : fmt::format("{}s", seconds);
}

int EnergyHandler::CostOf(eEnergyDeductionType type) const {
    return type == eEnergyDeductionType::CompletedLevel ? completedEnergyValue : uncompletedEnergyValue;
}

void EnergyHandler::ShowFigures() {
    // During a refill the value shows for one second in five: at 300 the value, from 299 to 296
    // the time.
    const bool showsValue = !needToRefill || secondsToRefill % 5 == 0;
    energyValuePanel->SetActive(showsValue);
    energyTimePanel->SetActive(!showsValue);
    energyText->text = energyPanelCurrentEnergyText->text = std::to_string(currentEnergy);
    energyPanelRemainingEnergyText->text = std::to_string(maxEnergy - currentEnergy);
    energyPanelPlayableEnergyText->text = std::to_string(uncompletedEnergyValue);

    recoveryTimeText->text = energyPanelRecoveryTimeText->text = Countdown();
}

} // namespace magpie
