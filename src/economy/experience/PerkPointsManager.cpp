/*
 * Keeps the perk point balance in memory, stores each change and then tells the displays. A
 * level-up adds one point while the manager is enabled. Displays read the balance through the
 * shared instance, so the manager must exist before one of them is enabled.
 */
#include "economy/experience/PerkPointsManager.h"

#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"

namespace magpie {

int PerkPointHandler::PERK_POINTS() const { return Prefs::GetInt(_perkPoint, initialPerkPoints); }

void PerkPointHandler::PERK_POINTS(int balance) {
    Prefs::SetInt(_perkPoint, balance);
    Prefs::Save();
}

void PerkPointsManager::AddPerkPoint(int value) {
    // Changed before the event goes out, because listeners read this field through
    // `GetPerkPoints`.
    perkPoints += value;
    PERK_POINTS(perkPoints);
    EventHandler::OnPerkPointUpdate.Send();
}

void PerkPointsManager::OnCreate() {
    if (Settle("[Manager]-PERK_POINTS_MANAGER", Lifetime::Scene)) LoadPerkPoints();
}

void PerkPointsManager::OnEnable() { EventHandler::OnPlayerLevelUp.AddListener(*this, &PerkPointsManager::PayLevelUp); }

void PerkPointsManager::OnDisable() {
    EventHandler::OnPlayerLevelUp.RemoveListener(*this, &PerkPointsManager::PayLevelUp);
}

void PerkPointLoader::UpdatePerkPoints() {
    Owner().Require<Text>().text = std::to_string(PerkPointsManager::instance->GetPerkPoints());
}

void PerkPointLoader::OnEnable() {
    // Drawn once by hand, since subscribing does not send the event.
    UpdatePerkPoints();
    EventHandler::OnPerkPointUpdate.AddListener(*this, &PerkPointLoader::UpdatePerkPoints);
}

void PerkPointLoader::OnDisable() {
    EventHandler::OnPerkPointUpdate.RemoveListener(*this, &PerkPointLoader::UpdatePerkPoints);
}

} // namespace magpie
