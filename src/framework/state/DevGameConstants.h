#pragma once

#include "engine/core/Ref.h"
#include "framework/state/GameEnums.h"

#include <string>
#include <vector>

namespace magpie {

class Object;

/// Shared names, and the state through which the menus and the heist scenes brief each other. The state survives
/// scene loads but is never saved.
struct DevGameConstants {
    DevGameConstants() = delete;

    // Scenes
    static constexpr const char* SPLASH_SCENE = "SplashScene";
    static constexpr const char* FTUE_SCENE = "FtueScene";
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr const char* GAME_PLAY_SCENE = "Night Environment";
    static constexpr const char* GAME_PLAY_TPS = "GamePlayTPS";
    static constexpr const char* GAME_PLAY_NEW_TPS = "GamePlayNewTps";
    static constexpr const char* CONTRACTS_SCENE = "ContractScene";
    static constexpr const char* STORY_SCENE = "StoryScene";
    static constexpr const char* BLACK_MARKET = "BlackMarket";
    static constexpr const char* BANK_SCENE = "BankScene";

    /// The preference key of the mode chosen in the menus.
    static constexpr const char* selectedMode = "selectmode";

    // Collider tags
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* ENEMEY_TAG = "Enemy";
    static constexpr const char* FINISHLINE_TAG = "FinishLine";
    static constexpr const char* DOOR_TAG = "Door";
    static constexpr const char* PIN_LOCK_DOOR_TAG = "PinLockDoor";
    static constexpr const char* DATA_TRANSFER_TAG = "DataTransferDoor";
    static constexpr const char* DISABLE_CAMERAS_TAG = "DisableCameras";
    static constexpr const char* HACK_DOORS_TAG = "HackSecurityDoors";
    static constexpr const char* PLANTING_BOMB_TAG = "PlantingBomb";
    static constexpr const char* ELECTRICAL_HACKING_DOOR_TAG = "ElectricalHackingDoor";
    static constexpr const char* CUPBOARD_LOCKER_TAG = "CupBoardLocker";
    static constexpr const char* PICKING_FILES_TAG = "PickingFiles";
    static constexpr const char* PICK_FILES_TAG = "PickFile";
    static constexpr const char* KEY_TAG = "Key";
    static constexpr const char* CRACKING_DOOR_TAG = "CrackingDoor";
    static constexpr const char* CHECKPOINT_TAG = "CheckPoint";
    static constexpr const char* SECURITY_CAMERA_TAG = "SecurityCamera";
    static constexpr const char* SECURITY_CAMERA_COLLIDER_TAG = "SecurityCameraCollider";
    static constexpr const char* SAFE_ZONE_COLLIDER_TAG = "SafeZone";

    // Screens
    static constexpr const char* MAIN_MENU_SCREEN = "Main Menu Screen";
    static constexpr const char* GAME_PLAY_SCREEN = "Gameplay Screen";
    static constexpr const char* EXIT_SCREEN = "Exit Screen";
    static constexpr const char* LEVEL_SELECTIONN_SCREEN = "Level Selection Screen";
    static constexpr const char* GAMEOVER_SCREEN = "Gameover Screen";
    static constexpr const char* PAUSE_SCREEN = "Pause Screen";

    // Alerts
    static constexpr const char* CAMERA_ALERT_MESSAGE = "Caught By Security Camera";
    static constexpr const char* PLAYER_DETECTED_ALERT_MESSAGE = "Detected By Security Guards";
    static constexpr const char* DEAD_ENEMY_DETECTED_ALERT_MESSAGE = "Security Camera has Detected Dead Guard";
    static constexpr const char* BUSTED_ALERT_MESSAGE = "Security Forces have Arrived ! Busted";

    static bool TO_NEXT_LEVEL;          ///< Tells the menu that the player asked to go straight on.
    static bool TO_SELL_IN_BLACKMARKET; ///< Tells the menu that the player asked to sell the loot.
    static bool IS_KYEBOARD_CONTROL;
    static bool IS_TUTORIAL_LEVEL;
    static bool IN_SAFE_ZONE;
    static Ref<Object> CURRENT_PLAYER;
    static Ref<Object> CURRENT_PLAYER_HORSE;
    static std::vector<std::string> prefNames; ///< Preferences that a completed level sets to 1.
    static GamePlayMode gamePlayMode;          ///< What the current or next heist scene runs.
    static GamePlayMode NextToGame;            ///< What follows the heist scene.
    static eRewardType REWARD_TYPE;            ///< The purpose of the rewarded video about to be shown.
    static std::vector<int> levelItemId;       ///< Catalogue ids of the objective items of every level started so far.
    static int levelNumber;                    ///< From 0, within the level set.
    static GameStatus missionStatus;

    /// Counts a mission under the preference of the current `gamePlayMode`.
    /// Kept without a caller: nothing in this game counts the missions played.
    static void IncreaseMissionPlayCount();
};

} // namespace magpie
