/*
 * Runs an endless loop of steal quests, its stages kept in `phase_`. A countdown sequence ends by
 * showing an offer, and the loop then rests until the player takes or skips it; a skip or a theft
 * goes through NextQuest, which advances the index and starts the countdown again. Two boosters
 * run beside the loop, each on its own one-second clock, which uses up a public timer field and
 * refills it from the limit saved in OnEnable. Passers-by and cash pickups reach the quest system
 * through its static instance and static reward method.
 */
#include "modes/openworld/QuestSystem.h"

#include "ads/analytics/AppsflyerLogs.h"
#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "economy/currency/coinmanager.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/PlayerDetectionCheck.h"
#include "kits/markers/HudMarkers.h"
#include "kits/shooter/ShooterCharacter.h"
#include "kits/waypoints/WaypointWalker.h"

#include <fmt/format.h>

namespace magpie {
namespace {

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(shown);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Markers under the given HUD win over the global ones. The result can still be null, so callers
// test it before use.
HudMarkers* MarkersOf(const Ref<Object>& hud) {
    if (hud)
        if (auto* markers = hud->GetInChildren<HudMarkers>()) return markers;
    return HudMarkers::instance.Get();
}

/// Under arrest or over a lock, when an offer would bring the controls back. It waits until the thief is free.
bool Busy() {
    const GamePlayManager* level = GamePlayManager::instance.Get();
    return level && (level->Lost() || (level->openWorldScript && level->openWorldScript->stopTime));
}

} // namespace

void QuestSystem::CurrencyReward(int reward) { CoinWallet::Add(reward); }
void QuestSystem::DeathReward() { CoinWallet::Add(PickReward::kCash); }

void QuestSystem::OnEnable() {
    avoidGuardsAlert = false;
    SwitchToWeapon(false);
    // The clocks count these timer fields themselves down past zero, so the tuned values are saved
    // here and put back after each run.
    timerLimit = timer;
    runBoosterTimeLimit = runBoosterTimer;
    guardsAlertTimeLimit = guardsAlertTimer;
    StartSequence(QuestCountdown());
}

Sequence QuestSystem::QuestCountdown() {
    phase_ = Phase::Countdown;
    co_await Seconds(questDelay);
    if (nextQuestSound) nextQuestSound->Play();
    Show(questTextParent, false);
    Show(timerTextUi, true);
    // Zero is shown too: a timer of 10 prints 10 down to 0, which makes eleven passes and eleven
    // seconds on top of `questDelay`. The loop leaves the timer at -1, hence the refill after it.
    while (timer >= 0) {
        SetText(timerText, fmt::format("NEXT QUEST IN: {}", timer));
        co_await Seconds(1);
        --timer;
    }
    timer = timerLimit;
    while (Busy()) co_await NextFrame();
    RandomItem();
}

// Takes the item at `questNo`, in list order and not by chance. With no quests the phase stays at
// Countdown, so the offer buttons do nothing. A quest without an objective gets an empty text
// instead of reading past the list.
void QuestSystem::RandomItem() {
    if (questItems.empty()) return;
    const auto quest = std::size_t(questNo);
    currentItem = questItems[quest].Instantiate();
    const std::string objective = quest < objectives.size() ? objectives[quest] : std::string{};
    SetText(questTextGameplay, objective);
    SetText(questText, objective);
    Show(timerTextUi, false);
    Show(_QuestPanel, true);
    ShowAll(_GameplayUi, false);
    phase_ = Phase::Offer;
}

void QuestSystem::StartQuest() {
    if (phase_ != Phase::Offer) return;
    if (HudMarkers* markers = MarkersOf(hudSystem); markers && !markers->markers.empty()) {
        markers->markers[0].target = currentItem;
        markers->markers[0].shown = true;
    }
    Show(_QuestPanel, false);
    Show(questTextParent, true);
    ShowAll(_GameplayUi, true);
    phase_ = Phase::Active;
}

// NextQuest has no guard of its own, so the phase check here is what keeps a double press from
// skipping two quests and starting two countdowns.
void QuestSystem::SkipQuest() {
    if (phase_ != Phase::Offer) return;
    Show(_QuestPanel, false);
    ShowAll(_GameplayUi, true);
    NextQuest();
}

void QuestSystem::StealItem() {
    // Only the item of a quest under way can be taken, once: a second press would pay again.
    if (phase_ != Phase::Active || !currentItem || !currentItem->ActiveInHierarchy()) return;
    SetText(questTextGameplay, "");
    // The item's data must be read before NextQuest destroys the item. An item without this data
    // pays nothing, yet still completes the quest.
    const auto* info = currentItem->Get<ItemInfoHandler>();
    if (info) {
        if (InventoryItemsManager::instance) InventoryItemsManager::instance->StoleItem(info->itemID);
        CurrencyReward(info->GetItemPrice());
    }
    // Quests are reported from 1 while `questNo` counts from 0. This has to come before NextQuest,
    // which moves the number on.
    AppsflyerLogs::QuestComplete(questNo + 1);
    NextQuest();
}

void QuestSystem::NextQuest() {
    if (HudMarkers* markers = MarkersOf(hudSystem); markers && !markers->markers.empty() && markers->markers[0].target)
        markers->markers[0].target = nullptr;
    ++questNo;
    // With three quests the number runs 0, 1, 2 and back to 0.
    if (questNo >= std::ssize(questItems)) questNo = 0;
    if (currentItem) currentItem->Destroy();
    currentItem = nullptr;
    // Set here and not left to QuestCountdown, which starts a frame later: until then a stale
    // Offer would let another skip through.
    phase_ = Phase::Countdown;
    StartSequence(NextQuestSoon());
}

Sequence QuestSystem::NextQuestSoon() {
    co_await NextFrame();
    co_await QuestCountdown();
}

void QuestSystem::EnableRwdPanel(int panelIndex) {
    if (panelIndex == 0) Show(_SpeedBoosterRwdPanel, true);
    if (panelIndex == 1) Show(_IgnoreCopsRwdPanel, true);
}

void QuestSystem::UnlockRewardByVideo(int rwdIndex) {
    // Index 0 is the run booster and 1 the ignore-guards booster; another index is dropped before
    // an ad is asked for.
    if (rwdIndex != 0 && rwdIndex != 1) return;
    Tavrion* ads = Tavrion::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(reporting::Placeholders::Default, true)) {
        Show(_AdNotAvailablePanel, true);
        return;
    }
    // The video ends long after this call returns, so the callback holds a reference and tests it
    // in case the quest system has gone meanwhile.
    ads->showRewardedVideoAds(reporting::Placeholders::Default, "", [self = Ref{this}, rwdIndex] {
        if (!self) return;
        if (rwdIndex == 0)
            self->BoosterReward();
        else
            self->GuardsAlertReward();
    });
}

