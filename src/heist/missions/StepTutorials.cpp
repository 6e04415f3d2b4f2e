/*
 * Leads a new player through numbered steps and then starts the level's objectives. Leaving a step
 * hides its panel and raises GoToNextStep, which a later OnUpdate takes down again as it shows the
 * next step. The first use of the joystick also moves on a step. A stored preference of 1 marks
 * the tutorial as done, and the update and step methods then return at once.
 */
#include "heist/missions/StepTutorials.h"

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/touch/TouchControls.h"

namespace magpie {
namespace {

constexpr float kStepDelay = 2;

void StartObjectives(const std::string& alert) {
    GamePlayManager& level = *GamePlayManager::instance;
    if (level.alertMessage) level.alertMessage->text = alert;
    level.InitializeGamePlayItems();
}

} // namespace

void StepTutorial::ShowStep() const {
    Switch({EntryAt(TutorialButtons, NextStep), EntryAt(tutorialPanels, NextStep)}, true);
}
// Hides the panel at the old index, then moves the index on. The step's button stays on.
void StepTutorial::LeaveStep() { Switch(EntryAt(tutorialPanels, NextStep++), false); }
// The flag is touched only once the joystick is in use; the exchange then yields true once and
// false afterwards.
bool StepTutorial::FirstJoystickUse() { return Joystick::joystick && !std::exchange(joystickcheck, true); }

bool ShortTutorial::Done() const { return Prefs::GetInt(tutorialpref) == 1; }

void ShortTutorial::OnStart() {
    GoToNextStep = false;
    NextStep = 0;
    if (Done()) return ShowLastButton(true);
    StartTutorial();
    // The third control stays hidden until ShowStep reaches index 2.
    Switch(EntryAt(TutorialButtons, 2), false);
}

void ShortTutorial::StartTutorial() {
    if (blackPanel) blackPanel->SetEnabled(true);
    ShowStep();
}

void ShortTutorial::OnUpdate() {
    if (Done()) return;
    // The flag is cleared even with no step left: with four buttons, leaving step 3 makes NextStep
    // 4, and nothing more is shown.
    if (std::exchange(GoToNextStep, false) && HasStep()) StartTutorial();
    if (FirstJoystickUse()) NextStepStart(0);
}

void ShortTutorial::NextStepStart(int) {
    // Asking again while the change is pending would skip a step that was never shown.
    if (!Done() && HasStep() && !IsScheduled("DelayedNextStep"))
        Schedule("DelayedNextStep", kStepDelay, [this] { DelayedNextStep(); });
}

void ShortTutorial::DelayedNextStep() {
    if (!HasStep()) return;
    LeaveStep();
    GoToNextStep = true;
}

void ShortTutorial::TutorialEnd() {
    if (Done()) return;
    // Two waits follow each other: startGame runs after two seconds and enablemission after four.
    // The preference written below makes a second call return early.
    Schedule("startGame", kStepDelay, [this] { startGame(); });
    Prefs::SetInt(tutorialpref, 1);
    if (blackPanel) blackPanel->SetEnabled(false);
}

void ShortTutorial::startGame() {
    Schedule("enablemission", kStepDelay, [this] { enablemission(); });
}

void ShortTutorial::enablemission() { StartObjectives("Pick Up Cash"); }

bool FPSTutorial::Done() { return Prefs::GetInt(kPreference) == 1; }

void FPSTutorial::OnStart() {
    if (!Done()) ShowStep();
    ShowLastButton(Done());
}

void FPSTutorial::NextStepStart(bool next) {
    if (Done() || !HasStep()) return;
    LeaveStep();
    // With false the index has moved on, but the next step is not shown.
    GoToNextStep = next;
}

void FPSTutorial::OnUpdate() {
    if (Done()) return;
    if (std::exchange(GoToNextStep, false)) ShowStep();
    if (FirstJoystickUse()) NextStepStart(true);
}

void FPSTutorial::TutorialEnd() {
    if (Done()) return;
    Schedule("enablemission", kStepDelay, [this] { enablemission(); });
    Prefs::SetInt(kPreference, 1);
}

void FPSTutorial::enablemission() {
    const std::vector<Objectives>& sets = GamePlayManager::instance->gameObjectives;
    StartObjectives(sets.empty() ? "" : sets.front().objectiveStatment);
}

} // namespace magpie
