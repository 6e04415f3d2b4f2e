/*
 * Turns trigger contacts, or an object being switched off, into the level-complete event that goes
 * out through `EventHandler`. The finish trigger takes the player or the car, and halts the car
 * before it reports. The tag trigger sends nothing itself and only runs the scene events set on
 * it.
 */
#include "heist/goals/GoalTriggers.h"

#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/events/EventHandler.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/car/CarController.h"

namespace magpie {

void OnTriggerEnterAction::OnTriggerEnter(Collider& other) {
    const bool isCar = other.Owner().tag == "car";
    // Not spent on a lost level, which a revive may yet reopen.
    const bool lost = GamePlayManager::instance && GamePlayManager::instance->Lost();
    if (triggerOnce || lost || !(isCar || IsPlayer(other))) return;
    if (isCar) StopCar();
    // Set before the event goes out, so a listener that causes another entry finds the trigger
    // already spent.
    triggerOnce = true;
    EventHandler::OnLevelComplete.Send();
}

void OnTriggerEnterAction::StopCar() {
    const Ref<CarController> car = CarController::activePlayerVehicle;
    if (!car) return;
    car->canControl = false;
    car->KillEngine();
    Switch(GamePlayManager::instance->rcccanvas, false);
    StartSequence(Brake(car->Owner().Get<RigidBody>()));
}

Sequence OnTriggerEnterAction::Brake(Ref<RigidBody> body) {
    constexpr float kLimit = 1000;
    co_await NextFrame();
    for (float step = 0; step < kLimit; step += 0.1f) {
        co_await RealSeconds(0.1f);
        if (!body || body->drag >= kLimit) continue;
        // The step itself grows, so the drag climbs ever faster: the first eleven passes add 0 +
        // 0.1 + ... + 1.0 = 5.5.
        body->drag += step;
        body->angularDrag += step;
    }
}

void OnTriggerAction::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == Tag && !triggerOnce) Action.Invoke();
}

void OnTriggerAction::OnTriggerExit(Collider& other) {
    if (other.Owner().tag == Tag) OnTriggerExitEvent.Invoke();
}

void LevelEnd::OnDisable() {
    // Unloading a scene also disables its objects, and that must not count as a win.
    if (!Scenes::TearingDown()) EventHandler::OnLevelComplete.Send();
}

} // namespace magpie
