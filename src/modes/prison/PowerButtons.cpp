// The power buttons of the prison's session: which power may start, what each locks, and the cooldowns.

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/audio/AudioSource.h"
#include "heist/Switching.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/Powers.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Unlocks.h"

namespace magpie {
namespace {

Object* Character() { return ActivePlayerController::ins ? ActivePlayerController::ins->currentPlayer.Get() : nullptr; }

template <class T>
T* OnCharacter() {
    // The search takes in inactive children, so a power's component is found even while its object
    // is switched off.
    Object* character = Character();
    return character ? character->GetInChildren<T>(Search::IncludeInactive) : nullptr;
}

void PlayOn(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

} // namespace

// The punch does not raise `isJumpAttack`, so it does not block the other powers. Its hit window
// closes after 0.01 s, while its button stays off for about a second longer, until the animation
// flag falls.
void PrisonGameManager::Punch() {
    if (isJumpAttack || OutcomeDecided()) return;
    ShowAxe(false);
    isPunchingTrue = true;
    PlayOn(punchSound);
    SetCharacterBool("isPunching", true);
    PunchButtonState(false);
    Schedule("PunchWindow", 0.01f, [this] {
        isPunchingTrue = false;
        Schedule("PunchEnd", 1, [this] {
            SetCharacterBool("isPunching", false);
            PunchButtonState(true);
        });
    });
}

void PrisonGameManager::PunchButtonState(bool isEnable) { SetPressable({&punch}, isEnable); }

void PrisonGameManager::Kick() {
    if (isJumpAttack || OutcomeDecided()) return;
    Switch(touch, false);
    SetSteering(false);
    Switch(EntryAt(controls, 0), false);
    // `isJumpAttack` is the busy flag shared by the kick, axe, jump, clap and fireball, so raising
    // it here makes the handlers of all the powers refuse until `DisableKick` lowers it.
    isJumpAttack = isKickingTrue = true;
    SetPressable({&runButton, &kickBtn, &jumpAttackButton, &punch, &fireBallAttack, &axeAttackButton, &clapAttack},
                 false);
    SetCharacterBool("kick", true);
    Schedule("DisableKick", 1, [this] { DisableKick(); });
}

void PrisonGameManager::DisableKick() {
    isJumpAttack = isKickingTrue = false;
    RestorePowers({&runButton, &kickBtn, &jumpAttackButton, &punch, &fireBallAttack, &axeAttackButton, &clapAttack});
    SetCharacterBool("kick", false);
    // This comes last and tests the outcome itself: if the level ended during the kick, steering
    // and the touch area stay off.
    EnableJoystick();
}

void PrisonGameManager::EnableJoystick() {
    if (OutcomeDecided()) return;
    SetSteering(true);
    Switch(touch, true);
    Switch(EntryAt(controls, 0), true);
}

void PrisonGameManager::AxeAttack() {
    if (isJumpAttack || OutcomeDecided()) return;
    isJumpAttack = isAxeAttack = true;
    SetSteering(false);
    SetPressable({&runButton, &jumpAttackButton, &punch, &fireBallAttack, &axeAttackButton, &clapAttack, &kickBtn},
                 false);
    ShowAxe(true);
    SetCharacterBool("isAxeAttack", true);
    // The swing holds the busy flag for 1.4 s. The call 0.5 s after that switches the touch area
    // and the first control on, unless the level's outcome has been decided by then.
    Schedule("AxeEnd", 1.4f, [this] {
        isJumpAttack = false;
        SetSteering(true);
        RestorePowers(
            {&runButton, &jumpAttackButton, &punch, &fireBallAttack, &clapAttack, &kickBtn, &axeAttackButton});
        isAxeAttack = false;
        SetCharacterBool("isAxeAttack", false);
        Schedule("EnableJoystick", 0.5f, [this] { EnableJoystick(); });
    });
}

// Gives back a button only if it exists, is not cooling down and is unlocked; without an unlock
// manager every power counts as open. A kick that ends during the clap's cooldown thus leaves the
// clap button off, and the cooldown's own end switches it on.
void PrisonGameManager::RestorePowers(std::initializer_list<Ref<Button>*> buttons) {
    PowerupsUnlockManager* unlocks = PowerupsUnlockManager::instance.Get();
    for (Ref<Button>* button : buttons)
        if (*button && !CoolingDown(*button) && (!unlocks || unlocks->IsOpen(**button))) (*button)->interactable = true;
}

// The running schedule is the only record of a cooldown, so these names must match the ones passed
// to `Cooldown` below.
bool PrisonGameManager::CoolingDown(const Ref<Button>& button) const {
    return (button == jumpAttackButton && IsScheduled("TimerJumpAttack")) ||
           (button == clapAttack && IsScheduled("TimerClapAttack")) ||
           (button == fireBallAttack && IsScheduled("TimerFireAttack"));
}

void PrisonGameManager::Cooldown(const char* name, int& counter, int& saved, Ref<Image>& bar, Ref<Button>& button) {
    // A cooldown runs to its end once started: starting it again would take the count it has reached as its length.
    if (IsScheduled(name)) return;
    // The counter itself is counted down, so its length is kept here and put back at the end for
    // the next use.
    saved = counter;
    SetPressable({&button}, false);
    // The captured references name members of this manager, not locals, so they still hold when
    // the ticks run after this call has returned.
    ScheduleRepeating(name, 0, 1, [this, name, &counter, &saved, &bar, &button] {
        --counter;
        // The step is fixed whatever the length: from an empty bar, a counter of 10 fills it in
        // ten ticks, while one of 5 brings it to half before it is emptied.
        if (bar) bar->fillAmount += 0.1f;
        if (counter > 0) return;
        counter = saved;
        if (bar) bar->fillAmount = 0;
        SetPressable({&button}, true);
        CancelScheduled(name);
    });
}

void PrisonGameManager::TimerJumpAttack() {
    Cooldown("TimerJumpAttack", jumpAttackTimer, tempJumpTimer, jumpFillBar, jumpAttackButton);
}
void PrisonGameManager::TimerClapAttack() {
    Cooldown("TimerClapAttack", clapAttackTimer, tempClapAttack, clapFillBar, clapAttack);
}
void PrisonGameManager::TimerFireAttack() {
    Cooldown("TimerFireAttack", fireAttackTimer, tempFireAttack, fireFillBar, fireBallAttack);
}

void PrisonGameManager::JumpAttack() {
    if (isJumpAttack || isFiring || isClapAttacking || OutcomeDecided() || CoolingDown(jumpAttackButton)) return;
    auto* jump = OnCharacter<Hulk_rewarded_video>();
    if (!jump) return;
    // The cooldown starts only once the component has been found, so a character without this
    // power does not spend it.
    TimerJumpAttack();
    ShowAxe(false);
    jump->jump_and_destroy();
}

void PrisonGameManager::ClapAttack() {
    if (isJumpAttack || isFiring || isJumpPowerUp || OutcomeDecided() || CoolingDown(clapAttack)) return;
    auto* clap = OnCharacter<Shockwave>();
    // `ClapActionHulk` returns at once during a clap, so the same test is made here, before the
    // cooldown is started for nothing.
    if (!clap || clap->isClapping) return;
    TimerClapAttack();
    clap->ClapActionHulk();
    ShowAxe(false);
}

void PrisonGameManager::FireBallAttack() {
    // The three big powers shut each other out by their own flags as well as by the shared
    // `isJumpAttack`.
    if (isJumpAttack || isClapAttacking || isJumpPowerUp || OutcomeDecided() || CoolingDown(fireBallAttack)) return;
    auto* fire = OnCharacter<Additional_monster_powers>();
    if (!fire) return;
    TimerFireAttack();
    ShowAxe(false);
    fire->Monster_panel_open_level1_2();
}

} // namespace magpie
