/*
 * Drives the checkpoint game's menu scene: its screens, its level list and its store of players.
 * The three classes share their state through Prefs, which also carries the chosen level and
 * player into the game scene. OnCreate fills in missing keys before OnStart reads them.
 * MenuManager shows one panel at a time through PanelActivity; the level list calls it to start
 * loading, and both the list and the store call it to go back. Videos are an alternative to
 * winning or paying: their callbacks unlock a level or a store element.
 */
#include "menus/template/TemplateMenu.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "framework/sound/AudioController.h"
#include "framework/state/DevGameConstants.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MenuUIHandler.h"
#include "menus/template/WatchVideoAdHandler.h"

namespace magpie::ZNGS {
namespace {

constexpr float kLoadingSeconds = 4;
constexpr float kScrollDelay = 0.1f;
constexpr float kDialogueSeconds = 3;
constexpr int kStartingCash = 100;
constexpr float kCashForVideo = 100;

void Click() {
    if (auto* audio = Object::FindComponent<AudioController>()) audio->Click();
}

void Show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Writes a default for a missing key and leaves a saved value alone, so it can run at each start.
void CreateInt(const char* key, int value) {
    if (!Prefs::Has(key)) Prefs::SetInt(key, value);
}

std::string LockKey(int index) { return fmt::format("{}{}", StoreManager::kLockKey, index); }

} // namespace

// The menu

void MenuManager::OnCreate() {
    SingletonScene::OnCreate();
    CreateInt(kLevelSelectionKey, 0);
    // Both default to on, but just when neither has been saved. One saved key is enough to leave
    // the pair untouched.
    if (!Prefs::Has(AudioController::kMusicKey) && !Prefs::Has(AudioController::kSoundKey)) {
        Prefs::SetInt(AudioController::kMusicKey, 1);
        Prefs::SetInt(AudioController::kSoundKey, 1);
    }
}

void MenuManager::OnStart() {
    Time::SetScale(1);
    // Set by the game scene's next button. It is cleared once used, so the following visit opens
    // on the main panel.
    if (Prefs::GetInt(kLevelSelectionKey) == 1) {
        ShowLevelSelection();
        Prefs::SetInt(kLevelSelectionKey, 0);
    } else {
        PanelActivity(true, false, false, false, false, false);
    }
    CheckAudioBackup();
}

void MenuManager::OnUpdate() {
    if (!Input::Pressed(Key::Escape)) return;
    // The back key steps outwards: from the menu to the quit question, and from that or the
    // settings back to the menu. Elsewhere it can just close the store's message.
    if (MenuPanel->ActiveSelf()) return ShowQuit();
    if (QuitPanel->ActiveSelf() || SettingPanel->ActiveSelf()) return ShowMenu();
    if (auto* store = Owner().Get<StoreManager>(); store && store->_DialoguePanel->ActiveSelf())
        store->_DialoguePanel->SetActive(false);
}

void MenuManager::PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit, bool isLoading,
                                bool isStore) {
    Show(MenuPanel, isMenu);
    Show(SettingPanel, isSetting);
    Show(LevelSelectionPanel, isLevelSelection);
    Show(QuitPanel, isQuit);
    Show(LoadingPanel, isLoading);
    Show(StorePanel, isStore);
}

void MenuManager::SetMusicAudioButton(bool isMusic) {
    Prefs::SetInt(AudioController::kMusicKey, isMusic ? 1 : 0);
    // The sprites are ordered music on, music off, sound on, sound off: indices 0 and 1 here, 2
    // and 3 for sound.
    Musicbtn->sprite = MusicSoundOnOff[isMusic ? 0 : 1];
}

void MenuManager::SetSoundAudioButton(bool isSound) {
    Prefs::SetInt(AudioController::kSoundKey, isSound ? 1 : 0);
    Soundbtn->sprite = MusicSoundOnOff[isSound ? 2 : 3];
}

void MenuManager::CheckAudioBackup() {
    // Passing the stored values through the setters brings the button sprites into line. A value
    // other than 1 counts as off and is written back as 0.
    SetMusicAudioButton(Prefs::GetInt(AudioController::kMusicKey) == 1);
    SetSoundAudioButton(Prefs::GetInt(AudioController::kSoundKey) == 1);
}

void MenuManager::OnClickMusic() {
    // Toggles by asking whether the stored value is 0: a stored 0 turns the music on, and a stored
    // 1 turns it off.
    SetMusicAudioButton(Prefs::GetInt(AudioController::kMusicKey) == 0);
    Click();
}

void MenuManager::OnClickSound() {
    SetSoundAudioButton(Prefs::GetInt(AudioController::kSoundKey) == 0);
    Click();
}

void MenuManager::ShowMenu() {
    Click();
    // StoreElements is shown apart from StorePanel, and PanelActivity does not touch it, so it has
    // to be hidden here as well.
    ShowStore(false);
    PanelActivity(true, false, false, false, false, false);
    // Undoes the halt made by ShowQuit, which can be left through this method.
    Time::SetScale(1);
}

