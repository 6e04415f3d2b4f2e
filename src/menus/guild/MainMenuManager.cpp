#include "menus/guild/MainMenuManager.h"

#include "ads/hooks/AdsAnalyticsManager.h"
#include "economy/Feedback.h"
#include "economy/contracts/ContractManager.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "menus/panels/LevelLists.h"
#include "menus/panels/LevelStart.h"

namespace magpie::DevArchitecture {
namespace {

constexpr const char* kNewMissionKey = "newMission1";
constexpr float kContractLoadSeconds = 8;
constexpr float kStoryLoadSeconds = 6;

void CallAdHook(void (AdsAnalyticsManager::*hook)()) {
    if (AdsAnalyticsManager::instance) (*AdsAnalyticsManager::instance.*hook)();
}

} // namespace

void MainMenuManager::OnCreate() {
    Time::SetScale(1);
    if (instance)
        Owner().Destroy();
    else
        instance = this;
    Owner().name = "[MANAGER]- MAIN_MENU_MANAGER";
}

void MainMenuManager::OnUpdate() {
    // The main screen may be another menu's, which has screens of its own that take the key.
    if (readsBackKey && Input::Pressed(Key::Escape) && menuState == MenuState::MainMenu &&
        mainMenuPanel->ActiveInHierarchy())
        BackGame();
}

void MainMenuManager::InitMenuItems() {
    instance = this;
    // The missions are the stealth levels; a level leaves the one to play next in its objective sets.
    if (sets && StoredMode() == SelectedMode::Stealth)
        DevGameConstants::levelNumber =
            sets->LevelOfSet(SelectedMode::Stealth, Prefs::GetInt(StoryLevels::kCurrentKey));
    // Each flag is taken once: left set, every later return to the menu would land on that screen again.
    if (std::exchange(DevGameConstants::TO_NEXT_LEVEL, false)) {
        DevGameConstants::TO_SELL_IN_BLACKMARKET = false;
        OpenThiefGuildPanel();
        OpenContractsPanel();
    } else if (std::exchange(DevGameConstants::TO_SELL_IN_BLACKMARKET, false)) {
        OpenThiefGuildPanel();
        OpenBlackMarketPanel();
    } else {
        OpenMainMenuPanel();
    }
    CallAdHook(&AdsAnalyticsManager::RequestSelectionSceneAds);
    CallAdHook(&AdsAnalyticsManager::ShowBanner);
    ShowOpenMissions();
}

void MainMenuManager::BackGame() {
    switch (menuState) {
    case MenuState::MainMenu: return OfferExit();
    case MenuState::Contracts:
    case MenuState::Story: return OpenMainMenuPanel();
    case MenuState::Perks:
        OpenThiefGuildPanel();
        PlayTutorial(eTutorialObjects::contractButton);
        return CallAdHook(&AdsAnalyticsManager::ShowMidSceneAd);
    case MenuState::Training: return OpenPerksPanel();
    case MenuState::BlackMarket: return OpenThiefGuildPanel();
    default: return;
    }
}

void MainMenuManager::LoadScene() {
    const bool contract = menuState == MenuState::Contracts;
    // The contract scenes play the open world while that mode is stored, and the guild plays neither.
    StoreMode(SelectedMode::Stealth);
    std::string scene =
        contract ? PrepareContract(ContractManager::instance->contract->locationID) : DevGameConstants::GAME_PLAY_SCENE;
    // Without the scene the loading panel would stand for good; the player stays on this screen instead.
    if (!ScenePresent(scene)) return;
    // The guild's first mission is the stealth mode's first level, which the story is told before.
    if (!contract) scene = ThroughStoryIntro(SelectedMode::Stealth, DevGameConstants::levelNumber, scene);
    PlayButtonSFX();
    OpenLoadingPanel();
    if (contract) {
        asyncOperation = Scenes::LoadAsync(scene);
    } else {
        if (DevGameConstants::levelNumber == 1) Prefs::SetInt(kNewMissionKey, 1);
        // From here on the level is counted in the sets that the heist scene counts.
        PrepareStoryLevel(SelectedMode::Stealth, DevGameConstants::levelNumber, sets ? *sets : OneSetPerLevel());
        asyncOperation = Scenes::LoadAsync(scene);
        if (Prefs::GetInt(kStoryPlayedKey) == 0) Prefs::SetInt(kStoryPlayedKey, 1);
    }
    asyncOperation->allowActivation = false;
    Schedule("ActiveNextScene", contract ? kContractLoadSeconds : kStoryLoadSeconds, [this] { ActiveNextScene(); });
}

void MainMenuManager::ActiveNextScene() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

void MainMenuManager::OpenMainMenuPanel() {
    EnableMenuPanel(mainMenuPanel);
    if (menuState != MenuState::MainMenu) PlayButtonSFX();
    menuState = MenuState::MainMenu;
}

void MainMenuManager::OpenThiefGuildPanel() {
    EnableMenuPanel(thiefGuildPanel);
    OpenStoryPanel();
    PlayTutorial(eTutorialObjects::thiefGuildStartButton);
    PlayTutorial(eTutorialObjects::thiefGuildPerkButton);
}

void MainMenuManager::OpenStoryPanel() {
    Log::Info("GA:: Open Story Panel ");
    ShowList(MenuState::Story);
    ShowOpenMissions();
    SetSelectorPosition();
    PlayButtonSFX();
}

void MainMenuManager::OpenContractsPanel() {
    ShowList(MenuState::Contracts);
    Log::Info("GA:: Open Contracts Panel ");
    PlayTutorial(eTutorialObjects::blackMarketButton);
    PlayButtonSFX();
}

void MainMenuManager::HideTutorialDialogue() {
    // An explanation belongs to the screen that it explains, and must not linger over the next one.
    CancelScheduled("ActiveTutorialDialogue");
    if (tutorialDialoguePanel) tutorialDialoguePanel->SetActive(false);
}

void MainMenuManager::ShowList(MenuState list) {
    if (menuState != list) HideTutorialDialogue();
    const bool story = list == MenuState::Story;
    storyPanel->SetActive(story);
    contractsPanel->SetActive(!story);
    contractButtonImage->sprite = story ? contractButtonUnPressed : contractButtonPressed;
    storyButtonImage->sprite = story ? storyButtonPressed : storyButtonUnPressed;
    menuState = list;
}

void MainMenuManager::OpenPerksPanel() {
    EnableMenuPanel(perkPanel);
    menuState = MenuState::Perks;
    PlayTutorial(eTutorialObjects::lockPickPerkButton);
    PlayButtonSFX();
}

void MainMenuManager::OpenTrainingPanel() {
    Log::Info("GA:: Open Training Panel ");
    EnableMenuPanel(trainingPanel);
    menuState = MenuState::Training;
    PlayButtonSFX();
}

void MainMenuManager::OpenBlackMarketPanel() {
    Log::Info("GA:: Open Black Market Panel ");
    EnableMenuPanel(blackMarketPanel);
    menuState = MenuState::BlackMarket;
    PlayButtonSFX();
}

void MainMenuManager::TrainingNextButton() {
    menuState = MenuState::Story;
    OpenThiefGuildPanel();
}

void MainMenuManager::EnableMenuPanel(const Ref<Object>& panel) {
    if (panel->ActiveInHierarchy()) return;
    HideTutorialDialogue();
    Switch({mainMenuPanel, thiefGuildPanel, perkPanel, trainingPanel, blackMarketPanel, objectivePanel, loadingPanel,
            gameExitPanel},
           false);
    panel->SetActive(true);
}

void MainMenuManager::SetLevelNumber(int index) {
    if (index > OpenMission()) return;
    DevGameConstants::levelNumber = index;
    SetSelectorPosition();
}

void MainMenuManager::SetSelectorPosition() {
    // Finishing the last level, or playing another mode, can leave a number that this list lacks or keeps shut.
    int& level = DevGameConstants::levelNumber;
    level = std::clamp(level, 0, std::min(int(missions.size()) - 1, OpenMission()));
    selector->SetParent(missions[level].Get(), false);
}

int MainMenuManager::OpenMission() const {
    return (sets ? *sets : OneSetPerLevel()).UnlockedLevel(SelectedMode::Stealth);
}

void MainMenuManager::ShowOpenMissions() {
    const int open = OpenMission();
    ShowLocksAbove(missionLocks, open);
    if (mission2ButtonImage && open >= 1 && Prefs::GetInt(kStoryPlayedKey) == 1)
        SetTakesTouches(*mission2ButtonImage, true);
    // The badge announces the second mission, which a locked card does not offer yet.
    if (nowAvailableText) nowAvailableText->SetActive(open >= 1 && Prefs::GetInt(kNewMissionKey) != 1);
}

void MainMenuManager::OfferExit() {
    if (gameExitPanel->ActiveSelf()) return gameExitPanel->SetActive(false);
    if (!RewardVideoLoaded()) return ShowExitDialog();
    exitOfferPanel->SetActive(true);
    DevGameConstants::REWARD_TYPE = eRewardType::OnExitOffer;
}

void MainMenuManager::ShowExitDialog() {
    ShowOrHideQuitDailog(true);
    CallAdHook(&AdsAnalyticsManager::ShowExitScreenAd);
}

void MainMenuManager::ShowOrHideQuitDailog(bool show) { gameExitPanel->SetActive(show); }

void MainMenuManager::CloseOfferPanel() {
    HideExitOfferPanel();
    ShowExitDialog();
}

void MainMenuManager::HideExitOfferPanel() { exitOfferPanel->SetActive(false); }

void MainMenuManager::QuitApplication() { Application::Quit(); }

void MainMenuManager::OpenMoreAppsLink() {
    PlayButtonSFX();
    if (AdsAnalyticsManager::instance) Device::Current().OpenLink(AdsAnalyticsManager::instance->GetMoreAppsLink());
}

void MainMenuManager::PrivacyPolicy() { Device::Current().OpenLink(ProductLinks::Get().privacyPolicy); }

void MainMenuManager::PlayButtonSFX() { PlayScreenSound(SoundsEnum::Button); }

} // namespace magpie::DevArchitecture
