#pragma once

// The menu scene of the checkpoint game: its screens, its level list and its store of players.

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/singletons/Singleton.h"

#include <array>
#include <vector>

namespace magpie {
class Button;
class ScrollView;
class Text;
} // namespace magpie

namespace magpie::ZNGS {

class WatchVideoAdHandler;

/// The number of levels of the checkpoint game.
inline constexpr int kTemplateLevels = 15;

/// The screens of the menu, of which one shows at a time, and the two audio switches.
class MenuManager final : public SingletonScene<MenuManager> {
public:
    static constexpr const char* kLevelSelectionKey = "isLevelSelection";
    static constexpr const char* kGameScene = "GamePlay";

    Ref<Object> MenuPanel, LevelSelectionPanel, QuitPanel, LoadingPanel, StorePanel, SettingPanel;
    Ref<Image> Musicbtn, Soundbtn;
    std::array<Sprite, 4> MusicSoundOnOff; ///< Music on, music off, sound on, sound off.
    Ref<Object> StoreElements;             ///< The preview of the players.
    std::shared_ptr<SceneLoad> asyncLoader;

    void PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit, bool isLoading, bool isStore);
    void SetMusicAudioButton(bool isMusic);
    void SetSoundAudioButton(bool isSound);
    void CheckAudioBackup();
    void OnClickMusic();
    void OnClickSound();
    void ShowMenu();
    void ShowLevelSelection();
    void OnclickPlay();
    void OnClickSetting();
    void OnclickStore();
    void ShowStore(bool isTrue);
    void ShowQuit();
    void OnClickYES();
    void OnClickNO();
    void OnClickShare();
    void OnClickMoreGames();
    /// Kept without a caller: an operation of the template screens that nothing in this game calls.
    void StartLoading();
    void LoadGamePlay();
    void loadlevelMain();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// The numbered level buttons, each of whose first child is its lock.
class LevelSelection final : public Component {
public:
    static constexpr const char* kCurrentKey = "CurrentLevel";
    static constexpr const char* kUnlockedKey = "UnlockLevel";

    std::vector<Ref<Button>> LevelsButtons;
    Ref<Object> Selector;
    Ref<ScrollView> scrollbar;
    Ref<WatchVideoAdHandler> videoADhandler;

    /// Shows the levels that are open, and selects the highest of them.
    void UnlockLevel();
    /// Counts from 1. A locked level offers a video that opens the next one.
    void OnClickLevel(int Level_No);
    void OnClickNext();
    void OnClickBack();
    /// After a win: opens the level after the current one, when the current one was the highest and is not the last.
    static void UnlockNextLevel();

    void OnCreate() override;
    void OnStart() override { UnlockLevel(); }

private:
    void PutSelectorOn(int index);
};

/// A player that the store sells.
struct _StoreElementProperties {
    std::string _Name;
    float _Price = 0;
    Ref<Object> _Element; ///< Its preview.
};

/// The store of players, on the menu's object.
class StoreManager final : public SingletonScene<StoreManager> {
public:
    static constexpr const char* kCashKey = "TotalCash";
    static constexpr const char* kLockKey = "PlayerLock";
    static constexpr const char* kUnlockedCountKey = "UnlockedElements";
    static constexpr const char* kSelectedKey = "SelectedPlayer";

    float _TotalCash = 0;
    int Index = 0;
    int OldIndex = 0;
    bool isBuy = false; ///< The player on show is locked, and the button buys it.
    Ref<Text> TotalCash, _NameText, _PriceText;
    Ref<Button> btnBuy;
    Ref<Image> LockImage;
    Sprite BuyImage, NextImage;
    Ref<Object> _DialoguePanel; ///< With a text below it.
    Ref<WatchVideoAdHandler> videoADhandler;
    std::vector<_StoreElementProperties> StoreElements;

    void ShowStoreElement();
    void CheckBuyStatus();
    void Next();
    void Previous();
    void Buy();
    void UnlockElement();
    void ShowDialogue(const std::string& message);
    void AddCashWatchVideo();
    void RewardForWatchVideo();
    void WatchADGetFreeCoins();
    void BackToMenu();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowCash();
    void Browse(int step);
};

} // namespace magpie::ZNGS