void MenuManager::ShowLevelSelection() {
    Click();
    ShowStore(false);
    PanelActivity(false, false, true, false, false, false);
}

void MenuManager::OnclickPlay() {
    Click();
    ShowLevelSelection();
}

void MenuManager::OnClickSetting() {
    Click();
    PanelActivity(false, true, false, false, false, false);
}

void MenuManager::OnclickStore() {
    Click();
    ShowStore(true);
    PanelActivity(false, false, false, false, false, true);
}

void MenuManager::ShowStore(bool isTrue) {
    Show(StoreElements, isTrue);
    // Opening the store closes a message left over from an earlier visit.
    if (isTrue)
        if (auto* store = Owner().Get<StoreManager>()) store->_DialoguePanel->SetActive(false);
}

void MenuManager::ShowQuit() {
    if (QuitPanel->ActiveSelf()) return;
    Click();
    PanelActivity(false, false, false, true, false, false);
    Time::SetScale(0);
}

void MenuManager::OnClickYES() {
    Click();
    // Leaving the checkpoint run goes back to the game's modes, where it was started, and not out of the game.
    Time::SetScale(1);
    // Set before the load, because MenuUIHandler takes it when it starts. If the scene cannot be
    // loaded, the request is withdrawn so that it does not steer a later start.
    MenuUIHandler::openingPanel = MenuPanels::kModes;
    if (!LoadSceneIfPresent(DevGameConstants::MAIN_MENU_SCENE)) {
        MenuUIHandler::openingPanel = MenuPanels::kMain;
        ShowMenu();
    }
}

void MenuManager::OnClickNO() {
    Click();
    ShowMenu();
}

void MenuManager::OnClickShare() { Click(); }
void MenuManager::OnClickMoreGames() { Click(); }
void MenuManager::StartLoading() { PanelActivity(true, false, false, false, false, false); }

void MenuManager::LoadGamePlay() {
    PanelActivity(false, false, false, false, true, false);
    Schedule("loadlevelMain", kLoadingSeconds, [this] { loadlevelMain(); });
}

void MenuManager::loadlevelMain() {
    // Without the game scene the player returns to the level list and is not left on the loading
    // panel.
    if (!ScenePresent(kGameScene)) return ShowLevelSelection();
    asyncLoader = Scenes::LoadAsync(kGameScene);
}

// The level list

void LevelSelection::OnCreate() {
    CreateInt(kCurrentKey, 1);
    CreateInt(kUnlockedKey, 1);
}

void LevelSelection::UnlockLevel() {
    // The saved number can exceed the buttons: with 12 unlocked and 10 buttons, 10 locks are
    // hidden. The lock is the first child of each button.
    const int open = std::min(Prefs::GetInt(kUnlockedKey), int(LevelsButtons.size()));
    for (int index = 0; index < open; ++index) LevelsButtons[std::size_t(index)]->Owner().Child(0).SetActive(false);
    // Makes the newest unlocked level the current one, replacing an earlier choice.
    Prefs::SetInt(kCurrentKey, Prefs::GetInt(kUnlockedKey));
    PutSelectorOn(Prefs::GetInt(kCurrentKey) - 1);
    Schedule("Scroll", kScrollDelay, [this] {
        // Maps the level to a scroll position from 0 to 1: with 5 buttons, last is 4 and level 3
        // gives 2 / 4 = 0.5. Counting at least 2 buttons keeps the divisor from being 0.
        const float last = float(std::max<std::size_t>(LevelsButtons.size(), 2) - 1);
        scrollbar->SetValue(std::clamp(float(Prefs::GetInt(kCurrentKey) - 1) / last, 0.f, 1.f));
    });
}

void LevelSelection::OnClickLevel(int Level_No) {
    Click();
    if (Prefs::GetInt(kUnlockedKey) < Level_No) {
        videoADhandler->CallWatchVideoAd("Unlock Level", "Watch video ad to unlock level.", [this] {
            // One video raises the unlocked number by one, whichever locked level was pressed: 3
            // becomes 4. It stops at the number of buttons.
            Prefs::SetInt(kUnlockedKey, std::min(Prefs::GetInt(kUnlockedKey) + 1, int(LevelsButtons.size())));
            UnlockLevel();
        });
        return;
    }
    Prefs::SetInt(kCurrentKey, Level_No);
    PutSelectorOn(Level_No - 1);
}

void LevelSelection::OnClickNext() {
    Click();
    MenuManager::Instance().LoadGamePlay();
}

void LevelSelection::OnClickBack() { MenuManager::Instance().ShowMenu(); }

void LevelSelection::UnlockNextLevel() {
    // Winning the last level opens nothing: there is no level after it.
    const int unlocked = Prefs::GetInt(kUnlockedKey);
    // Just a win on the newest level counts. With 4 unlocked, winning level 4 makes it 5, while
    // replaying level 2 changes nothing.
    if (unlocked == Prefs::GetInt(kCurrentKey) && unlocked < kTemplateLevels) Prefs::SetInt(kUnlockedKey, unlocked + 1);
}

