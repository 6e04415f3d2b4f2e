#pragma once

// Which powers the player may use, and the hints and camera tutorials that teach them.

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <vector>

namespace magpie {

class Button;
class Text;

namespace prison {
/// The powers in the order of the unlock offer.
enum class Power { Kick, Axe, Jump, Fireball, Clap };
inline constexpr int kLockedPowers = 5;

struct PowerLock {
    const char* key;   ///< Set to 1 once unlocked by a video.
    const char* offer; ///< The text of the offer.
};
const PowerLock& LockOf(int powerIndex);

/// The hints in the order of the levels that give them, from the first.
enum class Hint { Punch, Kick, Fireball, Jump, Clap, Axe };
inline constexpr int kHints = 6;

struct PowerHintInfo {
    int level;       ///< "PrisonLevels" in which it shows.
    int highlighted; ///< Its entry of `TutorialManagerPrison::PowerUpButtonsTutorial`.
    const char* key; ///< Set to 1 once seen.
};
const PowerHintInfo& HintOf(int hintIndex);
} // namespace prison

/// Locks the kick, axe, jump, fireball and clap until the player reaches their levels or watches a video, and runs
/// the joystick and swipe tutorials.
class PowerupsUnlockManager : public Component {
public:
    inline static Ref<PowerupsUnlockManager> instance;

    std::vector<Ref<Object>> ButtonControls; ///< Hidden during the swipe tutorial.
    Ref<Object> VideoNotAvailable;
    Ref<Object> SwipeTutorial, JoystickTutorial;
    Ref<Object> joystick, TrackPad;
    std::string unlockLevelString = "PrisonLevelsUnlock";
    Ref<Text> unlockPowerUpText;
    Ref<Button> KickPowerUp, AxePowerUp, JumpAttackPowerup, FireAttackPowerup, ClapAttackPowerup;
    int levelNoKickAttack = 1, levelNoAxeAttack = 5, levelNoJumpAttack = 3, levelNoFireAttack = 2,
        levelNoClapAttack = 4;
    Ref<Object> UnlockPowerUpPanel;
    Ref<Object> KickAttackLock, AxeAttackLock, JumpAttackLock, FireAttackLock, ClapAttackLock;
    int powerUpIndex = 0;

    void EnableJoystickTut();
    void DisableJoystickTut();
    void EnableSwipekTut();
    void DisableSwipeTut();
    void UnlockPowerUp(int index);
    void UnlockPowerUpByVideo();
    void UnlockedPowerup();
    /// False while `button` is one of the five powers and still locked.
    bool IsOpen(const Button& button);

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    Ref<Button>& ButtonOf(int index);
    Ref<Object>& LockIconOf(int index);
    int LevelOf(int index) const;
    void Open(int index);

    std::array<bool, prison::kLockedPowers> opened_{};
};

/// Shows each power's hint once, in the level that introduces it.
class TutorialManagerPrison : public Component {
public:
    inline static Ref<TutorialManagerPrison> ins;

    Ref<Object> TutorialPanel;
    std::vector<Ref<Object>> PowerUpButtonsTutorial; ///< The highlighted copy of each power button.
    std::vector<Ref<Object>> PowerUpButtons;         ///< The real ones, hidden while a hint shows.

    void PunchTutorial() { Show(prison::Hint::Punch); }
    void KickTutorial() { Show(prison::Hint::Kick); }
    void FireTutorial() { Show(prison::Hint::Fireball); }
    void JumpTutorial() { Show(prison::Hint::Jump); }
    void ClapTutorial() { Show(prison::Hint::Clap); }
    void AxeTutorial() { Show(prison::Hint::Axe); }
    void DisableTutorial(int index);
    /// Whether a hint is on screen.
    bool Showing() const;

    void OnCreate() override { ins = this; }
    void OnEnable() override;

private:
    void Show(prison::Hint hint);
};

/// A trigger in a level that starts one power's hint when the player walks in.
class PowerHintTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit PowerHintTrigger(prison::Hint hint) : hint_(hint) {}

private:
    prison::Hint hint_;
};

class PunchTutorial final : public PowerHintTrigger {
public:
    PunchTutorial() : PowerHintTrigger(prison::Hint::Punch) {}
};
class KickTutorial final : public PowerHintTrigger {
public:
    KickTutorial() : PowerHintTrigger(prison::Hint::Kick) {}
};
class FireTutorial final : public PowerHintTrigger {
public:
    FireTutorial() : PowerHintTrigger(prison::Hint::Fireball) {}
};
class JumpTutorial final : public PowerHintTrigger {
public:
    JumpTutorial() : PowerHintTrigger(prison::Hint::Jump) {}
};
class ClapTutorial final : public PowerHintTrigger {
public:
    ClapTutorial() : PowerHintTrigger(prison::Hint::Clap) {}
};
class AxeTutorial final : public PowerHintTrigger {
public:
    AxeTutorial() : PowerHintTrigger(prison::Hint::Axe) {}
};

/// On the joystick tutorial: when that closes, the swipe tutorial follows, once.
class EnableSwipteTutorial : public Component {
public:
    void OnDisable() override;
};

class TutorialShoot : public Component {
public:
    Ref<Object> tutorial;
};

} // namespace magpie
