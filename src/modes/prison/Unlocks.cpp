/*
 * Decides which of five powers may be pressed, and runs the one-time lessons on joystick, camera
 * swipe and powers, with progress kept in Prefs. PowerupsUnlockManager locks the powers on enable,
 * then opens those earned by the reached level or by a stored key; a rewarded video writes such a
 * key and opens the power at once. Trigger places in the level start the power hints, which are
 * marked as seen when closed.
 */
#include "modes/prison/Unlocks.h"

#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/physics/Collider.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {

namespace prison {

// The row order (kick, axe, jump, fire, clap) is shared with ButtonOf, LockIconOf, LevelOf and
// opened_, so it can only change in all of them together. The level in the offer is fixed text;
// the one actually compared comes from LevelOf. An index outside the table makes at() throw.
const PowerLock& LockOf(int powerIndex) {
    static constexpr std::array<PowerLock, kLockedPowers> locks{{
        {"UnlockKickAttack", "Watch Video Ad or Unlock Level 2 to Unlock PowerUp."},
        {"UnlockAxeAttack", "Watch Video Ad or Unlock Level 6 to Unlock PowerUp."},
        {"UnlockJumpAttack", "Watch Video Ad or Unlock Level 4 to Unlock PowerUp."},
        {"UnlockFireAttack", "Watch Video Ad or Unlock Level 3 to Unlock PowerUp."},
        {"UnlockClappAttack", "Watch Video Ad or Unlock Level 5 to Unlock PowerUp."},
    }};
    return locks.at(std::size_t(powerIndex));
}

// Hints are numbered differently from the power locks: fire is row 2 here but row 3 in LockOf, so
// an index for one table does not fit the other.
const PowerHintInfo& HintOf(int hintIndex) {
    static constexpr std::array<PowerHintInfo, kHints> hints{{
        {0, 0, "UnlockPunchTut"},
        {1, 1, "UnlockKickTut"},
        {2, 3, "UnlockFireTut"},
        {3, 5, "UnlockJumpTut"},
        {4, 4, "UnlockClapTut"},
        {5, 2, "UnlockAxeTut"},
    }};
    return hints.at(std::size_t(hintIndex));
}

} // namespace prison

namespace {

void CreateMissing(const char* key) {
    if (!Prefs::Has(key)) Prefs::SetInt(key, 0);
}

void DrawFirst(const Ref<Object>& object, bool first) {
    if (object) object->SetSiblingIndex(first ? std::numeric_limits<int>::max() : 0);
}

} // namespace

// The power locks

Ref<Button>& PowerupsUnlockManager::ButtonOf(int index) {
    const std::array buttons{&KickPowerUp, &AxePowerUp, &JumpAttackPowerup, &FireAttackPowerup, &ClapAttackPowerup};
    return *buttons.at(std::size_t(index));
}

Ref<Object>& PowerupsUnlockManager::LockIconOf(int index) {
    const std::array locks{&KickAttackLock, &AxeAttackLock, &JumpAttackLock, &FireAttackLock, &ClapAttackLock};
    return *locks.at(std::size_t(index));
}

int PowerupsUnlockManager::LevelOf(int index) const {
    return std::array{levelNoKickAttack, levelNoAxeAttack, levelNoJumpAttack, levelNoFireAttack, levelNoClapAttack}.at(
        std::size_t(index));
}

void PowerupsUnlockManager::Open(int index) {
    // The lock state is kept apart from interactable, which also changes while a power is in use
    // or cooling down; IsOpen can then still tell a locked power from a resting one.
    opened_.at(std::size_t(index)) = true;
    if (Ref<Button>& button = ButtonOf(index)) button->interactable = true;
    Switch(LockIconOf(index), false);
}

void PowerupsUnlockManager::OnEnable() {
    opened_ = {};
    for (int power = 0; power < prison::kLockedPowers; ++power) {
        if (Ref<Button>& button = ButtonOf(power)) button->interactable = false;
        Switch(LockIconOf(power), true);
    }
    for (const char* key : {prison::kJoystickTutorialKey, prison::kSwipeTutorialKey}) CreateMissing(key);
    for (int power = 0; power < prison::kLockedPowers; ++power) CreateMissing(prison::LockOf(power).key);
    const int reached = Prefs::GetInt(unlockLevelString);
    // Either condition is enough: for a power set to level 3, a stored 3 opens it, while a stored
    // 2 opens it only if its key is 1.
    for (int power = 0; power < prison::kLockedPowers; ++power)
        if (reached >= LevelOf(power) || Prefs::GetInt(prison::LockOf(power).key) == 1) Open(power);
}

bool PowerupsUnlockManager::IsOpen(const Button& button) {
    for (int power = 0; power < prison::kLockedPowers; ++power)
        if (ButtonOf(power).Get() == &button) return opened_[std::size_t(power)];
    // A button outside the five has no lock, so it counts as open.
    return true;
}

void PowerupsUnlockManager::UnlockPowerUp(int index) {
    // The index is stored even when out of range; the text then stays as it was, and
    // UnlockedPowerup unlocks nothing.
    powerUpIndex = index;
    Switch(UnlockPowerUpPanel, false);
    if (unlockPowerUpText && index >= 0 && index < prison::kLockedPowers)
        unlockPowerUpText->text = prison::LockOf(index).offer;
    Switch(UnlockPowerUpPanel, true);
}

