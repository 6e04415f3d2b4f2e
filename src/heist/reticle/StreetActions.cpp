// The reticle's actions in the street: car thefts, cash machines and muggings.

#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/goals/FinishPointActivator.h"
#include "heist/player/PlayerSpawner.h"
#include "heist/reticle/CrossHairController.h"
#include "kits/characters/FollowCamera.h"
#include "kits/markers/HudMarkers.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie::DevArchitecture {
namespace {

// Asks the spawner for the player at each call instead of keeping a reference, so a sequence that
// has waited for seconds still reaches the player the spawner holds by then.
void AnimatePlayer(std::string_view parameter, bool value) {
    SetAnimatorBool(PlayerSpawner::Player(), parameter, value);
}

} // namespace

void CrossHairController::StealCar() {
    FinishPointActivator::instance->ActivateFinishPoint();
    Switch(stealCarButton, false);
    Switch({rccCanvas, rccCam}, true);
    Switch({FloorParticles, PlayerSpawner::Player(), carParticles}, false);
    Switch(mainCamera, false);
    Switch(FloorParticles2, false);
    Switch(carParticles2, false);
    HudMarkers::visible = false;
    GamePlayManager::instance->ShowRCCPanelAlert();
    Switch(FpsControls, false);
}

void CrossHairController::RobATM() {
    Switch(robAtmButton, false);
    Switch(carParticles, true);
    HudMarkers::visible = false;
    Switch(atmTrigger, false);
    BeginRobbery();
}

// RobATM switches the whole trigger object off; here the object stays active and loses only its
// collider and its item info. atmTrigger must be set, since it is dereferenced without a test.
void CrossHairController::RobATMMulti() {
    Switch(multiatmbtn, false);
    atmTrigger->Require<BoxCollider>().SetEnabled(false);
    if (auto* info = atmTrigger->Get<ItemInfoHandler>()) info->DestroyComponent();
    BeginRobbery();
    Schedule("HideAlertPanel", 3, [this] { HideAlertPanel(); });
}

// Both robberies come here after retiring their own button. Movement is locked now and given back
// only at the end of BurstAtm, about five seconds later, so a sequence cut short would leave the
// player stuck.
void CrossHairController::BeginRobbery() {
    Switch(atmParticles, false);
    GamePlayManager::instance->ShowAlertPanel();
    AnimatePlayer("useatm", true);
    Switch(MovementControls, false);
    StartSequence(BurstAtm());
}

Sequence CrossHairController::BurstAtm() {
    // Copied, because aiming at the next machine meanwhile replaces the fields.
    const Ref<Object> machine = ATMMachine, burst = explosion, money = cash;
    // The machine gives way to the explosion and the cash at 2 seconds, and control returns at 5.
    co_await RealSeconds(2);
    AnimatePlayer("useatm", false);
    Switch(machine, false);
    Switch(burst, true);
    Switch(money, true);
    co_await RealSeconds(3);
    AnimatePlayer("useatm", false);
    Switch(MovementControls, true);
}

void CrossHairController::Punch() {
    Switch(punchTrigger, false);
    BeginPunch(punchBtn);
    StartSequence(KnockDown(LevelFourCivilians, EntryAt(civilians, 0), 1, &CrossHairController::SearchCivilian));
}

void CrossHairController::PunchMulti() {
    // Only the collider goes, so the trigger object itself stays active; without a collider the
    // punch goes ahead all the same.
    if (auto* collider = PunchTriggerLevelSeven->Get<BoxCollider>()) collider->DestroyComponent();
    Switch(ArrowsLevelSeven, false);
    BeginPunch(punchBtnLevleSeven);
    StartSequence(
        KnockDown({RunCivilian1, RunCivilian2}, LevelSevenCivilian, 1.2f, &CrossHairController::SearchCivilianMulti));
}

void CrossHairController::BeginPunch(const Ref<Button>& button) {
    AnimatePlayer("punch", true);
    Switch(button, false);
    // The follower sits on the camera or above it in the hierarchy. With no camera or no follower
    // the view is left alone and the punch still runs.
    if (auto* follower = mainCamera ? mainCamera->Owner().GetInParent<FollowCamera>() : nullptr)
        follower->SetTarget(PlayerSpawner::Player().Get());
}

// The list and the victim are taken by value because the sequence outlives the call: a reference
// to the braced list in PunchMulti would dangle after the first wait. With a wind-up of 1 second
// the victim falls at 1, the punch ends at 1.1, the fall flag clears at 2.1 and the search starts
// at about 2.2.
Sequence CrossHairController::KnockDown(ObjectList runners, Ref<Object> victim, float windUp,
                                        void (CrossHairController::*search)()) {
    // The run animation starts before the wind-up, the walkers that carry the runners along their
    // route only after it.
    for (const Ref<Object>& runner : runners) SetAnimatorBool(runner, "Run", true);
    co_await RealSeconds(windUp);
    for (const Ref<Object>& runner : runners)
        if (auto* walker = runner ? runner->Get<WaypointWalker>() : nullptr) walker->SetEnabled(true);
    SetAnimatorBool(victim, "fall", true);
    co_await RealSeconds(0.1f);
    AnimatePlayer("punch", false);
    co_await RealSeconds(1);
    SetAnimatorBool(victim, "fall", false);
    // Binding the member pointer to this object lets one sequence end in either search, each of
    // which hides its own level's button first.
    Schedule("SearchCivilian", 0.1f, std::bind_front(search, this));
}

void CrossHairController::SearchCivilian() {
    Switch(RobBtn, false);
    Switch(RobTriggerLevelFour, false);
    StartSequence(SearchVictim());
}

void CrossHairController::SearchCivilianMulti() {
    Switch(RobBtnLevelSeven, false);
    StartSequence(SearchVictim());
}

// Holds the player still for four seconds. onSearched fires last, so its listeners find movement
// already restored and the search animation already cleared.
Sequence CrossHairController::SearchVictim() {
    Switch(MovementControls, false);
    AnimatePlayer("search", true);
    co_await RealSeconds(4);
    Switch(MovementControls, true);
    AnimatePlayer("search", false);
    onSearched.Invoke();
}

} // namespace magpie::DevArchitecture
