// The level's start, its objective chain and its per-frame work.

#include "heist/flow/GamePlayManager.h"

#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/scenes/Relays.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/PanelHooks.h"
#include "heist/flow/SelectedMode.h"
#include "heist/goals/PathArrowsAnimator.h"
#include "heist/missions/StepTutorials.h"
#include "heist/player/PlayerSpawner.h"
#include "kits/markers/HudMarkers.h"
#include "services/SecondAnalytics.h"

namespace magpie {
namespace {

constexpr float kAdWarningSeconds = 5;

} // namespace

void GamePlayManager::OnCreate() {
    Time::SetScale(1);
    // A second manager destroys its own object and leaves the first in place.
    if (instance) return Owner().Destroy();
    Owner().name = "[MANAGER]- GAME_PLAY_MANAGER";
    instance = this;
}

void GamePlayManager::OnEnable() {
    // GetNextTarget sends the first event when a level's last set is done, and RevivePanel sends
    // the second after a capture.
    EventHandler::OnLevelComplete.AddListener(*this, &GamePlayManager::LevelComplete);
    EventHandler::OnLevelFail.AddListener(*this, &GamePlayManager::LevelFail);
    if (StoredMode() == SelectedMode::Stealth || StoredMode() == SelectedMode::CrazyTheft) HudMarkers::visible = false;
    if (const Tavrion* ads = Tavrion::Instance()) AD_INTERVAL = float(ads->AdBreakTimer);
}

void GamePlayManager::OnDisable() {
    EventHandler::OnLevelComplete.RemoveListener(*this, &GamePlayManager::LevelComplete);
    EventHandler::OnLevelFail.RemoveListener(*this, &GamePlayManager::LevelFail);
}

void GamePlayManager::OnDestroy() {
    // The level may be left from a panel that froze and silenced the game, objects that outlive it included.
    Time::SetScale(1);
    for (const Ref<AudioSource>& source : allAudioSources)
        if (source) source->SetEnabled(true);
}

void GamePlayManager::OnStart() {
    if (PlayerSpawner::ins) player = PlayerSpawner::ins->currentPlayer;
    DevGameConstants::missionStatus = GameStatus::Started;
    // firstSet_ stays at the set the level began with while levelNumber moves on along the chain;
    // the logs, the unlocking and a failure all go back to it.
    DevGameConstants::levelNumber = firstSet_ = StoryLevels::Current(int(gameObjectives.size()));
    if (InventoryItemsManager::instance) InventoryItemsManager::instance->InitCurrentItemsList();
    if (InStory()) LogProgression(ProgressionType::Started);

    // A scene that teaches with the first-person lesson has no short tutorial; once that lesson is done, nothing else
    // would start its objectives.
    const bool tutorialDone = ShortTutorial::instance ? Prefs::GetInt(ShortTutorial::instance->tutorialpref) == 1
                                                      : FPSTutorial::instance && FPSTutorial::Done();
    if (StoredMode() == SelectedMode::OpenWorld || !tutorialDone) return;
    if (alertMessage) alertMessage->text = "Unlock Door and Steal Cash";
    InitializeGamePlayItems();
}

// Arms the set at levelNumber. OnStart calls it for the first set, and GetNextTarget for each one
// that follows in the same level.
void GamePlayManager::InitializeGamePlayItems() {
    EventHandler::OnEnableGUI.Send();
    if (!InStory()) return;
    // Set before PointAtCurrentTarget, since CurrentTarget gives nothing while the armed set and
    // levelNumber differ.
    armedSet_ = DevGameConstants::levelNumber;
    const Objectives& set = gameObjectives.at(std::size_t(armedSet_));
    if (auto* objective = objectivePanel ? objectivePanel->Get<Objective>() : nullptr)
        objective->text->text = set.objectiveStatment;
    // The first set's alert, too, tells what this level asks; the stock line stays only for a set without text.
    if (alertMessage && !set.objectiveStatment.empty()) alertMessage->text = set.objectiveStatment;
    PointAtCurrentTarget();
    ShowAlertPanel();

    // All targets are prepared at once, before their turn: an item is tagged and its id listed,
    // and a place starts to report who enters.
    for (const Ref<Object>& target : set.targets) {
        if (!target) continue;
        if (const auto* item = target->Get<ItemInfoHandler>()) {
            DevGameConstants::levelItemId.push_back(item->itemID);
            target->tag = "MissionItem";
        } else if (auto* trigger = target->Get<Collider>()) {
            ZNGS::ZNTrigger::OnEnter(*trigger, [self = Ref{this}](Collider& other) { self->TriggerEvent(other); });
        }
    }
}

Ref<Object> GamePlayManager::CurrentTarget() const {
    // The two differ once a level's last set is finished, as the number moves on and no new set is
    // armed. The first test keeps a negative armedSet_ from being used as an index.
    if (armedSet_ < 0 || armedSet_ != DevGameConstants::levelNumber) return nullptr;
    return EntryAt(gameObjectives[std::size_t(armedSet_)].targets, increment);
}

void GamePlayManager::PointAtCurrentTarget() {
    const Ref<Object> target = CurrentTarget();
    if (!target) return;
    const bool isItem = target->Get<ItemInfoHandler>() != nullptr;
    // Items and places have a marker each, so the other kind's must go when the chain changes from
    // one to the other.
    HudMarkers::Hide(isItem ? HeistMarker::kPlace : HeistMarker::kItem);
    HudMarkers::Point(isItem ? HeistMarker::kItem : HeistMarker::kPlace, target);
    target->SetActive(true);

    // Inactive children are searched too, as the arrows may start switched off. A target without
    // arrows leaves hintArrows null, which Switch ignores.
    const auto* arrows = target->GetInChildren<PathArrowsAnimator>(Search::IncludeInactive);
    hintArrows = arrows ? &arrows->Owner() : nullptr;
    Switch(hintArrows, false);
}

void GamePlayManager::TriggerEvent(Collider& collider) {
    if (IsPlayer(collider)) GetNextTarget();
}

void GamePlayManager::GetNextTarget() {
    const Ref<Object> target = CurrentTarget();
    if (!InStory() || !target || Decided()) return;
    if (const auto* item = target->Get<ItemInfoHandler>()) {
        item->OnItemStolen();
        Log::Info("Item stolen: {}", item->GetItemName());
    }
    // TriggerEvent does not ask which target was entered, so a finished one must not stay active
    // and move the chain on again.
    target->SetActive(false);

    const Objectives& set = gameObjectives[std::size_t(armedSet_)];
    // With three targets the counter goes to 1 and 2 and points at those; at 3 the set is
    // finished.
    if (++increment < std::ssize(set.targets)) return PointAtCurrentTarget();
    increment = 0;
    ++DevGameConstants::levelNumber;
    // The next set belongs to the same level. The list must therefore end with a set marked
    // isLastItem, or at would throw on the number past its end.
    if (!set.isLastItem) return InitializeGamePlayItems();
    // Stored before the event, which runs LevelComplete. There levelNumber already equals
    // NextLevel, so the number is not stored a second time.
    Prefs::SetInt(StoryLevels::kCurrentKey, DevGameConstants::levelNumber);
    EventHandler::OnLevelComplete.Send();
}

// From set 2, with set 3 the first marked as last, the result is 4. If none is marked from there
// on, the search stops at the final entry and the result is the size of the list.
int GamePlayManager::NextLevel() const {
    int set = firstSet_;
    while (set < std::ssize(gameObjectives) - 1 && !gameObjectives[std::size_t(set)].isLastItem) ++set;
    return set + 1;
}

void GamePlayManager::OnUpdate() {
    UpdateSnore();
    HandleInterstitialAdScheduling();
}

void GamePlayManager::UpdateSnore() {
    if (!snoreSoundSource || !playerTransform) return;
    const bool inEarshot = Distance(snoreSoundSource->Owner().Position(), playerTransform->Position()) <= maxDistance;
    // Acts on a mismatch only, so a sound that is playing is not started again each frame, while
    // one that ends within earshot is.
    if (inEarshot != snoreSoundSource->IsPlaying()) inEarshot ? snoreSoundSource->Play() : snoreSoundSource->Stop();
}

void GamePlayManager::HandleInterstitialAdScheduling() {
    if (paused || DevGameConstants::missionStatus != GameStatus::Started) return;
    adTimer += Time::Delta();
    // With an interval of 60 the countdown shows from 55 on; at 57.2 it reads 3, as the 2.8 left
    // are rounded up.
    if (adTimer >= AD_INTERVAL - kAdWarningSeconds && adtimerText) {
        Switch(adtimerText, true);
        adtimerText->text = fmt::format("Ad will be shown in {}", CeilToInt(AD_INTERVAL - adTimer));
    }
    if (adTimer < AD_INTERVAL || !isAdPossible) return;
    Log::Info("Attempting to show interstitial ad");
    if (auto* ads = InterAdsManager::Instance()) ads->ShowInterestitial(Tavrion::Placeholders::Default, "Default");
    // Reset even when there is no ad manager, so the next try comes a whole interval later.
    adTimer = 0;
    Switch(adtimerText, false);
}

void GamePlayManager::SetAdSchedulingEnabled(bool enabled) {
    isAdPossible = enabled;
    // Cleared both ways, so switching ads on again leaves a whole interval before the next one.
    adTimer = 0;
}

int GamePlayManager::LevelPlayed() const {
    // Counts the levels that end before the first set. With sets 1 and 3 marked as last and a
    // start at set 2, one lies before it, so this is level 2. The clamp keeps the range inside the
    // list.
    const auto before = gameObjectives.begin() + std::clamp<std::ptrdiff_t>(firstSet_, 0, std::ssize(gameObjectives));
    return int(std::count_if(gameObjectives.begin(), before, [](const Objectives& set) { return set.isLastItem; })) + 1;
}

void GamePlayManager::LogProgression(ProgressionType type) const {
    const SelectedMode mode = StoredMode();
    const char* environment = mode == SelectedMode::Stealth        ? "StealthMode2"
                              : mode == SelectedMode::OutdoorTheft ? "OutdoorTheftMode4"
                              : mode == SelectedMode::CrazyTheft   ? "CrazyTheftMode5"
                                                                   : nullptr;
    // Other modes have no name here and are not logged.
    if (environment) SecondAnalytics::Current().LogProgression(type, environment, std::to_string(LevelPlayed()));
}

} // namespace magpie
