/*
 * Keeps the experience records, levels them up and tells listeners. Play reaches `AddValue`
 * through the `AddExperience` event, and bought experience takes the same way after a detour
 * through two tallies: one of what was paid for, one of what was added. The difference between
 * them is what is still owed, and it is settled a frame after a purchase or at the next start.
 */
#include "economy/experience/XPSystem.h"

#include "economy/StoredJson.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/save/DataPersistSystem.h"

namespace magpie {
namespace {

constexpr const char* kSaveKey = "XP";
using StoredExperience = ZNDataManagement::DataArray<VirtualExperience>;
/// Under this key the preferences count what was paid for, and the save store what was added.
constexpr const char* kBoughtKey = "XPBought";

struct BoughtExperience {
    std::string type;
    int amount = 0;

    void serialize(auto& archive) { archive(type, amount); }
};
using StoredBought = ZNDataManagement::DataArray<BoughtExperience>;

} // namespace

// The first match in list order wins, so "Lock" finds "LockPick". The pointer leads into the
// vector and must not be kept across a change to the list.
VirtualExperience* XPSystem::GetValue(std::string_view type) {
    for (VirtualExperience& record : experiences)
        if (record.type.find(type) != std::string::npos) return &record;
    return nullptr;
}

void XPSystem::AddValue(const std::string& type, int value) {
    VirtualExperience* record = GetValue(type);
    if (!record) return;
    record->totalExp += value;
    record->extraExp += value;
    if (record->currentLevel >= record->maxLevels) return;

    onExpChanged.Send(*record);
    // One gain can pass several levels. With an amount of 100, a factor of 0.5 and 260 gathered,
    // the first round leaves 160 and raises the amount to 150, and the second leaves 10 and raises
    // it to 225. An amount of 0 would never use up the experience, hence the first condition.
    while (record->levelMaxAmount > 0 && record->extraExp > record->levelMaxAmount) {
        record->extraExp -= record->levelMaxAmount;
        ++record->currentLevel;
        record->levelMaxAmount += record->levelMaxAmount * record->multiplyFactor;
        onLevelChanged.Send(*record);
    }
    Save();
}

void XPSystem::Save() const { DataPersistSystem::Instance().Add(kSaveKey, StoredExperience{experiences}); }

void XPSystem::AddBoughtValue(const std::string& type, int value) {
    bought_[type] += value;
    Json paid = Json::Record();
    for (const auto& [paidType, amount] : bought_) paid.Set(paidType, amount);
    StoredJson::Write(kBoughtKey, paid);
    // Further purchases before the sequence has run just raise the tally, and the one sequence
    // settles them together.
    if (!Buying()) adding_ = StartSequence(AddBoughtNextFrame());
}

// The preferences reach the disk at the end of the frame in which the money changed.
Sequence XPSystem::AddBoughtNextFrame() {
    co_await NextFrame();
    AddWhatWasBought();
}

void XPSystem::AddWhatWasBought() {
    StoredBought added;
    for (const auto& [type, paid] : bought_) {
        int& already = added_[type];
        // Paid 500 and added 300 sends 200 and sets the added tally to 500, so a second call sends
        // nothing for this type.
        if (paid > already) EventHandler::AddExperience.Send(type, paid - std::exchange(already, paid));
        added.values.push_back({type, already});
    }
    DataPersistSystem& store = DataPersistSystem::Instance();
    // The tally goes into the same store as the experience before the one save, so that the two
    // stay in step on disk.
    store.Add(kBoughtKey, added);
    try {
        store.Save();
    } catch (const ZNDataManagement::SaveError& error) {
        Log::Warning("Bought experience will be saved later: {}", error.what());
    }
}

// Not at the start: panels and locks read the store as soon as they are enabled.
void XPSystem::OnCreate() {
    Instance = this;
    // Must come before the settling below, which sends its experience through this event. The
    // stored records must be loaded by then too, or they would overwrite what was added.
    EventHandler::AddExperience.AddListener(*this, &XPSystem::AddValue);
    DataPersistSystem& store = DataPersistSystem::Instance();
    if (StoredExperience stored; store.CanGet(kSaveKey, stored)) experiences = std::move(stored.values);

    Tally paid, added;
    StoredJson::Read(kBoughtKey, [&](const Json& stored) {
        // Filled aside and moved over at the end, so `paid` never holds half of a stored record.
        Tally read;
        for (const auto& [type, amount] : stored.Members()) read[type] = amount.Int();
        paid = std::move(read);
    });
    if (StoredBought stored; store.CanGet(kBoughtKey, stored))
        for (const BoughtExperience& entry : stored.values) added[entry.type] = entry.amount;
    // Lost preferences must not hold back what is bought from now on.
    for (const auto& [type, amount] : added) paid[type] = std::max(paid[type], amount);
    // If the preferences were lost with 300 already added, the tally restarts at 300. A purchase
    // of 200 then makes 500 and is added in full; from 0 it would stay below 300 and be held back.
    bought_ = std::move(paid);
    added_ = std::move(added);
    if (std::ranges::any_of(bought_, [this](const auto& entry) { return entry.second > added_[entry.first]; })) {
        Log::Warning("Experience that was paid for in the last run is added now");
        AddWhatWasBought();
    }
}

// Listening also delivers the current record at once, which gives the first display. A binder
// enabled before the system exists stays unconnected until it is enabled again.
void XpBinder::OnEnable() {
    if (!XPSystem::Instance) return;
    XPSystem::Instance->AddExpChangedListener(type, *this, &XpBinder::ChangeExperience);
    XPSystem::Instance->AddExpLevelChangedListener(type, *this, &XpBinder::ChangeLevelExperience);
}

void XpBinder::OnDisable() {
    if (!XPSystem::Instance) return;
    XPSystem::Instance->RemoveExpChangedListener(type, *this, &XpBinder::ChangeExperience);
    XPSystem::Instance->RemoveExpLevelChangedListener(type, *this, &XpBinder::ChangeLevelExperience);
}

void XpTextBinder::ChangeExperience(const VirtualExperience& record) {
    // The events carry records of all types, so the others are dropped here.
    if (record.type != type) return;
    text->text = fmt::format("Level :{0} EXP:{1}", record.currentLevel, record.totalExp);
    // Before its level-ups are worked off, a record may hold 260 of 100; the bar then stands at
    // full until the level event redraws it.
    bar->fillAmount = Clamp01(float(record.extraExp / record.levelMaxAmount));
}

} // namespace magpie