void LevelSelection::PutSelectorOn(int index) {
    if (LevelsButtons.empty()) return;
    // Keeps the index on an existing button: with 10 buttons, a current level of 12 puts the
    // selector on index 9.
    index = std::clamp(index, 0, int(LevelsButtons.size()) - 1);
    Selector->SetParent(&LevelsButtons[std::size_t(index)]->Owner(), false);
}

// The store

void StoreManager::OnCreate() {
    SingletonScene::OnCreate();
    CreateInt(kCashKey, kStartingCash);
    // The first element's key stands for the whole set. When it is missing, the elements are all
    // locked and then the first is opened, so there is something to play with from the start.
    if (!Prefs::Has(LockKey(0))) {
        for (int index = 0; index < std::ssize(StoreElements); ++index) Prefs::SetInt(LockKey(index), 0);
        Prefs::SetInt(LockKey(0), 1);
    }
    CreateInt(kUnlockedCountKey, 1);
    CreateInt(kSelectedKey, 0);
}

void StoreManager::OnStart() {
    // The store works on this copy of the saved cash, so code that changes it must also write it
    // back to kCashKey.
    _TotalCash = float(Prefs::GetInt(kCashKey));
    ShowCash();
    ShowStoreElement();
}

void StoreManager::ShowCash() { TotalCash->text = fmt::format("{}", _TotalCash); }

void StoreManager::ShowStoreElement() {
    _PriceText->text.clear();
    const _StoreElementProperties& element = StoreElements.at(std::size_t(Index));
    _NameText->text = element._Name;
    _PriceText->text = fmt::format("{}", element._Price);
    for (int index = 0; index < std::ssize(StoreElements); ++index)
        if (const auto& preview = StoreElements[std::size_t(index)]._Element) preview->SetActive(index == Index);
    CheckBuyStatus();
}

void StoreManager::CheckBuyStatus() {
    // A stored 1 means the element is owned. The result also goes into isBuy, which decides
    // whether the button pays or selects, so this must run after Index or a lock changes.
    const bool open = Prefs::GetInt(LockKey(Index)) == 1;
    btnBuy->Owner().Require<Image>().sprite = open ? NextImage : BuyImage;
    LockImage->Owner().SetActive(!open);
    isBuy = !open;
}

void StoreManager::Next() { Browse(1); }
void StoreManager::Previous() { Browse(-1); }

void StoreManager::Browse(int step) {
    Click();
    OldIndex = Index;
    const int count = int(StoreElements.size());
    // Adding count keeps the sum from going negative when stepping back from the first: with 4
    // elements, (0 - 1 + 4) % 4 is 3. The list must not be empty.
    Index = (Index + step + count) % count;
    ShowStoreElement();
}

void StoreManager::Buy() {
    Click();
    // On an owned element the same button selects it. StoreSelector reads this number in the game
    // scene to place the player.
    if (!isBuy) {
        return Prefs::SetInt(kSelectedKey, Index);
    }
    const float price = StoreElements.at(std::size_t(Index))._Price;
    StopAllSequences();
    // Drops the timer of an earlier message, which would otherwise close the new one too soon.
    CancelScheduled("HideDialogue");
    if (_TotalCash < price) {
        Log::Info("Not Enough Coins!");
        return ShowDialogue("Not Enough Coins!");
    }
    // Taken off before UnlockElement, which is what saves the remaining cash along with the opened
    // lock.
    _TotalCash -= price;
    ShowCash();
    UnlockElement();
    ShowDialogue("Purchased!");
}

void StoreManager::UnlockElement() {
    Prefs::SetInt(kCashKey, int(std::nearbyint(_TotalCash)));
    Prefs::SetInt(LockKey(Index), 1);
    Prefs::SetInt(kUnlockedCountKey, Prefs::GetInt(kUnlockedCountKey) + 1);
    // Redraws the element, which also turns isBuy off, so the next press selects it and does not
    // pay again.
    ShowStoreElement();
}

void StoreManager::ShowDialogue(const std::string& message) {
    _DialoguePanel->SetActive(true);
    _DialoguePanel->GetInChildren<Text>()->text = message;
    // The panel closes itself after three seconds. Closing it earlier by hand does no harm, as
    // hiding it twice has no further effect.
    Schedule("HideDialogue", kDialogueSeconds, [this] { _DialoguePanel->SetActive(false); });
}

void StoreManager::AddCashWatchVideo() {
    StopAllSequences();
    ShowDialogue("Watch to Get Cash");
}

void StoreManager::RewardForWatchVideo() {
    _TotalCash += kCashForVideo;
    Prefs::SetInt(kCashKey, int(_TotalCash));
    ShowCash();
}

void StoreManager::WatchADGetFreeCoins() {
    videoADhandler->CallWatchVideoAd("Unlock Level", "Watch video ad to unlock a Element.", [this] {
        // Checked when the reward arrives, since the shown element may have changed or been bought
        // by then. The one showing at that moment is unlocked, at no cost in cash.
        if (isBuy) UnlockElement();
    });
}

void StoreManager::BackToMenu() { MenuManager::Instance().ShowMenu(); }

} // namespace magpie::ZNGS
