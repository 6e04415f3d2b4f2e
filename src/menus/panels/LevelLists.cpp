/*
 * Decides which levels of a list are open to touch, and how long the list is, from the stored mode
 * and the unlocked count.
 */
#include "menus/panels/LevelLists.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "heist/flow/SelectedMode.h"

namespace magpie {

int UnlockedOfMainSets() {
    const bool stealth = StoredMode() == SelectedMode::Stealth;
    return StoryLevels::UnlockedOf(stealth ? SelectedMode::Stealth : SelectedMode::CrazyTheft).Get();
}

void ShowLocksAbove(const std::vector<Ref<Object>>& locks, int unlocked) {
    // With five locks and `unlocked` 2, locks 3 and 4 show; with -1 all of them do.
    for (int index = 0; index < std::ssize(locks); ++index) locks[index]->SetActive(index > unlocked);
}

void SetTakesTouches(Image& image, bool takes) {
    image.blocksTouches = takes;
    if (auto* button = image.Owner().Get<Button>()) button->SetEnabled(takes);
}

void LevelsDisable::SetParentOpen(bool open) {
    // Disabling also happens during teardown, when the parent should not be touched.
    if (!Scenes::TearingDown()) SetTakesTouches(Owner().Parent()->Require<Image>(), open);
}

void ManageContentLength::OnEnable() {
    const UiRect& model = StoredMode() == SelectedMode::OutdoorTheft ? duplicateContent->Require<UiRect>() : *temp;
    originalContent->Require<UiRect>().size = model.size;
}

} // namespace magpie
