/*
 * Copies the player's level and experience and the two skill levels from `XPManager` into texts
 * and bars. It reads everything once when enabled, then again on each level-up event in the list,
 * until it is disabled.
 */
#include "economy/experience/ThiefGuildManager.h"

#include "economy/Feedback.h"
#include "economy/experience/XPManager.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"

namespace magpie {
namespace {

// A skill's level-up also moves the player's track, so each of these refreshes everything.
constexpr std::array kLevelUps{&EventHandler::OnLockPickSkillLevelUp, &EventHandler::OnStealthSkillLevelUp,
                               &EventHandler::OnPlayerLevelUp};

} // namespace

void ThiefGuildManager::LoadPlayerStats() {
    const XPManager& tracks = *XPManager::instance;
    ShowProgress(*playerLevelText, *playerLevelProgressBar, tracks.GetPlayerLevel(), tracks.GetPlayerMaxLevel());
    ShowProgress(*playerXPText, *playerXPProgressBar, tracks.GetPlayerXP(), tracks.GetPlayerXPToLevelUp());
}

void ThiefGuildManager::LoadPlayerSkills() {
    lockpickSkillLevelText->text = std::to_string(XPManager::instance->GetPlayerLockPickLevel());
    stealthSkillLevelText->text = std::to_string(XPManager::instance->GetPlayerStealthLevel());
}

void ThiefGuildManager::InitData() {
    LoadPlayerStats();
    LoadPlayerSkills();
}

void ThiefGuildManager::OnEnable() {
    // Level-ups that happened while this view was disabled were not heard, so the values are read
    // afresh before listening.
    InitData();
    for (auto* event : kLevelUps) event->AddListener(*this, &ThiefGuildManager::InitData);
}

void ThiefGuildManager::OnDisable() {
    // Walks the same list as `OnEnable`, so an event added there is also dropped here.
    for (auto* event : kLevelUps) event->RemoveListener(*this, &ThiefGuildManager::InitData);
}

} // namespace magpie
