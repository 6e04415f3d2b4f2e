/*
 * Plays a prison level by polling: each pass of Play looks at the screen and the scene afresh,
 * takes the first action that applies and starts over. Results come first, then ads, tutorials,
 * the objective and offers, and only then fighting and walking, so nothing that covers the game is
 * left up while the bot tries to move. PrisonMode pairs that loop with a setup step that writes
 * the chosen level to Prefs and names the scene to load.
 */
#include "prison/PrisonBot.h"

#include "Ads.h"
#include "Pilot.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiInspector.h"
#include "framework/state/DevGameConstants.h"
#include "modes/prison/Enemies.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Spots.h"

namespace magpie::playtest {
namespace {

constexpr int kLevels = 8;
constexpr float kStrikingRange = 1.5f;

bool Shown(std::string_view name) {
    const Object* object = Object::Find(name);
    return object && object->ActiveInHierarchy();
}

bool Reachable(std::string_view name) { return UiInspector::FindButton(name).has_value(); }

bool Pressable(const Ref<Button>& button) { return button && button->interactable && Reachable(button->Owner().name); }

// A guard counts only while it still has its capsule collider and is not flagged as destroyed; the
// rest are neither fought nor counted as near.
std::vector<Object*> LivingEnemies() {
    std::vector<Object*> living;
    for (EnemyAI* enemy : Object::FindComponents<EnemyAI>())
        if (!enemy->Cardestroyed && enemy->Owner().Get<CapsuleCollider>()) living.push_back(&enemy->Owner());
    return living;
}

// Gives null for an empty list, which callers use to fall through to their next choice. On a tie
// the earlier object stays.
Object* Nearest(const std::vector<Object*>& objects) {
    Object* nearest = nullptr;
    for (Object* object : objects)
        if (!nearest ||
            Distance(object->Position(), Pilot::Position()) < Distance(nearest->Position(), Pilot::Position()))
            nearest = object;
    return nearest;
}

/// The next place to walk to when no guard is left: a marker, then whatever spot shows.
Object* NextSpot() {
    std::vector<Object*> markers;
    for (Object* marker : Object::FindAllWithTag("Intractive"))
        if (marker->ActiveInHierarchy()) markers.push_back(marker);
    // An active marker wins over every other spot, however far away it is. The kinds below share
    // one list, so among them only distance decides.
    if (Object* marker = Nearest(markers)) return marker;
    std::vector<Object*> spots;
    for (auto* spot : Object::FindComponents<DeactivateLasers>()) spots.push_back(&spot->Owner());
    for (auto* spot : Object::FindComponents<CheckPointController>()) spots.push_back(&spot->Owner());
    for (auto* spot : Object::FindComponents<FinalPointLevel1>()) spots.push_back(&spot->Owner());
    for (auto* spot : Object::FindComponents<PickGrenade>()) spots.push_back(&spot->Owner());
    for (auto* spot : Object::FindComponents<EnablePlantBombBtn>()) spots.push_back(&spot->Owner());
    // The manager's final trigger is never offered as a place to walk to, even when it carries one
    // of the components above.
    std::erase_if(spots, [](const Object* spot) {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        return manager && manager->FinalTrigger.Get() == spot;
    });
    return Nearest(spots);
}

/// Picks the power for this moment: a fresh one when it can, so that every power gets its turn.
std::string ChoosePower(const PrisonGameManager& manager, float distance, int near) {
    // Returns the name of the button to tap, or an empty string when nothing suits, which makes
    // Play close in or wait. With one guard at distance 2, the group attacks need a second guard,
    // the ranged ones need more than 3 and the blows need 1.5 or less, so the result is empty and
    // the bot walks nearer.
    if (near >= 2 && Pressable(manager.clapAttack)) return "ClapAttack";
    if (near >= 2 && Pressable(manager.jumpAttackButton)) return "JumpAttack";
    if (distance > 3 && Pressable(manager.fireBallAttack)) return "FireBallAttack";
    // The pistol, where the level hands one out, while the fireball cools.
    if (distance > 3 && Reachable("Shoot_true")) return "Shoot_true";
    if (distance <= kStrikingRange) {
        if (Pressable(manager.axeAttackButton)) return "AxeAttack";
        if (Pressable(manager.kickBtn)) return "Kick";
        if (Pressable(manager.punch)) return "Punch";
    }
    return {};
}

Outcome Play(Session& session) {
    Pilot pilot{session};
    pilot.dismiss = {"DialogCancel", "EnableEnemies"};
    pilot.interrupted = [] { return Shown("LevelComplete") || Shown("LevelFailed") || Shown("TutorialPanel"); };
    // Adds up over the whole play and is not reset. Waits are 0.25 s each, so the limit of 4 * 120
    // comes to about 120 s of waiting for the gameplay UI.
    int idle = 0;
    // The result of a level that has already ended, still on screen while the next one loads, is no outcome of this
    // play: it counts only once a level has been seen running.
    bool running = false;
    while (true) {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        const bool playing = manager && manager->gameplayUI && manager->gameplayUI->ActiveSelf();
        if (!running) {
            running = playing && !manager->OutcomeDecided() && !Shown("LevelComplete") && !Shown("LevelFailed");
            if (!running) {
                if (!CloseAd(session)) pilot.Wait(0.25f);
                if (++idle > 4 * 120) return Outcome::Stuck;
                continue;
            }
        }
        // Tested before the gameplay UI, so that a finished level is reported even if that UI has
        // been switched off.
        if (Shown("LevelComplete")) return Outcome::Complete;
        if (Shown("LevelFailed")) return Outcome::Failed;
        if (!playing) {
            pilot.Wait(0.25f);
            if (++idle > 4 * 120) return Outcome::Stuck;
            continue;
        }
        if (CloseAd(session)) continue;
        bool tapped = false;
        for (const auto& button : UiInspector::Buttons())
            if (button.name.starts_with("DisableTutorial:")) {
                session.TapAt(button.rect.Center());
                tapped = true;
                break;
            }
        if (tapped) {
            pilot.Wait(0.2f);
            continue;
        }
        if (Shown("SwipeTutorial")) {
            pilot.Turn({12, 0});
            pilot.Step();
            continue;
        }
        if (Shown("Objective")) {
            session.TryTap("EnableEnemies");
            pilot.Wait(0.2f);
            continue;
        }
        if (pilot.TakeOffer()) {
            pilot.Wait(2.5f);
            continue;
        }

        const std::vector<Object*> enemies = LivingEnemies();
        // Until okayBtnPressed is set, guards are ignored and the pass goes on to the next spot.
        // The manager cannot be null here, because playing requires it.
        if (Object* enemy = Nearest(enemies); enemy && manager->okayBtnPressed) {
            const Vec3 at = enemy->Position();
            const float distance = Length(Flat(at - Pilot::Position()));
            int near = 0;
            // The nearest guard is counted as well, so a result of 2 means that one more stands
            // within 4.5.
            for (const Object* other : enemies) near += Distance(other->Position(), Pilot::Position()) < 4.5f;
            const std::string power = ChoosePower(*manager, distance, near);
            if (!power.empty()) {
                // Face the guard first: the blows land in front.
                for (int frame = 0; frame < 6; ++frame) {
                    pilot.HeadFor(at, at, 0.25f);
                    pilot.Step();
                }
                pilot.Push({});
                session.TryTap(power);
                pilot.Wait(power == "Punch" ? 0.3f : 0.6f);
                continue;
            }
            if (distance > kStrikingRange) {
                // Also ends the walk once the bot is in range of where the guard stood when it set
                // out. The position is a snapshot, so a guard that moves is aimed at again on the
                // next pass. This callback refers to locals of the pass and has to be replaced
                // before they go out of scope.
                pilot.interrupted = [&] {
                    return Shown("LevelComplete") || Shown("LevelFailed") || Shown("TutorialPanel") ||
                           Length(Flat(at - Pilot::Position())) < kStrikingRange;
                };
                pilot.WalkTo(at, kStrikingRange - 0.2f);
                pilot.interrupted = [] {
                    return Shown("LevelComplete") || Shown("LevelFailed") || Shown("TutorialPanel");
                };
                continue;
            }
            // In range but with every suitable power still cooling: wait briefly and choose again.
            pilot.Wait(0.1f);
            continue;
        }
        if (Object* spot = NextSpot()) {
            pilot.WalkTo(spot->Position(), 0.3f);
            // Gives the spot time to react; an offer that it brings up is taken on the next pass.
            pilot.Wait(0.3f);
            continue;
        }
        pilot.Wait(0.25f);
    }
}

} // namespace

GameMode PrisonMode() {
    return {"prison", kLevels,
            [](int level) {
                Prefs::SetInt(DevGameConstants::selectedMode, 5);
                Prefs::SetInt(prison::kLevelKey, level - 1);
                // Levels count from 1 here and from 0 in Prefs. The larger value is kept, so
                // playing level 3 raises a stored 0 to 2 but leaves a stored 5 alone.
                Prefs::SetInt(prison::kUnlockKey, std::max(level - 1, Prefs::GetInt(prison::kUnlockKey)));
                return std::string{Prefs::GetInt(prison::kIntroSeenKey) != 0 ? prison::kScene : prison::kIntroScene};
            },
            [] { return Scenes::ActiveName() == prison::kScene || Scenes::ActiveName() == prison::kIntroScene; }, Play};
}

} // namespace magpie::playtest
