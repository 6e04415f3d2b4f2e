/*
 * Runs one top-down level from its start to its outcome. `OnEnable` takes the stored level, shows
 * only that level's parts, places the chosen character and wakes the enemies. `PickItem` then goes
 * through the level's items one by one and ends by opening the finish point, which leads through
 * `CharacterAnimation` to `LevelComplete`. `LevelFailed` is the other way out, and whichever of
 * the two sets `outcome_` first shuts out the other. Levels count from 0 here and in Prefs.
 */
#include "modes/topdown/TopDownGameManager.h"

#include "ads/analytics/AppsflyerLogs.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/state/DevGameConstants.h"
#include "kits/topdown/TopDownCharacter.h"
#include "modes/topdown/TopDownParts.h"
#include "services/SecondAnalytics.h"

namespace magpie {
namespace {

constexpr float kCompleteDelay = 1;

// Analytics counts levels from 1, so level 0 is sent as "1".
void SendProgression(ProgressionType type, int level) {
    SecondAnalytics::Current().LogProgression(type, TopDownGameManager::kEnvironment, std::to_string(level + 1));
}

} // namespace

// The count is tested first because std::clamp must not get an upper bound below its lower one, as
// a count of 0 would give. With 10 entries, 12 becomes 9 and -3 becomes 0. An empty list also
// yields 0, so callers still check the index against their own list.
int NearestValid(int stored, int count) { return count <= 0 ? 0 : std::clamp(stored, 0, count - 1); }

void TopDownGameManager::OnCreate() {
    ins = this;
    // Has to be set before `OnEnable`, which indexes `player` with it.
    currentIndex = Wardrobe::PlayingCharacter(int(player.size()));
}

void TopDownGameManager::OnEnable() {
    level_ = NearestValid(Prefs::GetInt(kLevelKey), kLevelCount);
    SendProgression(ProgressionType::Started, level_);
    if (testLevel) level_ = NearestValid(levelNo - 1, kLevelCount);
    // `LevelComplete` reads this key and not `level_`, so the clamped or test level has to be
    // written back.
    Prefs::SetInt(kLevelKey, level_);
    outcome_ = Outcome::None;

    if (level_ == 0) ShowJoystickImages(false);
    if (objPanel) objPanel->SetActive(true);
    ShowOnly(objTexts, level_);

    if (!player.empty() && level_ < std::ssize(spawnPoints) && spawnPoints[level_]) {
        const Object& spawn = *spawnPoints[level_];
        Object& placed = player[currentIndex].Instantiate(spawn.Position(), spawn.Rotation());
        currentplayer = placed;
        // The last child but one: of 5 children, index 3. With fewer than two the index would be
        // negative.
        if (placed.ChildCount() >= 2) PlayerReference = placed.Child(placed.ChildCount() - 2);
    }

    if (level_ < std::ssize(AiSpawnPoints)) {
        const auto& enemies = AiSpawnPoints[level_].spawnAI;
        // Wakes no more than the list holds: a count of 5 with 3 enemies wakes 3, and a level
        // without a count wakes none. Enemies past the count are left as the scene has them.
        const int count = level_ < std::ssize(aiCountLevelWise) ? aiCountLevelWise[level_] : 0;
        for (int i = 0; i < std::min<int>(count, int(enemies.size())); ++i)
            if (enemies[i]) enemies[i]->SetActive(true);
    }

    itemsCount = 0;
    ShowOnly(Levels, level_);
    // The first level has nothing to pick, so its finish point is open at once. Later levels show
    // one item, and `PickItem` brings out the next.
    if (level_ == 0) {
        if (!finishPoint.empty() && finishPoint[0]) finishPoint[0]->SetActive(true);
    } else if (level_ < std::ssize(arraycount) && !arraycount[level_].itemsToPick.empty()) {
        if (Object* first = arraycount[level_].itemsToPick[0].Get()) first->SetActive(true);
    }
}

void TopDownGameManager::ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(false);
    // Comes after the hiding loop, which would otherwise switch it off again. An index past the
    // end leaves everything hidden.
    if (index < std::ssize(objects) && objects[index]) objects[index]->SetActive(true);
}

// An open finish point goes before the items, since it opens only when picking is over. Null means
// that nothing is active to head for.
Object* TopDownGameManager::CurrentGoal() const {
    if (level_ < std::ssize(finishPoint) && finishPoint[level_] && finishPoint[level_]->ActiveInHierarchy())
        return finishPoint[level_].Get();
    if (level_ >= std::ssize(arraycount)) return nullptr;
    const auto& items = arraycount[level_].itemsToPick;
    return itemsCount < std::ssize(items) && items[itemsCount] && items[itemsCount]->ActiveInHierarchy()
               ? items[itemsCount].Get()
               : nullptr;
}