void PowerupsUnlockManager::UnlockPowerUpByVideo() {
    Tavrion* ads = Tavrion::Instance();
    if (!ads) return;
    // The stored level is 0-based but the placement counts from 1: level 2 with power 3 gives
    // Level_3_Powerup_3.
    const std::string placement =
        "Level_" + std::to_string(Prefs::GetInt(prison::kLevelKey) + 1) + "_Powerup_" + std::to_string(powerUpIndex);
    // The callback may run after this object is gone, hence the test of self. It opens whichever
    // power powerUpIndex names at that time, not one saved with the request.
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, placement, [self = Ref{this}] {
        if (self) self->UnlockedPowerup();
    });
}

void PowerupsUnlockManager::UnlockedPowerup() {
    Switch(UnlockPowerUpPanel, false);
    if (powerUpIndex < 0 || powerUpIndex >= prison::kLockedPowers) return;
    Prefs::SetInt(prison::LockOf(powerUpIndex).key, 1);
    Open(powerUpIndex);
}

void PowerupsUnlockManager::EnableJoystickTut() {
    Switch(JoystickTutorial, true);
    DrawFirst(joystick, true);
    Switch(TrackPad, false);
}

void PowerupsUnlockManager::DisableJoystickTut() {
    // Without this test, a call outside the lesson would reorder the controls and store the lesson
    // as done.
    if (!JoystickTutorial || !JoystickTutorial->ActiveSelf()) return;
    DrawFirst(joystick, false);
    Switch(TrackPad, true);
    DrawFirst(TrackPad, false);
    Switch(JoystickTutorial, false);
    Prefs::SetInt(prison::kJoystickTutorialKey, 1);
}

void PowerupsUnlockManager::EnableSwipekTut() {
    DrawFirst(TrackPad, true);
    Switch(ButtonControls, false);
    if (PrisonGameManager::ins) PrisonGameManager::ins->isSwipeTutorial = true;
    Switch(SwipeTutorial, true);
}

void PowerupsUnlockManager::DisableSwipeTut() {
    if (!SwipeTutorial || !SwipeTutorial->ActiveSelf()) return;
    Switch(ButtonControls, true);
    if (PrisonGameManager::ins) PrisonGameManager::ins->isSwipeTutorial = false;
    DrawFirst(TrackPad, false);
    Switch(SwipeTutorial, false);
    Prefs::SetInt(prison::kSwipeTutorialKey, 1);
}

void EnableSwipteTutorial::OnDisable() {
    // Tearing down a scene disables its objects too, and no lesson may start then; only a
    // switch-off during play leads on to the swipe lesson.
    if (Scenes::TearingDown()) return;
    if (Prefs::GetInt(prison::kSwipeTutorialKey) == 0 && PowerupsUnlockManager::instance)
        PowerupsUnlockManager::instance->EnableSwipekTut();
}

// The hints

void TutorialManagerPrison::OnEnable() {
    for (int hint = 0; hint < prison::kHints; ++hint) CreateMissing(prison::HintOf(hint).key);
}

void TutorialManagerPrison::Show(prison::Hint hint) {
    const prison::PowerHintInfo& info = prison::HintOf(int(hint));
    // A hint shows only in its own level and while its key is 0. DisableTutorial writes the key,
    // not this method, so a hint that was never closed can show again.
    if (Prefs::GetInt(prison::kLevelKey) != info.level || Prefs::GetInt(info.key) != 0) return;
    Switch(TutorialPanel, true);
    Switch(EntryAt(PowerUpButtonsTutorial, info.highlighted), true);
    Switch(PowerUpButtons, false);
}

void TutorialManagerPrison::DisableTutorial(int index) {
    // An index outside the table still closes the panel and gives the buttons back, but marks no
    // hint as seen.
    if (index >= 0 && index < prison::kHints) Prefs::SetInt(prison::HintOf(index).key, 1);
    Switch(TutorialPanel, false);
    Switch(PowerUpButtonsTutorial, false);
    Switch(PowerUpButtons, true);
}

bool TutorialManagerPrison::Showing() const { return TutorialPanel && TutorialPanel->ActiveSelf(); }

void PowerHintTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != DevGameConstants::PLAYER_TAG || !TutorialManagerPrison::ins) return;
    if (Prefs::GetInt(prison::HintOf(int(hint_)).key) != 0) return;
    switch (hint_) {
    case prison::Hint::Punch: return TutorialManagerPrison::ins->PunchTutorial();
    case prison::Hint::Kick: return TutorialManagerPrison::ins->KickTutorial();
    case prison::Hint::Fireball: return TutorialManagerPrison::ins->FireTutorial();
    case prison::Hint::Jump: return TutorialManagerPrison::ins->JumpTutorial();
    case prison::Hint::Clap: return TutorialManagerPrison::ins->ClapTutorial();
    case prison::Hint::Axe: return TutorialManagerPrison::ins->AxeTutorial();
    }
}

} // namespace magpie
