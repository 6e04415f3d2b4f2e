#pragma once

#include "ads/formats/RewardedVideoManger.h"
#include "economy/EconomyHooks.h"
#include "engine/core/Scenes.h"
#include "heist/intro/StoryTold.h"
#include "menus/guild/MainMenuHandler.h"

namespace magpie {
class LevelSets;
}

namespace magpie::DevArchitecture {

/// The thief-guild menu: it switches its screens by a state, leads the tutorial through them, and starts a heist.
class MainMenuManager final : public MainMenuHandler, public IPerkTutorial, public RewardMenu {
public:
    static constexpr const char* kStoryPlayedKey = magpie::kStoryPlayedKey;

    inline static Ref<MainMenuManager> instance;

    std::shared_ptr<SceneLoad> asyncOperation;
    /// Off where the main screen has a quit button that answers to the back key, so that a dialog over that screen
    /// takes the key before the menu does.
    bool readsBackKey = true;
    /// Where the stealth levels begin among their sets; each mission one set when left out.
    const LevelSets* sets = nullptr;

    /// Opens the screen that the last level asked for, and clears the level's flags.
    void InitMenuItems();
    void BackGame();
    /// Starts the current contract from the contract list, and the selected story mission from anywhere else.
    void LoadScene();
    void ActiveNextScene();

    void OpenMainMenuPanel();
    void OpenThiefGuildPanel();
    void OpenStoryPanel();
    void OpenContractsPanel();
    void OpenPerksPanel();
    void OpenTrainingPanel();
    void OpenBlackMarketPanel();
    void TrainingNextButton();
    void OpenLoadingPanel() { EnableMenuPanel(loadingPanel); }
    void EnableMenuPanel(const Ref<Object>& panel);

    void SetLevelNumber(int index);
    void SetSelectorPosition();

    /// Does nothing when the step has been done, or the one that it waits for has not.
    void PlayTutorial(eTutorialObjects step);
    void ActiveTutorialDialogue();

    void ShowOrHideQuitDailog(bool show);
    void CloseOfferPanel();
    void QuitApplication();
    void OpenMoreAppsLink();
    void PrivacyPolicy();
    void PlayButtonSFX();

    void PlayUnlockPerkStep() override { PlayTutorial(eTutorialObjects::unLockPerkButton); }
    void PlayTrainSkillsStep() override { PlayTutorial(eTutorialObjects::trainSkillsButton); }
    void HideExitOfferPanel() override;

    void OnCreate() override;
    void OnStart() override { InitMenuItems(); }
    void OnUpdate() override;

private:
    /// The highest stealth level that is open, from 0.
    int OpenMission() const;
    /// Locks the missions whose levels are not yet open; the second also waits for the story to be played.
    void ShowOpenMissions();
    void ShowList(MenuState list);
    void HideTutorialDialogue();
    void OfferExit();
    void ShowExitDialog();
};

} // namespace magpie::DevArchitecture
