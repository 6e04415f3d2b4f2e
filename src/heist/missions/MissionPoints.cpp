/*
 * Chains mission steps through enable, disable and trigger callbacks, so that switching one object
 * on or off brings in the next. Several of the components write the one shared HUD marker flag,
 * and the last write wins.
 */
#include "heist/missions/MissionPoints.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/markers/HudMarkers.h"

namespace magpie {

void ActiveNextPoint::OnDisable() {
    // Unloading a scene disables its components too; without this test that would switch the next
    // step on.
    if (Scenes::TearingDown()) return;
    Switch(nextPoints, true);
    HudMarkers::visible = false;
}

void EnableAndDisableHud::OnEnable() { HudMarkers::visible = ShowHudOnEnable; }
void EnableAndDisableHud::OnDisable() { HudMarkers::visible = ShowHudOnDisable; }

void EnableFinalPoint::OnDisable() {
    if (!Scenes::TearingDown()) Switch(finishPoint, true);
}

void EnableNextPoint::OnEnable() {
    Switch(civilians, true);
    Schedule("HidePanelAlert", 2, [] {
        // The manager is looked up when the two seconds are over, so a level that has none by then
        // is passed over.
        if (GamePlayManager::instance) GamePlayManager::instance->HidePanelAlert();
    });
}

void EnableNextPoint::EnablingNextPoint() {
    if (isNextPointEnable) {
        GamePlayManager::instance->ShowAlertPanel();
        Switch(NextPoint, true);
    }
    if (isFinishPointEnable) Switch(displayPointInHUD, true);
}

void HideObject::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Switch(obj, true);
}

void HideObject::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Switch(obj, false);
}

void ButtonListner::OnStart() {
    myButton = Owner().Require<Button>();
    myButton->onClick.Add(*this, &ButtonListner::actionToMaterial);
}

} // namespace magpie
