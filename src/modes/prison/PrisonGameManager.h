#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace magpie {

class AudioSource;
class Button;
class Canvas;
class Image;
class Slider;
class Text;

namespace prison {
/// The preference keys of the mode.
inline constexpr const char* kLevelKey = "PrisonLevels";
inline constexpr const char* kUnlockKey = "PrisonLevelsUnlock";
inline constexpr const char* kFinishedKey = "FirstTimePrisonModes";
/// How many levels, from the first, have paid their completion coins; missing, the levels below the unlocked one.
inline constexpr const char* kPaidKey = "PrisonLevelsPaid";
inline constexpr const char* kJoystickTutorialKey = "JoystickCamTutorial";
inline constexpr const char* kSwipeTutorialKey = "SwipeCamTutorial";
inline constexpr const char* kIntroSeenKey = "PrisonCutScn";
inline constexpr const char* kScene = "prisonLevels";
inline constexpr const char* kIntroScene = "Cut_Scene1";
/// Where the last prison level hands over.
inline constexpr const char* kHeistScene = "GameplayScene";

/// A stored number kept to the entries that exist: one past either end is taken as the nearest end.
int NearestIndex(int stored, int count);
/// The level that "PrisonLevels" names, kept to the `count` levels there are.
int CurrentLevel(int count);
} // namespace prison

/// The session of the prison scene: it starts the chosen level's cut-scene and then its play, keeps the coin text,
/// ends the level once (complete or failed, whichever comes first) and leaves through an interstitial. It also owns
/// the power buttons, their locks and cooldowns.
class PrisonGameManager : public Component {
public:
    inline static Ref<PrisonGameManager> ins;

    bool isSwipeTutorial = false;
    Ref<Text> objText;
    Ref<Button> ObjectiveOkay;
    Ref<AudioSource> CoinSounds;
    Ref<Text> coinsText;
    Ref<Object> CoinsAnimation;
    Ref<Object> AdNotAvailableText;
    std::vector<Ref<Object>> CutscnLevels;
    std::vector<Ref<Object>> cutScenes;
    std::vector<Ref<Object>> Levels;
    std::vector<std::string> objectives;
    Ref<Object> playersParent;
    Ref<Object> gameplayUI;
    Ref<Object> cutscnCam, playerCam;
    Ref<Object> pickKeyButton;
    Ref<Canvas> uiCanvas;
    Ref<Object> LevelCompleteCanvas, LevelFailedCanvas, LevelPausedCanvas;
    Ref<Text> completeText; ///< Says whether this completion paid.
    Ref<Object> FinalTrigger;
    Ref<Object> PlantBombButton, pickBombButton, disableLaserButton;
    std::vector<Ref<Object>> controls; ///< Element 0 is the joystick.
    bool testLevel = false;
    int testLevelNo = 0;
    Ref<Object> blackBg;
    Ref<Slider> playerHealth;
    Ref<Button> punch, runButton, jumpAttackButton, axeAttackButton, fireBallAttack, clapAttack, kickBtn;
    Ref<Image> jumpFillBar, fireFillBar, clapFillBar;
    bool isPunchingTrue = false, isJumpAttack = false, isJumpPowerUp = false, isKickingTrue = false, isFiring = false,
         isClapAttacking = false, isAxeAttack = false;
    bool isLaserDisable = false;
    bool isLevelEnd = false;
    std::vector<Ref<Object>> enemies;
    Ref<Object> hitEffect;
    Ref<AudioSource> punchSound, runSound, jumpAttack, walkSound;
    /// What steers the character from the touch controls, and the look pad's panel.
    Ref<Component> cf2Script;
    Ref<Object> touch;
    int jumpAttackTimer = 10, fireAttackTimer = 10, clapAttackTimer = 10; ///< Whole seconds.
    bool okayBtnPressed = false;
    bool isModeComplete = false;
    int tempJumpTimer = 0, tempClapAttack = 0, tempFireAttack = 0;
    /// What took the player's health last, for the failed screen to tell.
    enum class Hurt { Guard, Laser, Shot };
    Hurt lastHurt = Hurt::Guard;

    /// The level being played, 0-based.
    int Level() const { return level_; }
    /// Whether the level has ended, either way.
    bool OutcomeDecided() const { return isLevelEnd || failed_; }
    /// Whether a lesson has taken the controls from the player (the swipe lesson, a power's hint), so that the guards
    /// must wait for it.
    bool LessonHoldsControls() const;

    void ShowCoins(bool isCounter, int reward);
    void CutScnLevelStart();
    void GameplayLevels();
    void SkipUsingRwd();
    void EnableEnemies();
    void LevelComplete();
    void LevelFailed();
    void ReloadScene();
    void HomeScene();
    void PauseResume(bool pause);

    // The spots' actions.
    void PickKey();
    void PickBomb();
    void PlantBomb();
    void DeactivateLaser();
    void EnableUI();
    void MakeCharacterIdle();
    void EnableControls();
    void ControlsState(bool status);

    // The powers' buttons.
    void Punch();
    void Kick();
    void AxeAttack();
    void JumpAttack();
    void ClapAttack();
    void FireBallAttack();
    void PunchButtonState(bool isEnable);
    void TimerJumpAttack();
    void TimerClapAttack();
    void TimerFireAttack();
    void DisableKick();
    void EnableJoystick();

    /// Switches the touch steering of the character, and lets it stand still when off.
    void SetSteering(bool on);
    /// Sets the pressable state of the named buttons.
    static void SetPressable(std::initializer_list<Ref<Button>*> buttons, bool on);
    /// Gives the named buttons back at the end of an action: all but a power that still cools down or is locked.
    void RestorePowers(std::initializer_list<Ref<Button>*> buttons);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    Sequence ConfirmObjectiveLater();
    Sequence CountCoins(int from, int to);
    void SendProgression(int type) const;
    void ShowAxe(bool shown) const;
    void SetCharacterBool(std::string_view name, bool value) const;
    void Leave(const std::string& subPlacement, Action then);
    void Cooldown(const char* name, int& counter, int& saved, Ref<Image>& bar, Ref<Button>& button);
    bool CoolingDown(const Ref<Button>& button) const;

    int level_ = 0;
    bool failed_ = false;
    bool playing_ = false;
    bool leaving_ = false;
};

} // namespace magpie
