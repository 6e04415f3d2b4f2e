#include "economy/experience/XPSystem.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/save/DataPersistSystem.h"

namespace magpie {
namespace {

constexpr const char* kSaveKey = "XP";
using StoredExperience = ZNDataManagement::DataArray<VirtualExperience>;

} // namespace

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
    while (record->levelMaxAmount > 0 && record->extraExp > record->levelMaxAmount) {
        record->extraExp -= record->levelMaxAmount;
        ++record->currentLevel;
        record->levelMaxAmount += record->levelMaxAmount * record->multiplyFactor;
        onLevelChanged.Send(*record);
    }
    Save();
}

void XPSystem::Save() const { DataPersistSystem::Instance().Add(kSaveKey, StoredExperience{experiences}); }

// Not at the start: panels and locks read the store as soon as they are enabled.
void XPSystem::OnCreate() {
    Instance = this;
    EventHandler::AddExperience.AddListener(*this, &XPSystem::AddValue);
    if (StoredExperience stored; DataPersistSystem::Instance().CanGet(kSaveKey, stored))
        experiences = std::move(stored.values);
}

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
    if (record.type != type) return;
    text->text = fmt::format("Level :{0} EXP:{1}", record.currentLevel, record.totalExp);
    bar->fillAmount = Clamp01(float(record.extraExp / record.levelMaxAmount));
}

} // namespace magpie