void QuestSystem::BoosterReward() {
    // A second clock would count the same timer down at double speed, so a reward during a running
    // booster is ignored.
    if (runBoosterOn_) return;
    runBoosterOn_ = true;
    Show(_RunButtonLock, false);
    if (_RunButton) _RunButton->interactable = true;
    Show(_SpeedBoosterRwdPanel, false);
    if (runFillerImage) runFillerImage->fillAmount = 1;
    StartSequence(BoosterClock());
}

Sequence QuestSystem::BoosterClock() {
    // With a timer of 10 the image stays full for the first second, drops to 10/30, about a third,
    // and reaches 0 after eleven seconds.
    while (runBoosterTimer >= 0) {
        co_await Seconds(1);
        // The fill counts against 30 s, the longest that the booster is tuned to, so a short one starts part empty.
        if (runFillerImage) runFillerImage->fillAmount = runBoosterTimer / 30;
        --runBoosterTimer;
    }
    runBoosterTimer = runBoosterTimeLimit;
    Show(_RunButtonLock, true);
    if (_RunButton) _RunButton->interactable = false;
    if (simpleFps) simpleFps->SetRunning(false);
    runBoosterOn_ = false;
}

void QuestSystem::GuardsAlertReward() {
    // The flag is both the answer to GuardsIgnorePlayer and the sign that GuardsClock is running,
    // so it also prevents a second clock.
    if (avoidGuardsAlert) return;
    if (_AvoidGuardsButton) _AvoidGuardsButton->interactable = false;
    avoidGuardsAlert = true;
    Show(_IgnoreCopsRwdPanel, false);
    if (PlayerDetectionCheck::ins) PlayerDetectionCheck::ins->ResetDetection();
    StartSequence(GuardsClock());
}

Sequence QuestSystem::GuardsClock() {
    while (guardsAlertTimer >= 0) {
        co_await Seconds(1);
        --guardsAlertTimer;
    }
    guardsAlertTimer = guardsAlertTimeLimit;
    if (_AvoidGuardsButton) _AvoidGuardsButton->interactable = true;
    avoidGuardsAlert = false;
    if (PlayerDetectionCheck::ins) PlayerDetectionCheck::ins->OnDetectionExit();
}

void QuestSystem::Showinter(const std::string& /*interPlacement*/) {
    if (InterAdsManager* inter = InterAdsManager::Instance())
        inter->ShowInterestitial(reporting::Placeholders::Default, "Default");
}

void QuestSystem::SwitchToWeapon(bool state) {
    ShowAll(gunMesh, state);
    ShowAll(playerMesh, state);
    ShowAll(FpsUi, state);
}

void QuestSystem::PlayEnemyDeathSound() {
    if (enemyDeathSound) enemyDeathSound->Play();
}

void QuestSystem::DeathParticles(const Object& particlesSpawn) {
    if (deathParticles) deathParticles.Instantiate(particlesSpawn.Position());
}

void NpcController::OnEnable() {
    if (auto* animator = Owner().GetInChildren<Animator>()) animator->SetBool("Walk", true);
}

void NpcController::Die() {
    if (dead_) return;
    dead_ = true;
    if (auto* animator = Owner().GetInChildren<Animator>()) animator->SetBool("fall", true);
    if (deathSound) deathSound->Play();
    if (splineMove) splineMove->Pause();
    // The body stays in the scene for the three seconds that FallAndGo waits, so its tag is
    // cleared at once.
    Owner().tag = "Untagged";
    StartSequence(FallAndGo());
}

void NpcController::Flee(float seconds) {
    // A second Hurry would take the raised speed for the walking speed: from 2 the first goes to
    // 5.2, and the second would later restore 5.2.
    if (dead_ || fleeing_ || !splineMove) return;
    fleeing_ = true;
    StartSequence(Hurry(seconds));
}

Sequence NpcController::Hurry(float seconds) {
    const float walk = splineMove->speed;
    splineMove->speed = walk * kFleeSpeedUp;
    co_await Seconds(seconds);
    if (splineMove) splineMove->speed = walk;
    fleeing_ = false;
}

Sequence NpcController::FallAndGo() {
    co_await Seconds(3);
    if (QuestSystem::instance) QuestSystem::instance->DeathParticles(Owner());
    Owner().SetActive(false);
}

void PickReward::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != "Player") return;
    // Paid through a static method, so the coins arrive even without a quest system; only the
    // sound needs the instance.
    QuestSystem::DeathReward();
    if (QuestSystem::instance && QuestSystem::instance->cashPickSound) QuestSystem::instance->cashPickSound->Play();
    if (Object* cash = Owner().Parent()) cash->SetActive(false);
}

} // namespace magpie
