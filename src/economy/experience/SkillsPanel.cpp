/*
 * Fills the rows with prices and level bars, and sells training from each row's button. A click
 * looks up the record and price again, pays from the purse and hands the experience to `XPSystem`,
 * which adds it in a later frame; a sequence waits for that before the row is drawn anew. Prices
 * go by the record's current level, so a row's two price lists decide how far it can be trained.
 */
#include "economy/experience/SkillsPanel.h"

#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/experience/XPSystem.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/UIHandler.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/timing/CoroutineHandler.h"

namespace magpie {
namespace {

struct SkillPrice {
    int silver, gold;
};

// A level outside either list has no price. That includes a negative one, which turns into a huge
// index. With three silver and two gold entries, level 2 is already past the end.
std::optional<SkillPrice> PriceAt(const SkillEntity& row, int level) {
    const auto index = std::size_t(level);
    if (index >= row.levelRequiredCoins.size() || index >= row.levelRequireCash.size()) return {};
    return SkillPrice{row.levelRequiredCoins[index], row.levelRequireCash[index]};
}

Sequence GrowBar(Ref<Image> bar, float target) {
    while (bar && bar->fillAmount < target) {
        co_await NextPhysicsStep();
        // Adding the step's own length fills a whole bar in one second. The bar may have gone
        // during the wait, hence the second check.
        if (bar) bar->fillAmount += Time::kPhysicsStep;
    }
    if (bar) bar->fillAmount = target;
}

} // namespace

void SkillsPanel::ShowDetails() {
    for (int index = 0; index < int(SkillEntities.size()); ++index) SkillDetails(index);
}

void SkillsPanel::SkillDetails(int index) {
    SkillEntity& row = *SkillEntities.at(index);
    row.trainbtn->onClick.Remove(*this);
    row.trainbtn->onClick.Add(*this, &SkillsPanel::TrainButtonClick, index);
    row.nameText->text = row.skillName;
    UpdateStats(row);
}

void SkillsPanel::UpdateStats(SkillEntity& row) {
    const VirtualExperience* record = XPSystem::Instance->GetValue(row.skillName);
    if (!record) return;
    const auto price = PriceAt(row, record->currentLevel);
    row.requiredCashText->text = price ? std::to_string(price->gold) : "";
    row.requiredCoinsText->text = price ? std::to_string(price->silver) : "";
    row.trainbtn->interactable = price.has_value();

    const float perLevel = 1 / float(record->maxLevels);
    // Each level owns an equal slice of the bar. With 10 levels, level 3 and 50 of 100 gathered,
    // this is 0.3 + 0.05 = 0.35.
    const float target =
        perLevel * float(record->currentLevel) + perLevel * float(record->extraExp / record->levelMaxAmount);
    // A growth still running would go on writing to the same bar towards its old target.
    ZNGS::CoroutineHandler::StopStaticCoroutine(row.barGrowth);
    row.barGrowth = ZNGS::CoroutineHandler::StartStaticCoroutine(GrowBar(row.levelBar, Clamp01(target)));
}

void SkillsPanel::TrainButtonClick(int index) {
    SkillEntity& row = *SkillEntities.at(index);
    const VirtualExperience* record = XPSystem::Instance->GetValue(row.skillName);
    const auto price = record ? PriceAt(row, record->currentLevel) : std::nullopt;
    if (!price) return;

    VirtualCurrencyManager& purse = *VirtualCurrencyManager::instance;
    if (price->gold >= purse.currentGold || price->silver >= purse.currentSilver) {
        const char* reason = purse.currentGold < price->gold ? "Not Enough Cash" : "Not Enough coins";
        Log::Info("{}", reason);
        onRefused.Invoke();
        return;
    }
    purse.SubtractSilverCurrency(price->silver);
    purse.SubtractGoldCurrency(price->gold);
    // The money and the experience are kept in two files, which cannot be written as one.
    XPSystem::Instance->AddBoughtValue(row.skillName, int(record->levelMaxAmount));
    // The record still holds the old level here, so a refresh now would show the old price.
    StartSequence(UpdateWhenAdded(index));
}

Sequence SkillsPanel::UpdateWhenAdded(int index) {
    while (XPSystem::Instance->Buying()) co_await NextFrame();
    UpdateStats(*SkillEntities.at(index));
}

void SkillsPanel::OnBackButtonClick() { menu->ActivatePanel("GuildPanel"); }

} // namespace magpie