void TopDownGameManager::ShowJoystickImages(bool shown) {
    for (const Ref<Object>& part : {joystick, joystickknob})
        if (part)
            for (Image* image : part->GetAllInChildren<Image>(Search::IncludeInactive)) image->SetEnabled(shown);
}

void TopDownGameManager::DisablePanel() {
    if (objPanel) objPanel->SetActive(false);
    if (level_ == 0) EnableTut();
}

void TopDownGameManager::EnableTut() {
    if (tutorial) tutorial->SetActive(true);
}

void TopDownGameManager::DisableTut() {
    if (tutorial) tutorial->SetActive(false);
    ShowJoystickImages(true);
}

void TopDownGameManager::PickItem() {
    Object* item = itemToPick.Get();
    if (!item || Ended()) return;
    if (miniExplosion) miniExplosion.Instantiate(item->Position(), item->Rotation());
    // `DetectItem` shrinks the joystick to 0 while it offers an item, so the pick has to bring it
    // back.
    if (UIManager::ins) UIManager::ins->SetJoystickScale(UIManager::kJoystickScale);
    item->SetActive(false);
    itemToPick = {};
    const int count = level_ < std::ssize(levelWiseCount) ? levelWiseCount[level_] : 0;
    // With a count of 3, the picks at `itemsCount` 0 and 1 bring out items 1 and 2, and the pick
    // at 2 opens the finish point.
    if (itemsCount < count - 1 && level_ < std::ssize(arraycount)) {
        ++itemsCount;
        const auto& items = arraycount[level_].itemsToPick;
        if (itemsCount < std::ssize(items) && items[itemsCount]) items[itemsCount]->SetActive(true);
    } else if (level_ < std::ssize(finishPoint) && finishPoint[level_]) {
        finishPoint[level_]->SetActive(true);
    }
}

void TopDownGameManager::PauseClick() {
    Time::SetScale(0);
    if (PausePanel) PausePanel->SetActive(true);
}

void TopDownGameManager::ResumeClick() {
    Time::SetScale(1);
    if (PausePanel) PausePanel->SetActive(false);
}

// The pause panel stops time, and the next scene must not inherit that.
void TopDownGameManager::RestartClick() {
    Time::SetScale(1);
    Scenes::Load(kScene);
}

void TopDownGameManager::HomeClick() {
    Time::SetScale(1);
    Scenes::Load(DevGameConstants::MAIN_MENU_SCENE);
}

void TopDownGameManager::CharacterAnimation() {
    if (Ended()) return;
    if (AiParent) AiParent->SetActive(false);
    if (UIManager::ins) UIManager::ins->HideControls();
    if (AnimateCharacter::ins && AnimateCharacter::ins->OriginalRigPlayer)
        if (auto* animator = AnimateCharacter::ins->OriginalRigPlayer->Get<Animator>())
            animator->SetBool("isDancing", true);
    // `outcome_` stays None during this delay, so a death in that time still fails the level.
    Schedule("LevelComplete", kCompleteDelay, [this] { LevelComplete(); });
}

void TopDownGameManager::LevelComplete() {
    if (Ended()) return;
    outcome_ = Outcome::Completed;
    SendProgression(ProgressionType::Completed, level_);
    AppsflyerLogs::LevelCompleteTopDown(level_ + 1);

    const int level = Prefs::GetInt(kLevelKey), unlocked = Prefs::GetInt(kUnlockKey);
    // Only finishing the newest open level opens another: level 3 with 3 unlocked gives 4, while
    // replaying level 2 changes nothing. The limit keeps the stored value at 9 or below.
    if (level == unlocked && unlocked <= kLevelCount - 2) Prefs::SetInt(kUnlockKey, unlocked + 1);
    if (level >= kLevelCount - 1) {
        if (ModeCompletePanel) ModeCompletePanel->SetActive(true);
    } else {
        // `RestartClick` reloads the scene, which reads this key, so after a win it starts the
        // next level.
        Prefs::SetInt(kLevelKey, level + 1);
        if (CompletePanel) CompletePanel->SetActive(true);
    }
    Prefs::Save();
}

// One death is one failure, however many lasers or blows go on landing on the body.
void TopDownGameManager::LevelFailed() {
    if (Ended()) return;
    outcome_ = Outcome::Failed;
    SendProgression(ProgressionType::Failed, level_);
    CancelScheduled("LevelComplete");
    if (UIManager::ins) UIManager::ins->HideControls();
    if (FailPanel) FailPanel->SetActive(true);
}

} // namespace magpie
