/*
 * Builds the screen controls of a prison level and ties them to the game manager, in both
 * directions: buttons call the manager's methods, and the manager receives handles to the panels,
 * texts, bars and sounds it drives. BuildHud runs the builders in a set order, because later ones
 * use what earlier ones made, such as the power buttons and the group that holds them. HudParts
 * collects the pieces that other code needs afterwards, and BuildCaption relies on the cut-scene
 * layer stored there. Many handlers keep plain references to the manager and the player chooser,
 * so both must outlive the HUD.
 */
#include "content/prison/PrisonHud.h"
#include "content/menus/CoinFlight.h"

#include "content/sound/Sounds.h"
#include "content/ui/HudControls.h"
#include "content/ui/LevelScreens.h"
#include "content/ui/Widgets.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "modes/prison/LevelController.h"
#include "modes/prison/Powers.h"
#include "modes/prison/PrisonGameManager.h"
#include "modes/prison/Unlocks.h"

namespace magpie::prison {
namespace {

using namespace ui;

/// Hides its object a while after it shows.
class HideAfter : public Component {
public:
    // Read at the moment the object shows, so a new value counts from the next showing.
    float seconds = 1.2f;
    // Each showing starts a fresh count. If an object were hidden early and shown again, a call
    // still waiting from the first showing could hide it too soon, hence the cancel.
    void OnEnable() override {
        CancelScheduled("Hide");
        Schedule("Hide", seconds, [this] { Owner().SetActive(false); });
    }
};

struct PowerButtonSpec {
    std::string name;
    char32_t icon;
    std::string caption;
    // The place on the screen that ActionSlot turns into a position, not the index in the table:
    // the fireball is entry 3 but sits in slot 4, and the jump is entry 5 in slot 3.
    int slot;
};

// In the order of the hint highlights: punch, kick, axe, fireball, clap, jump.
const std::array<PowerButtonSpec, 6> kPowers{{{"Punch", icons::kFist, "Punch", 0},
                                              {"Kick", 0xF1E3, "Kick", 1},
                                              {"AxeAttack", icons::kGavel, "Axe", 2},
                                              {"FireBallAttack", icons::kFire, "Fireball", 4},
                                              {"ClapAttack", icons::kGrab, "Clap", 5},
                                              {"JumpAttack", icons::kJump, "Jump", 3}}};
// The hint that each highlight closes.
constexpr std::array<int, 6> kHintOfEntry{0, 1, 5, 2, 4, 3};
// In the order of kPowers, entry by entry. A power moved there must have its text moved here and
// its number moved in kHintOfEntry.
const std::array<const char*, 6> kHintTexts{"Tap PUNCH next to a guard to knock him out.",
                                            "Tap KICK: it sends a guard flying.",
                                            "Tap AXE to swing a heavy blow.",
                                            "Tap FIREBALL to hurl fire at a guard far off.",
                                            "Tap CLAP to blast every guard around you.",
                                            "Tap JUMP to leap and crush the guards where you land."};

// Every call hangs a new child with its own source, so one sound does not cut off another. Nothing
// plays yet: the caller keeps the source and plays it.
AudioSource& Sfx(Object& on, Sound sound, bool loop = false) {
    auto& source = on.AddChild(std::string{"Sound"}).Add<AudioSource>();
    source.clip = ClipOf(sound);
    source.loop = loop;
    return source;
}

/// The seconds left before a power can be used again, large over its dimmed button, while it cools down.
class CooldownCount : public Component {
public:
    std::function<int()> secondsLeft;
    Ref<Object> face;
    Ref<Text> count;

    // Late, after the cooldown's tick of this frame, so that the count and the button's state always agree.
    void OnLateUpdate() override {
        // Without a function to ask, the power counts as ready and the face stays hidden.
        const int left = secondsLeft ? secondsLeft() : 0;
        if (face) face->SetActive(left > 0);
        if (left > 0 && count) count->text = std::to_string(left);
    }
};

/// Says on the failed screen what brought the player down.
class FailedMessage : public Component {
public:
    Ref<Text> title, message;

