/*
 * Moves or disables the things a level can open or break, mostly by switching on an animator, a
 * clip or a tween. The components work apart from one another, each driven by its own trigger, its
 * start or a call from the scene. The car door and the door detector also reach the shared buttons
 * through `GamePlayManager`, which must exist by then.
 */
#include "heist/missions/Doors.h"

#include "economy/contracts/ContractHandler.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/tween/Tweens.h"

namespace magpie {

void BoardUnlocker::OnStart() { boardAnimator = Owner().Get<Animator>(); }

void BoardUnlocker::OpenBoard() {
    // Closing sets only the bool, so it counts on the animator having been enabled, here or in the
    // scene.
    boardAnimator->SetEnabled(true);
    boardAnimator->SetBool("Open", true);
    Log::Info("Open Board");
}

void BoardUnlocker::CloseBoard() {
    boardAnimator->SetBool("Open", false);
    Log::Info("Close Board");
}

void DoorUnlocker::OnStart() { doorAnimator = Owner().Get<Animator>(); }

void DoorUnlocker::UnLockDoor() {
    // Stores the unlock under `doorName`. `PlayDoorAnimation` on its own opens the door without
    // storing anything.
    Prefs::SetInt(doorName, 1);
    PlayDoorAnimation();
}

void DoorUnlocker::PlayDoorAnimation() { doorAnimator->SetEnabled(true); }

void DoorHandler::OnStart() {
    audioSource = Owner().Get<AudioSource>();
    OpenDoor();
}

void DoorHandler::OpenDoor() {
    Owner().Require<ClipPlayer>().Play();
    if (audioSource) audioSource->PlayOneShot(doorSound);
    Log::Info("*********************************** Door Opening");
}

void AutoGate::SlideTo(float height) {
    if (!gateObject) gateObject = Owner().Child(0);
    // Ends a slide still under way, so that a gate told to rise while it falls is not pulled both
    // ways.
    Tweens::Kill(*gateObject);
    // The height is a target and not an added amount, so a second entry while the gate is at 3
    // leaves it at 3.
    Tweens::LocalMove(*gateObject, Flat(gateObject->LocalPosition()) + kUp * height, 1.5f);
}

void AutoGate::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == "Bullet") return;
    if (isAutoGate) EnableGate();
    // Never cleared here: from the player's first entry on, no exit lowers the gate again.
    PlayerEnterd |= IsPlayer(other);
}

void AutoGate::OnTriggerExit(Collider&) {
    if (isAutoGate && !PlayerEnterd) SlideTo(0);
}

void CarDoorHandler::Offer(bool offered) {
    Button& button = *GamePlayManager::instance->carDoorButton;
    button.Owner().SetActive(offered);
    // The button is shared, so old listeners go first. Otherwise a second entry would add
    // `OpenDoor` twice, or leave another door's handler on it.
    button.onClick.Clear();
    if (offered) button.onClick.Add(*this, &CarDoorHandler::OpenDoor);
}

void CarDoorHandler::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Offer(true);
}

void CarDoorHandler::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Offer(false);
}

void CarDoorHandler::OpenDoor() {
    Owner().Require<Animator>().SetEnabled(true);
    Owner().Require<BoxCollider>().SetEnabled(false);
    Offer(false);
    if (ContractHandler::instance) ContractHandler::instance->VisibleBankContractItem();
}

void DetectDoor::Reset() {
    hitTarget = true;
    Schedule("LookAgain", 5, [this] { hitTarget = false; });
}

void DetectDoor::OnUpdate() {
    if (hitTarget) return;
    if (const auto ahead = Physics::Raycast({Owner().Position(), Owner().Forward()}, distance))
        GamePlayManager::instance->ChangeLockPickButtonState(ahead->collider->Owner().tag == "door");
}

void SecurityCamerasHandler::OnStart() {
    cameraAnimator = Owner().Get<Animator>();
    cameraBoxCollider = Owner().Get<BoxCollider>();
    // A camera stored as broken takes the same path as one broken in play, so the listeners of
    // `OnCameraDestroy` run at the start of the level too.
    if (Prefs::GetInt(cameraName) == 1) DamageCamera();
}

void SecurityCamerasHandler::DamageCamera() {
    if (cameraAnimator) cameraAnimator->SetEnabled(false);
    if (cameraBoxCollider) cameraBoxCollider->SetEnabled(false);
    if (auto* sweep = Owner().Get<ClipPlayer>()) sweep->SetEnabled(false);
    // Walks a copy of the child list, so a change to the children during the loop cannot upset it.
    for (Object* child : std::vector(Owner().Children())) child->SetActive(false);
    Owner().Require<MeshRenderer>().SetMaterial(cameraDamagedMaterial);
    DestroyComponent();
    OnCameraDestroy.Invoke();
}

} // namespace magpie
