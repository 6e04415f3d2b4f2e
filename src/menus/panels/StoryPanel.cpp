/*
 * Lists the stored mode's missions and starts the chosen one. Enabling selects the highest
 * unlocked level that has a button, and a click records the level for the game. loadMission then
 * shows the loading panel, may show an ad, and after a delay hands over to guidpanel and the
 * onMissionReady listeners.
 */
#include "menus/panels/StoryPanel.h"

#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"
#include "menus/panels/GuildPanel.h"
#include "menus/panels/LevelLists.h"
#include "menus/panels/LevelStart.h"

namespace magpie {
namespace {

constexpr float kLoadingSeconds = 1.5f;

} // namespace

int StoryPanel::Unlocked() const { return (sets ? *sets : OneSetPerLevel()).UnlockedLevel(StoredMode()); }

void StoryPanel::Activate() {
    PanelBehaviour::Activate();
    UpdateLevels();
}

void StoryPanel::UpdateLevels() {
    for (int index = 0; index < std::ssize(missions); ++index) {
        const Object& mission = missions[index]->Owner();
        // The selector sits at child 0 of the chosen mission, which pushes that mission's lock to
        // child 1.
        const int lockAt = selector->Parent() == &mission ? 1 : 0;
        mission.Child(lockAt).SetActive(index > Unlocked());
    }
}

void StoryPanel::OnEnable() {
    const int count = (sets ? *sets : OneSetPerLevel()).LevelCount(StoredMode());
    // With 10 levels but 8 buttons, last is 7. If level 9 is unlocked, index 7 is selected, passed
    // on as 8 because OnClickMission counts from 1.
    const int last = std::min(count, int(missions.size())) - 1;
    OnClickMission(std::min(Unlocked(), last) + 1);
    ShowLocksAbove(locks, Unlocked());
}

void StoryPanel::OnClickMission(int index) {
    level = index - 1;
    // level is already set here, so loadMission refuses a locked choice too, while the selector
    // and the stored number stay on the previous one.
    if (level > Unlocked()) return;
    selector->SetParent(&missions.at(level)->Owner(), false);
    selector->SetSiblingIndex(0);
    DevGameConstants::levelNumber = level;
    if (StoredMode() != SelectedMode::Stealth && StoredMode() != SelectedMode::OutdoorTheft) Log::Error("{}", level);
}

void StoryPanel::loadMission() {
    if (level > Unlocked()) return;
    loadingPanel->SetActive(true);
    if (Tavrion::Instance() && InterAdsManager::Instance())
        InterAdsManager::Instance()->ShowInterestitial(Tavrion::Placeholders::Default, "Default");
    Schedule("delay", kLoadingSeconds, [this] { delay(); });
}

void StoryPanel::delay() {
    guidpanel->OnClickNext();
    onMissionReady.Invoke();
}

} // namespace magpie