    // The texts are set anew each time the screen shows, since the cause may differ from the last
    // time. If the manager or a label is missing, the screen keeps the words it already has.
    void OnEnable() override {
        const PrisonGameManager* manager = PrisonGameManager::ins.Get();
        if (!manager || !title || !message) return;
        switch (manager->lastHurt) {
        case PrisonGameManager::Hurt::Guard:
            title->text = "Caught";
            message->text = "The guards got the better of you.";
            break;
        case PrisonGameManager::Hurt::Laser:
            title->text = "Burnt";
            message->text = "The lasers stopped you. Find their switch first.";
            break;
        case PrisonGameManager::Hurt::Shot:
            title->text = "Shot down";
            message->text = "The boss's shots follow you. Close in and strike.";
            break;
        }
    }
};

/// Shows the count over `button`; `counter` runs down from `saved` while the power cools, and equals it at rest.
void AddCooldownCount(Object& button, const int& counter, const int& saved) {
    // The two numbers are kept by reference and read again every frame, so they must be fields
    // that live as long as the button. Locals of the caller would not do.
    Object& face = Group(button, "CooldownCount", Fill());
    face.Add<Image>(theme::kNight.WithAlpha(0.72f), Sprite::Rounded(48));
    Text& count = Title(face, "", Fill(6));
    face.SetActive(false);
    // The component sits on the button and not on the face, because it switches the face off
    // itself and must go on running to switch it back on.
    auto& display = button.Add<CooldownCount>();
    // With saved at 10, a counter of 7 shows 7, while a counter of 10 means at rest and gives 0,
    // which hides the face. A saved value of 0 also gives 0, so a cooldown that has not been set
    // up shows nothing.
    display.secondsLeft = [&counter, &saved] { return saved > 0 && counter < saved ? counter : 0; };
    display.face = face;
    display.count = count;
}

// The bar starts empty, and the caller stores the returned image in the manager, which thereby
// holds the fill.
Image& FillBar(Object& button) {
    Image& bar =
        Group(button, "Cooldown", At(kBottom, {0, -14}, {80, 10})).Add<Image>(theme::kAction, Sprite::Rounded(5));
    bar.fillAmount = 0;
    return bar;
}

// The player is looked up at the moment of the press, so the effect plays on whoever is being
// controlled then. A missing player, part or emitter simply means no effect.
void PlayOn(ActivePlayerController& chooser, const char* part) {
    if (!chooser.currentPlayer) return;
    if (Object* child = chooser.currentPlayer->FindChild(part))
        if (auto* burst = child->Get<ParticleEmitter>()) burst->Play();
}

/// The two thumbs' controls: the look pad under everything, and the joystick.
struct Sticks {
    LookPad& pad;
    Joystick& stick;
};

Sticks BuildSticks(PrisonGameManager& manager, Object& gameplay) {
    // The pad comes before the joystick, and BuildHud calls this function before the other
    // gameplay builders. That order keeps the pad beneath the buttons; made later, it could take
    // the touches meant for them.
    LookPad& pad = LookArea(gameplay);
    manager.touch = pad.Owner();
    Joystick& stick = MoveStick(gameplay);
    manager.controls = {stick.Owner()};
    return {pad, stick};
}

/// Alerts and tallies along the top: health, coins and the pause button, and the red flash of a hit.
void BuildTopBar(PrisonGameManager& manager, Object& canvas, Object& gameplay) {
    Object& healthPlate = Plate(gameplay, "Health", At(kTopLeft, {112, -20}, {300, 56}), theme::kPanel.WithAlpha(0.8f));
    Icon(healthPlate, icons::kHeart, At(kLeft, {14, 0}, {30, 30}), theme::kDanger);
    Slider& health = ProgressBar(healthPlate, At(kLeft, {56, 0}, {228, 20}), theme::kDanger);
    // The range is set before the value, so that 20 already lies within it.
    health.SetRange(0, 20);
    health.SetValue(20);
    // The slider serves as a display, and a finger must not be able to drag the health.
    health.interactable = false;
    manager.playerHealth = health;
    Object& pills = Row(gameplay, At(kTopRight, {-20, -20}, {200, 56}), theme::kGap, anchors::kRight);
    manager.coinsText = CurrencyPill(pills, icons::kCoins, theme::kAction);
    // This reads the pill back from the manager, so coinsText must be assigned first.
    content::menu::BuildCoinFlight(manager.coinsText->Owner());
    Object& coinBurst = Group(gameplay, "CoinsAnimation", At(kTopRight, {-150, -100}, {64, 64}));
    Icon(coinBurst, icons::kCoins, Fill(), theme::kAction);
    Label(coinBurst, "+5", At(anchors::kRight, {44, 0}, {60, 32}));
    // Whoever switches the burst on need not switch it off: it hides itself after the default 1.2
    // seconds.
    coinBurst.Add<HideAfter>();
    coinBurst.SetActive(false);
    manager.CoinsAnimation = coinBurst;
    // The source hangs on the canvas and not on the gameplay group, so hiding that group does not
    // take the sound with it.
    manager.CoinSounds = Sfx(canvas, Sound::CoinCollect);
    Button& pause = IconButton(gameplay, "PauseResume:1", icons::kPause, At(kTopLeft, {20, -20}, {72, 72}));
    BindBackKey(pause);
    // True pauses; the Resume button in BuildLevelEnds calls the same method with false.
    pause.onClick.Add(manager, &PrisonGameManager::PauseResume, true);

    Object& hit = Group(gameplay, "HitEffect", Fill());
    hit.Add<Image>(theme::kDanger.WithAlpha(0.22f));
    hit.SetActive(false);
    manager.hitEffect = hit;
}

using PowerButtons = std::array<TouchButton*, 6>;

/// The six power buttons and the run button at the bottom right, with their cooldowns and sounds.
PowerButtons BuildPowers(PrisonGameManager& manager, ActivePlayerController& chooser, Object& canvas, Object& gameplay,
                         HudParts& hud) {
    // Stored in hud at once, because BuildShoot adds its button to this group and the hints and
    // tutorials refer to it.
    Object& powers = Group(gameplay, "Powers", Fill());
    hud.powers = powers;
    PowerButtons buttons{};
    for (int i = 0; i < 6; ++i)
        buttons[std::size_t(i)] =
            &ActionButton(powers, kPowers[i].name, kPowers[i].icon, kPowers[i].caption, ActionSlot(kPowers[i].slot));
    // The indexes from here on follow the order of kPowers: 0 punch, 1 kick, 2 axe, 3 fireball, 4
    // clap, 5 jump. A new order in the table must be carried through these lines and through
    // BuildPowerLocks, or buttons would trigger the wrong powers.
    manager.punch = *buttons[0];
    manager.kickBtn = *buttons[1];
    manager.axeAttackButton = *buttons[2];
    manager.fireBallAttack = *buttons[3];
    manager.clapAttack = *buttons[4];
    manager.jumpAttackButton = *buttons[5];
    // Fireball, clap and jump have a bar and a count here; punch, kick and axe have neither.
    manager.fireFillBar = FillBar(buttons[3]->Owner());
    manager.clapFillBar = FillBar(buttons[4]->Owner());
    manager.jumpFillBar = FillBar(buttons[5]->Owner());
    AddCooldownCount(buttons[3]->Owner(), manager.fireAttackTimer, manager.tempFireAttack);
    AddCooldownCount(buttons[4]->Owner(), manager.clapAttackTimer, manager.tempClapAttack);
    AddCooldownCount(buttons[5]->Owner(), manager.jumpAttackTimer, manager.tempJumpTimer);
    TouchButton& run = ActionButton(powers, "Run", icons::kRun, "Run", ActionSlot(8), Key::Shift);
    manager.runButton = run;
    // Running lasts as long as the button is held, so it listens to press and release instead of a
    // click.
    run.onPress.Add([&chooser] { chooser.RunGen(true); });
    run.onRelease.Add([&chooser] { chooser.RunGen(false); });

    manager.punchSound = Sfx(canvas, Sound::Punch);
    manager.jumpAttack = Sfx(canvas, Sound::Jump);
    manager.runSound = Sfx(canvas, Sound::Footsteps, true);
    // The kick and the swing are not handed to the manager, so the click handlers below play them
    // themselves.
    AudioSource& kickSound = Sfx(canvas, Sound::Kick);
    AudioSource& swing = Sfx(canvas, Sound::Whoosh);
    buttons[0]->onClick.Add(manager, &PrisonGameManager::Punch);
    buttons[0]->onClick.Add([&chooser] { PlayOn(chooser, "Fist"); });
    buttons[1]->onClick.Add(manager, &PrisonGameManager::Kick);
    // The captured reference leads to the source itself, which belongs to the canvas, and so stays
    // valid after this function returns.
    buttons[1]->onClick.Add([&chooser, &kickSound] {
        PlayOn(chooser, "Foot");
        kickSound.Play();
    });
    buttons[2]->onClick.Add(manager, &PrisonGameManager::AxeAttack);
    // The argument is spelled out because a call through a member pointer cannot use default
    // arguments.
    buttons[2]->onClick.Add(swing, &AudioSource::Play, 0.f);
    buttons[3]->onClick.Add(manager, &PrisonGameManager::FireBallAttack);
    buttons[4]->onClick.Add(manager, &PrisonGameManager::ClapAttack);
    buttons[5]->onClick.Add(manager, &PrisonGameManager::JumpAttack);
    return buttons;
}

/// The pistol's button beside the powers, and its lesson; both hidden until a level hands the prisoner a pistol.
void BuildShoot(PrisonGameManager& manager, ActivePlayerController& chooser, Object& gameplay, HudParts& hud) {
    // The button joins the powers group, so BuildPowers must have run and filled hud.powers.
    TouchButton& shoot = ActionButton(*hud.powers, "Shoot_true", icons::kTarget, "Shoot", ActionSlot(6));
    shoot.Owner().SetActive(false);
    hud.shoot = &shoot;
    Object& lesson = Group(gameplay, "ShootTutorial", Fill());
    Plate(lesson, "Caption", At(kCenter, {0, 120}, {720, 72}), theme::kPanel.WithAlpha(0.9f));
    Label(lesson, "Tap SHOOT to fire your pistol at a guard far off.", At(kCenter, {0, 120}, {700, 64}));
    lesson.Add<HideAfter>().seconds = 6;
    lesson.SetActive(false);
    hud.shootHint = lesson;
    // The first tap closes the lesson even when no shot follows, since that comes before the
    // checks. After the level is decided, or without a player, the tap does nothing more. The gun
    // is looked up at each tap, so a player without one is no problem.
    shoot.onClick.Add([&manager, &chooser, lesson = Ref{lesson}] {
        if (lesson) lesson->SetActive(false);
        if (manager.OutcomeDecided() || !chooser.currentPlayer) return;
        if (auto* gun = chooser.currentPlayer->Get<GunHanddle>()) gun->Shoot_true();
    });
}

/// Locks over the five powers that must be earned, and their offer.
PowerupsUnlockManager& BuildPowerLocks(Object& canvas, const PowerButtons& buttons) {
    auto& unlocks = canvas.Add<PowerupsUnlockManager>();
    // Punch, button 0, gets no lock: it is the power a player has from the start.
    unlocks.KickPowerUp = *buttons[1];
    unlocks.AxePowerUp = *buttons[2];
    unlocks.FireAttackPowerup = *buttons[3];
    unlocks.ClapAttackPowerup = *buttons[4];
    unlocks.JumpAttackPowerup = *buttons[5];
    const std::array lockFields{&unlocks.KickAttackLock, &unlocks.AxeAttackLock, &unlocks.FireAttackLock,
                                &unlocks.ClapAttackLock, &unlocks.JumpAttackLock};
    // The number that UnlockPowerUp takes for each lock, which does not follow the buttons: jump
    // is 2 there, though its button comes last. For i = 2 the lock goes on button 3, the fireball,
    // with number 3; for i = 4 it goes on button 5, the jump, with number 2.
    const std::array lockPowers{0, 1, 3, 4, 2};
    for (int i = 0; i < 5; ++i) {
        // The lock is a child that fills its button, so it takes the tap in the button's place
        // while it is there. The index i + 1 skips the punch.
        Button& lock = IconButton(buttons[std::size_t(i + 1)]->Owner(), fmt::format("UnlockPowerUp:{}", lockPowers[i]),
                                  icons::kLock, Fill(), theme::kNight.WithAlpha(0.78f));
        lock.onClick.Add(unlocks, &PowerupsUnlockManager::UnlockPowerUp, lockPowers[i]);
        *lockFields[std::size_t(i)] = lock.Owner();
    }
    const DialogParts offer = Dialog(canvas, "UnlockPowerUpPanel", "Locked power", {620, 380});
    offer.root.SetActive(false);
    unlocks.UnlockPowerUpPanel = offer.root;
    unlocks.unlockPowerUpText = Label(offer.body, "", Fill());
    VideoButton(offer.buttons, "UnlockPowerUpByVideo", "Watch video", Sized(0, 72))
        .onClick.Add(unlocks, &PowerupsUnlockManager::UnlockPowerUpByVideo);
    // Closing just hides the offer, so the same dialog serves for the next locked power.
    CloseButton(offer.panel, "CloseUnlock").onClick.Add(offer.root, &Object::SetActive, false);
    return unlocks;
}

/// The spots' offers, in the middle at the bottom, the key's hint and the bomb's countdown.
void BuildSpotOffers(PrisonGameManager& manager, Object& canvas, Object& gameplay, HudParts& hud) {
    // The four offers share this one place, so two shown together would lie on top of each other.
    const Placement offerAt = At(kBottom, {0, 150}, {136, 136});
    const auto offerButton = [&](std::string name, char32_t icon, std::string caption) -> Button& {
        TouchButton& button = OfferButton(gameplay, std::move(name), icon, std::move(caption), offerAt);
        button.Owner().SetActive(false);
        return button;
    };
    // The hud keeps the button and the manager keeps its object. Both handles lead to the same
    // thing, so hiding it through one hides it for the other.
    hud.pickKey = &offerButton("PickKey", icons::kKey, "Take key");
    hud.pickKey->onClick.Add(manager, &PrisonGameManager::PickKey);
    manager.pickKeyButton = hud.pickKey->Owner();
    hud.pickBomb = &offerButton("PickBomb", icons::kBomb, "Take bomb");
    hud.pickBomb->onClick.Add(manager, &PrisonGameManager::PickBomb);
    manager.pickBombButton = hud.pickBomb->Owner();
    hud.plantBomb = &offerButton("PlantBomb", icons::kBomb, "Plant bomb");
    hud.plantBomb->onClick.Add(manager, &PrisonGameManager::PlantBomb);
    manager.PlantBombButton = hud.plantBomb->Owner();
    hud.disableLaser = &offerButton("DeactivateLaser", icons::kPoint, "Lasers off");
    hud.disableLaser->onClick.Add(manager, &PrisonGameManager::DeactivateLaser);
    manager.disableLaserButton = hud.disableLaser->Owner();
    Object& keyHint = Plate(canvas, "KeyHint", At(kBottom, {0, 300}, {520, 64}), theme::kPanel.WithAlpha(0.9f));
    Label(keyHint, "The key! Tap it to escape.", Fill(8));
    keyHint.SetActive(false);
    hud.keyHint = keyHint;
    // Despite the field's name, it holds the key's hint here: whatever the manager does to blackBg
    // happens to this plate.
    manager.blackBg = keyHint;
    Object& bombHint = Plate(canvas, "BombHint", At(kBottom, {0, 300}, {620, 64}), theme::kPanel.WithAlpha(0.9f));
    Label(bombHint, "A bomb! Take it, then plant it by the wall.", Fill(8));
    bombHint.SetActive(false);
    hud.bombHint = bombHint;
    // A second listener beside the manager's, so taking the bomb also puts its hint away.
    hud.pickBomb->onClick.Add(bombHint, &Object::SetActive, false);
    Object& timerPlate = Plate(canvas, "BombTimer", At(kTop, {0, -90}, {200, 96}), theme::kDanger.WithAlpha(0.85f));
    // The hud points to the number, while the plate around it is what starts hidden. Setting the
    // text alone does not bring the countdown up.
    hud.bombTimer = &Title(timerPlate, "3", Fill(4));
    timerPlate.SetActive(false);
}

/// The objective, which confirms itself after a moment.
void BuildObjective(PrisonGameManager& manager, Object& gameplay) {
    const LevelDialogParts objective = LevelDialog(gameplay, "Objective", LevelNews::Objective, "Objective", "");
    // The card is on from the start, but its parent group is still off, so it appears together
    // with the gameplay controls.
    objective.root.SetActive(true);
    // The card is built with an empty message, and the manager writes the objective through this
    // handle.
    manager.objText = objective.message;
    Button& ok = PrimaryButton(objective.buttons, "EnableEnemies", "OK", kDialogButton, icons::kCheck);
    ok.onClick.Add(manager, &PrisonGameManager::EnableEnemies);
    ok.onClick.Add(objective.root, &Object::SetActive, false);
    manager.ObjectiveOkay = ok;
    // Once the card has closed, by the player or by itself, the objective stays under the health bar.
    Object& line = Plate(gameplay, "ObjectiveLine", At(kTopLeft, {112, -88}, {420, 64}), theme::kPanel.WithAlpha(0.8f));
    Emblem(line, icons::kBullseye, At(kLeft, {8, 0}, {48, 48}));
    Text& lineText = HudLabel(line, "", Inset(66, 4, 12, 4), Align::Left);
    lineText.fontSize = theme::kSmallSize;
    line.SetActive(false);
    // The text is copied when OK is pressed, not now, because the card is still blank while the
    // HUD is being built. The Refs are checked first, so a press after one of the objects is gone
    // does nothing.
    ok.onClick.Add([line = Ref{line}, lineText = Ref{lineText}, card = Ref{objective.message}] {
        if (!line || !lineText || !card) return;
        lineText->text = card->text;
        line->SetActive(true);
    });
}

/// The hints of the powers: a highlighted copy of a power's button over a dimmed screen.
void BuildPowerHints(Object& canvas, Object& powers) {
    auto& tutorials = canvas.Add<TutorialManagerPrison>();
    Object& tutorialPanel = Dimmer(canvas, "TutorialPanel", 0.55f);
    tutorialPanel.SetActive(false);
    tutorials.TutorialPanel = tutorialPanel;
    for (int i = 0; i < 6; ++i) {
        Object& entry = Group(tutorialPanel, "Hint" + std::to_string(i), Fill());
        Plate(entry, "Caption", At(kCenter, {-120, 40}, {560, 120}), theme::kPanel);
        Label(entry, kHintTexts[std::size_t(i)], At(kCenter, {-120, 40}, {520, 100}));
        // The number to close differs from the entry: entry 2, the axe, closes hint 5, and entry
        // 3, the fireball, closes hint 2.
        const int hint = kHintOfEntry[std::size_t(i)];
        TouchButton& copy = OfferButton(entry, fmt::format("DisableTutorial:{}", hint), kPowers[i].icon,
                                        kPowers[i].caption, ActionSlot(kPowers[i].slot));
        // The copy stands in the same slot as the real button and must answer to touch alone; a
        // shortcut of its own would compete for the keyboard.
        copy.shortcut.reset();
        // Tapping the copy dismisses the hint and does not use the power.
        copy.onClick.Add(tutorials, &TutorialManagerPrison::DisableTutorial, hint);
        entry.SetActive(false);
        // The list is in entry order, the order of kPowers, and not in the order of the hint
        // numbers.
        tutorials.PowerUpButtonsTutorial.emplace_back(&entry);
    }
    tutorials.PowerUpButtons = {powers};
}

/// The camera tutorials, which close once the player has walked and looked.
void BuildCameraTutorials(PrisonGameManager& manager, ActivePlayerController& chooser, Object& gameplay,
                          PowerupsUnlockManager& unlocks, const Sticks& sticks, Object& powers) {
    Object& joystickTutorial = Group(gameplay, "JoystickTutorial", Fill());
    Plate(joystickTutorial, "Caption", At(kBottomLeft, {300, 200}, {420, 72}), theme::kPanel.WithAlpha(0.9f));
    Label(joystickTutorial, "Push the joystick to walk", At(kBottomLeft, {300, 200}, {400, 64}));
    joystickTutorial.Add<EnableSwipteTutorial>();
    joystickTutorial.SetActive(false);
    Object& swipeTutorial = Group(gameplay, "SwipeTutorial", Fill());
    Plate(swipeTutorial, "Caption", At(kCenter, {0, 120}, {460, 72}), theme::kPanel.WithAlpha(0.9f));
    Label(swipeTutorial, "Swipe the screen to look around", At(kCenter, {0, 120}, {440, 64}));
    Icon(swipeTutorial, icons::kSwipe, At(kCenter, {0, 20}, {96, 96}), theme::kAction);
    swipeTutorial.SetActive(false);
    unlocks.JoystickTutorial = joystickTutorial;
    unlocks.SwipeTutorial = swipeTutorial;
    unlocks.joystick = sticks.stick.Owner();
    unlocks.TrackPad = sticks.pad.Owner();
    unlocks.ButtonControls = {powers};
    // The listeners go on the prisoners present now, so playerArray must be filled before BuildHud
    // is called. One added later would not close the tutorials.
    for (const Ref<Object>& prisoner : chooser.playerArray) {
        // The stored setting is read at every push, so once it is no longer 0 walking leaves the
        // tutorial alone. The manager of the unlocks is found through its static instance and may
        // be absent.
        prisoner->Require<ThirdPersonUserControl>().onStickPushed.Add([] {
            if (Prefs::GetInt(kJoystickTutorialKey) == 0 && PowerupsUnlockManager::instance)
                PowerupsUnlockManager::instance->DisableJoystickTut();
        });
        // A swipe counts only while isSwipeTutorial is set, so looking around earlier does not use
        // up the lesson.
        prisoner->Require<ThirdPersonCharacter>().onSwipe.Add([&manager] {
            if (manager.isSwipeTutorial && Prefs::GetInt(kSwipeTutorialKey) == 0 && PowerupsUnlockManager::instance)
                PowerupsUnlockManager::instance->DisableSwipeTut();
        });
    }
}

/// The ends of a level, on a canvas of their own: the HUD's is switched off while the key is taken.
void BuildLevelEnds(PrisonGameManager& manager) {
    Object& dialogs = ScreenCanvas("PrisonDialogs", theme::order::kDialog);
    // Continue here and Retry on the failed card both call ReloadScene, so the buttons do not
    // decide which level comes next.
    const LevelDialogParts complete =
        LevelDialog(dialogs, "LevelComplete", LevelNews::Complete, "Level complete", "You broke through. +300 coins");
    PrimaryButton(complete.buttons, "ReloadScene", "Continue", kDialogButton, icons::kNext)
        .onClick.Add(manager, &PrisonGameManager::ReloadScene);
    SecondaryButton(complete.buttons, "HomeScene", "Home", kDialogButton, icons::kHome)
        .onClick.Add(manager, &PrisonGameManager::HomeScene);
    manager.LevelCompleteCanvas = complete.root;
    manager.completeText = complete.message;
    const LevelDialogParts failed =
        LevelDialog(dialogs, "LevelFailed", LevelNews::Failed, "Caught", "The guards got the better of you.");
    PrimaryButton(failed.buttons, "ReloadScene", "Retry", kDialogButton, icons::kRestart)
        .onClick.Add(manager, &PrisonGameManager::ReloadScene);
    SecondaryButton(failed.buttons, "HomeScene", "Home", kDialogButton, icons::kHome)
        .onClick.Add(manager, &PrisonGameManager::HomeScene);
    manager.LevelFailedCanvas = failed.root;
    // It sits on the card's root, so showing the card is what makes it choose the words. The title
    // and message given above remain if it cannot.
    auto& failedMessage = failed.root.Add<FailedMessage>();
    failedMessage.title = failed.title;
    failedMessage.message = failed.message;
    const LevelDialogParts paused = LevelDialog(dialogs, "LevelPaused", LevelNews::Paused, "Paused", "Take a breath.");
    // The back key that paused the level resumes it.
    BindBackKey(PrimaryButton(paused.buttons, "PauseResume:0", "Resume", kDialogButton, icons::kPlay))
        .onClick.Add(manager, &PrisonGameManager::PauseResume, false);
    SecondaryButton(paused.buttons, "HomeScene", "Home", kDialogButton, icons::kHome)
        .onClick.Add(manager, &PrisonGameManager::HomeScene);
    manager.LevelPausedCanvas = paused.root;
}

/// Over the cut-scenes: their captions, and the notice that no video can skip them now.
void BuildCutSceneLayer(PrisonGameManager& manager, Object& canvas, HudParts& hud) {
    // The layer hangs on the canvas beside the gameplay group, so captions can show while the
    // controls are off.
    Object& cutLayer = Group(canvas, "CutSceneLayer", Fill());
    hud.cutSceneLayer = &cutLayer;
    Object& notice = Plate(cutLayer, "AdNotAvailable", At(kBottom, {0, 200}, {420, 64}), theme::kPanel);
    Label(notice, "No video right now", Fill(8));
    notice.SetActive(false);
    manager.AdNotAvailableText = notice;
}

} // namespace

// The result is a set of handles to objects that live in the scene. The order of the calls
// matters: the sticks come first, the powers before everything that uses their buttons or their
// group, and the locks before the camera tutorials, which need the unlock manager.
HudParts BuildHud(PrisonGameManager& manager, ActivePlayerController& chooser) {
    HudParts hud;
    Object& canvas = ScreenCanvas("PrisonHud", theme::order::kHud);
    hud.canvas = &canvas;
    manager.uiCanvas = canvas.Get<Canvas>();

    Object& gameplay = Group(canvas, "GameplayUI");
    // Switched off before it is filled, so none of the controls show until the group is turned on
    // through gameplayUI.
    gameplay.SetActive(false);
    manager.gameplayUI = gameplay;
    const Sticks sticks = BuildSticks(manager, gameplay);
    BuildTopBar(manager, canvas, gameplay);
    const PowerButtons buttons = BuildPowers(manager, chooser, canvas, gameplay, hud);
    BuildShoot(manager, chooser, gameplay, hud);
    PowerupsUnlockManager& unlocks = BuildPowerLocks(canvas, buttons);
    BuildSpotOffers(manager, canvas, gameplay, hud);
    BuildObjective(manager, gameplay);
    BuildPowerHints(canvas, *hud.powers);
    BuildCameraTutorials(manager, chooser, gameplay, unlocks, sticks, *hud.powers);
    BuildLevelEnds(manager);
    BuildCutSceneLayer(manager, canvas, hud);
    return hud;
}

// Needs the layer that BuildHud put into hud. Every call adds another caption to it and returns it
// hidden, and the caller shows it when its cut-scene runs.
Object& BuildCaption(HudParts& hud, int level, const Json& data) {
    Object& caption = Group(*hud.cutSceneLayer, "Caption", Fill());
    Object& band =
        Plate(caption, "Band", BottomBand(theme::kBannerStrip + 12, 150, 160), theme::kPanel.WithAlpha(0.88f));
    // Levels are counted from 0 in the code and from 1 on the screen: level 0 reads LEVEL 1.
    Badge(band, fmt::format("LEVEL {}", level + 1), At(kTopLeft, {24, -16}, {140, 40}));
    Heading(band, data["name"].String(), At(kTopLeft, {180, -12}, {600, 48}), Align::Left);
    Label(band, data["intro"].String(), At(kBottomLeft, {24, 16}, {760, 60}), Align::Left);
    // The manager is looked up when the button is pressed, and without one the press does nothing.
    VideoButton(caption, "SkipUsingRwd", "Skip", At(kTopRight, {-24, -24}, {200, 72})).onClick.Add([] {
        if (PrisonGameManager::ins) PrisonGameManager::ins->SkipUsingRwd();
    });
    caption.SetActive(false);
    return caption;
}

} // namespace magpie::prison
