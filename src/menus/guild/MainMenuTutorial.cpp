// The steps by which the guild menu leads a new player through its screens.

#include "engine/Core.h"
#include "engine/Ui.h"
#include "menus/guild/MainMenuManager.h"
#include "menus/guild/TutorialManager.h"

namespace magpie::DevArchitecture {
namespace {

constexpr float kExplanationDelay = 2;

// One row of the table. The name doubles as the key under which the save store records the step.
struct Step {
    const char* name;
    // A member pointer, so the constant table can name a button that is looked up in the menu only
    // when the step plays.
    Ref<Button> MainMenuHandler::*target;
    const char* message;
    const char* logLine;
    // Must be recorded as 1 before this step may play; null means the step waits for none.
    const char* prerequisite = nullptr;
    const char* explanation = nullptr;
};

using Menu = MainMenuHandler;

/// In the order of `eTutorialObjects`.
constexpr std::array<Step, 8> kSteps{{
    {"thiefGuildStartButton", &Menu::thiefGuildStartButton, "Tap to start",
     "+++ TUTORIAL: { Thief Guid Start Button Click }"},
    {"thiefGuildPerkButton", &Menu::thiefGuildPerkButton, "Tap to open perks", "+++ TUTORIAL: { Click Perks Button }",
     "thiefGuildStartButton"},
    {"lockPickPerkButton", &Menu::lockPickPerkButton, "Tap to select perk", "+++ TUTORIAL: {  Click Lock Pick Perk }",
     nullptr, "unlock perks to boost your skills."},
    {"unLockPerkButton", &Menu::unLockPerkButton, "Tap to unlock perk", "+++ TUTORIAL: {  Click Unlock Perk }"},
    {"trainSkillsButton", &Menu::trainPerkButton, "Tap to train skills", "+++ TUTORIAL: {  Click Train Skill }",
     nullptr, "Train your skills."},
    {"perkBackButton", &Menu::perkBackButton, "Tap to back", "+++ TUTORIAL: {  Click Perks Back Btn }"},
    {"contractButton", &Menu::contractButton, "Tap to see contracts", "+++ TUTORIAL: {  Click Contract Btn }"},
    {"blackMarketButton", &Menu::blackMarketButton, "", "+++ TUTORIAL: {  Click Black Market }", "contractButton",
     "Sell your stolen items to black market. Black market rate daily changes so keep visiting to get higher rates of "
     "your items."},
}};

} // namespace

void MainMenuManager::PlayTutorial(eTutorialObjects step) {
    if (std::size_t(step) >= kSteps.size() || !TutorialManager::instance) return;
    const Step& plan = kSteps[std::size_t(step)];
    // Any record ends a step, while a prerequisite counts only with the value 1. So when
    // OpenThiefGuildPanel asks for the start and perk steps in a row, a new player gets the first
    // alone, and the perk step on a later visit.
    if (TutorialManager::Recorded(plan.name) || (plan.prerequisite && !TutorialManager::Done(plan.prerequisite)))
        return;

    Log::Info("{}", plan.logLine);
    // An earlier step's explanation may still be waiting and would open over this one.
    CancelScheduled("ActiveTutorialDialogue");
    UiRect& target = (this->*plan.target)->Owner().Require<UiRect>();
    if (step == eTutorialObjects::thiefGuildPerkButton) {
        Log::Info("GA:: Perk Tutorial Showing ");
        // The extra number picks the overload that pulses in height, here from 1.7 to 2, at a
        // fixed width.
        TutorialManager::instance->PlayTutorial(plan.name, target, 1.7f, 2, plan.message);
    } else {
        // This overload ignores its 1.1 and swells evenly from 1 to 1.2.
        TutorialManager::instance->PlayTutorial(plan.name, target, 1.1f, plan.message);
    }

    if (!plan.explanation) return;
    tutorialDialogueText->text = plan.explanation;
    // The other explanations wait two seconds, and a change of screen cancels them by the
    // scheduled name.
    if (step == eTutorialObjects::lockPickPerkButton)
        ActiveTutorialDialogue();
    else
        Schedule("ActiveTutorialDialogue", kExplanationDelay, [this] { ActiveTutorialDialogue(); });
}

void MainMenuManager::ActiveTutorialDialogue() { tutorialDialoguePanel->SetActive(true); }

} // namespace magpie::DevArchitecture
