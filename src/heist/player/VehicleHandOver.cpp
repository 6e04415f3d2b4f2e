/*
 * Moves the player between walking, driving and watching by switching groups of controls, cameras
 * and the spawner's character on and off. In the parking mission the player starts at the wheel,
 * the trigger holds the car still, EnableCollider puts the player on foot, and disabling the
 * object gives the car back its drag and its controls.
 */
#include "heist/player/VehicleHandOver.h"

#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/player/PlayerSpawner.h"
#include "kits/car/CarController.h"
#include "kits/markers/HudMarkers.h"

namespace magpie {

void SwitchPlayer::OnStart() {
    ShowCutScene(true);
    Schedule("EndCutScene", 6, [this] {
        // ShowCutScene swaps only the cut-scene objects and the walking controls, so the character
        // is switched on separately.
        ShowCutScene(false);
        Switch(PlayerSpawner::Player(), true);
    });
}

void SwitchPlayer::ShowCutScene(bool shown) {
    Switch({truckCam, cop}, shown);
    Switch(FpsControls, !shown);
}

void SwitchPlayer::SwitchControls() {
    Switch(RccControls, true);
    Switch(FpsControls, false);
    Switch(PlayerSpawner::Player(), false);
    // The reticle's own reset hides only the pick button, so this one has to be hidden here.
    Switch(crossHairScript->stealTruck, false);
    Switch(nextPoint, true);
    Owner().SetActive(false);
}

void EnableRccController::SetDriving(bool driving) {
    Switch(RccControls, driving);
    Switch(fpsControls, !driving);
    Switch(PlayerSpawner::Player(), !driving);
}

void EnableRccController::OnEnable() {
    HudMarkers::visible = false;
    // Makes the spawner's OnStart leave the character unplaced, provided that it has not run yet.
    // EnableCollider places it later.
    PlayerSpawner::ins->testMode = true;
    Switch(car, true);
    SetDriving(true);
}

void EnableRccController::OnTriggerEnter(Collider& other) {
    // The exchange stands last, so another collider or a missing vehicle leaves holdsCar_ false,
    // and OnDisable then has nothing to restore.
    const Ref<CarController> vehicle = CarController::activePlayerVehicle;
    // A second entry would remember the holding drag as the car's own.
    if (other.Owner().tag != "car" || !vehicle || std::exchange(holdsCar_, true)) return;
    Switch(leaveCarButton, true);
    if (rCCButtons) rCCButtons->SetLocalScale(Vec3{0});
    RigidBody& body = vehicle->Owner().Require<RigidBody>();
    tempDrag = std::exchange(body.drag, 10000.f);
    tempADrag = std::exchange(body.angularDrag, 1000.f);
    vehicle->canControl = false;
    vehicle->Stop();
}

void EnableRccController::EnableCollider() {
    // Places the character while it is still switched off; SetDriving(false) below then shows it
    // at the spawn point.
    PlayerSpawner::ins->SpawnPlayer();
    HudMarkers::visible = true;
    Switch(AtmTrigger, true);
    Switch(leaveCarButton, false);
    if (rCCButtons) rCCButtons->SetLocalScale(Vec3{1});
    SetDriving(false);
    // While this is pending, OnTriggerExit does nothing. Switching the object off then runs
    // OnDisable, which releases the car.
    Schedule("Finish", 0.5f, [this] { Owner().SetActive(false); });
}

void EnableRccController::OnTriggerExit(Collider& other) {
    // A player who has just got out must not be put back into a car that is held still.
    if (!IsPlayer(other) || IsScheduled("Finish")) return;
    Switch(leaveCarButton, false);
    SetDriving(true);
}

void EnableRccController::OnDisable() {
    const Ref<CarController> vehicle = CarController::activePlayerVehicle;
    // The flag is cleared even if the vehicle is gone, so the stored drag is written back at most
    // once for each hold.
    if (!std::exchange(holdsCar_, false) || !vehicle) return;
    RigidBody& body = vehicle->Owner().Require<RigidBody>();
    body.drag = tempDrag;
    body.angularDrag = tempADrag;
    vehicle->canControl = true;
}

void buttonsenable::OnEnable() { Switch({tps_control, Main_Camera, PlayerSpawner::Player()}, false); }
void buttonsenable::OnDisable() { Switch(PlayerSpawner::Player(), true); }

void CarSteel::OnStart() {
    const GamePlayManager& level = *GamePlayManager::instance;
    const ObjectList hidden{level.player, level.gamplayUI};
    Switch(hidden, false);
    level.player->SetPosition(pos->Position());
    level.player->SetRotation(pos->Rotation());
    Schedule("ReturnControl", time, [hidden] { Switch(hidden, true); });
    // Ends half a second after control returns: with a time of 4, the player is back at 4 seconds
    // and this object goes at 4.5.
    Schedule("Finish", time + 0.5f, [this] { Owner().SetActive(false); });
}

} // namespace magpie
