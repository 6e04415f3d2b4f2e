/*
 * Runs a lock that is opened by finding an angle with the pick and then turning the cylinder. Each
 * frame the update turns keys, pointer or fingers into either a pick movement or a turn, and a
 * turn is judged by how far the pick lies from the sweet spot: it advances the opening or wears
 * the pick down. One progress value drives the lock's animation, and one state number decides
 * whether input counts at all. Opening, breaking, failing and the rewarded opening run as
 * sequences that wait for their sounds. An ending first has to win Decide(), so that two endings
 * do not both run.
 */
#include "locks/PKLock.h"

#include "ads/common/AdEnums.h"
#include "ads/startup/Tavrion.h"
#include "economy/experience/PlayerStatsHandler.h"
#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventHandler.h"
#include "framework/sound/SoundManager.h"
#include "heist/Switching.h"
#include "heist/flow/GamePlayManager.h"
#include "kits/markers/HudMarkers.h"
#include "kits/touch/TouchInput.h"
#include "locks/PKContainer.h"
#include "locks/PKInventory.h"

namespace magpie::PKToolkit {
namespace {

constexpr Color kGreen{0, 1, 0, 1}, kNeutral{1, 1, 1, 0};

// Does nothing where there is no open-world script. OnEnable() stops the clock and Exit() starts
// it again, so a new way out of the lock has to pass through Exit().
void StopClock(bool stopped) {
    if (GamePlayManager::instance && GamePlayManager::instance->openWorldScript)
        GamePlayManager::instance->openWorldScript->stopTime = stopped;
}

void SetOutline(const Object& object, Color color) {
    if (auto* renderer = object.GetInChildren<Visual>(Search::IncludeInactive))
        if (const MaterialPtr& material = renderer->OwnMaterial()) material->SetColor("_OutlineColor", color);
}

// The match is exact and case-sensitive. OnStart() sets "android", which turns the finger handling
// on.
bool IsTouch(const std::string& controls) { return controls == "android" || controls == "iphone"; }

} // namespace

// The full scale of unlockProgress, which is a time within the "Unlock" clip. Without a clip
// player the scale is 1, so at an unlockSpeed of 1 the lock takes one second of steady turning.
float PKLock::UnlockLength() const { return animation_ ? animation_->Length("Unlock") : 1; }

// Gives a signed angle so that it can be compared with a sweet spot on either side of zero: 350
// becomes -10, 30 stays 30 and 180 becomes -180. Without a pick it reads 0.
float PKLock::PickAngle() const {
    float z = lockpick ? lockpick->LocalEuler().z : 0;
    // fmod keeps the sign of its input, so one pass could leave a negative angle. Adding 360 and
    // wrapping again turns -30 into 330, which the next line turns back into -30.
    z = std::fmod(std::fmod(z, 360.f) + 360.f, 360.f);
    return z - float(z < 180 ? 0 : 360);
}

int PKLock::PicksLeft() const {
    const auto* inventory = activator ? activator->Get<PKInventory>() : nullptr;
    // The index is static, shared by all locks of this class and set from outside, so it may not
    // fit this activator's list.
    if (!inventory || requiredToolIndex < 0 || requiredToolIndex >= std::ssize(inventory->inventory)) return 0;
    return inventory->inventory[std::size_t(requiredToolIndex)].count;
}

// Replaces whatever layerMask and controlsType held before, hides the activator while the lock is
// on screen and gives the first pick its full health.
void PKLock::OnStart() {
    audio_ = Owner().GetOrAdd<AudioSource>();
    animation_ = Owner().Get<ClipPlayer>();
    isAdAvailable = false;
    if (Tavrion::Instance()) Switch(VideoBtn, false);
    layerMask = kPKlayer;
    Switch(tutorialText, false);
    Switch(tutorialImage, false);
    controlsType = "android";
    if (activator) activator->SetActive(false);
    lockpickHealthCount = lockpickHealth;
    if (randomSweetspot) {
        // Keeps the whole sweet spot, falloff included, inside the rotate range. With 90, 20 and
        // 10 the room is 60, so the centre lands between -60 and 60 and the outermost edge at 90.
        // With no room left, the preset sweetspot stays.
        const float room = rotateRange - sweetspotRange - sweetspotFalloff;
        if (room > 0)
            sweetspot = Random().Range(-1.f, 1.f) * room;
        else
            Log::Warning("Rotate range must not be larger than Sweet Spot Range + Sweet Spot Falloff");
    }
    Prefs::SetInt("lockpaneltutorial", 1);
    Switch(tutorialText, true);
    Switch(tutorialImage, true);
    if (animation_) {
        // Speed 0 keeps the clip from running by itself, because OnUpdate() sets its time from
        // unlockProgress. If there is no intro to play, the clip is started here and the first
        // update moves on to picking.
        animation_->SetSpeed("Unlock", 0);
        if (!animation_->Play("Intro")) animation_->Play("Unlock");
    }
}

void PKLock::OnEnable() {
    StopClock(true);
    EventHandler::OnLevelFail.AddListener(*this, &PKLock::TimeUp);
    if (Tavrion* ads = Tavrion::Instance()) {
        ads->hideBigBanner();
        // The button is offered only while a rewarded video is ready to be shown.
        if (!ads->isRewardedVideoAvailable(reporting::Placeholders::Default, true)) Switch(VideoBtn, false);
    }
}

void PKLock::OnDisable() { EventHandler::OnLevelFail.RemoveListener(*this, &PKLock::TimeUp); }

// The ray meets only layerMask, and the button is recognised by its object name, so renaming that
// object in the scene disables it.
void PKLock::TryUnlockButton(Vec2 screen) {
    if (!mCamera) return;
    const auto hit = Physics::Raycast(mCamera->ScreenRay(screen), Physics::kFar, {layerMask});
    if (hit && hit->collider->Owner().name == "unLockButton") UnlockNowStep();
}

// Only raises the flag and swaps the labels. The turning itself happens in OnUpdate(), frame after
// frame, so the button need not be held.
void PKLock::UnlockNowStep() {
    Switch(unlockingSuccessProgressText, true);
    Switch(tutorialText, false);
    Switch(unlockingSuccessText, false);
    UnlockNow = true;
}

// Undoes UnlockNowStep(), after which OnUpdate() lets the pick move and the cylinder spring back.
void PKLock::LetGoOfKnob() {
    UnlockNow = false;
    Switch(unlockingSuccessProgressText, false);
    Switch(tutorialText, true);
    if (SoundManager::instance) SoundManager::instance->PlayLockClickSound(0);
}

// rotatePivot, not the object's rotation, is the source of the pick's angle. The limit is a fixed
// 90 degrees either way and does not follow rotateRange. The x and y angles are passed through as
// they are, since BreakProgress() shakes them.
void PKLock::MovePick(float degrees) {
    rotatePivot = std::clamp(rotatePivot + degrees, -90.f, 90.f);
    if (!lockpick) return;
    const Vec3 angles = lockpick->LocalEuler();
    lockpick->SetLocalEuler({angles.x, angles.y, rotatePivot});
}

// Gives the fingers their roles by position in the touch list: the first moves the pick, the
// second turns the cylinder. With three or more fingers nothing is registered or released. Each
// new touch is also tried against the on-lock button.
void PKLock::RegisterTouches() {
    const auto touches = Input::Touches();
    if (!IsTouch(controlsType) || touches.size() >= 3) return;
    for (int j = 0; j < int(touches.size()); ++j) {
        const Touch& touch = touches[std::size_t(j)];
        if (touch.phase == TouchPhase::Began) {
            if (j == 0 && !touchLockpick) {
                touchLockpick = true;
                touchLockpickIndex = 0;
            } else if (j == 1 && !touchUnlock) {
                touchUnlock = true;
                touchUnlockIndex = 1;
            }
        } else if (touch.phase == TouchPhase::Ended) {
            if (touchLockpickIndex == j) touchLockpick = false, touchLockpickIndex = -1;
            if (touchUnlockIndex == j) touchUnlock = false, touchUnlockIndex = -1;
        }
        if (touch.phase == TouchPhase::Began) TryUnlockButton(touch.position);
    }
}

void PKLock::OnUpdate() {
    // After a rewarded opening the clip runs at its own speed. Going on would set its time back to
    // unlockProgress every frame.
    if (isAdAvailable) return;
    CheckPickSound();
    if (Input::Pressed(Key::K)) PlayButtonImage(false);
    if (Input::Pressed(Key::J)) PlayButtonImage(true);
    RegisterTouches();

    const auto touches = Input::Touches();
    const bool touchControls = IsTouch(controlsType);
    // Input waits until an animation on the pick itself has finished.
    const bool pickAnimating = lockpick && lockpick->Get<ClipPlayer>() && lockpick->Get<ClipPlayer>()->IsPlaying();
    if (lockState == 1 && !pickAnimating) {
        bool handled = false;
        // While the second finger has its role, this block handles the frame alone. The
        // spring-back further down is then skipped, so progress holds even in a frame where
        // nothing turns.
        if (touchControls && touchUnlock && !touches.empty()) {
            handled = true;
            if (touches.size() == 1) {
                // The pick finger has lifted; the cylinder finger that stays keeps turning.
                if (touches[0].Lifted()) {
                    touchLockpick = touchUnlock = false;
                    touchLockpickIndex = touchUnlockIndex = -1;
                } else {
                    RotateCylinder();
                }
            } else if (touches.size() == 2) {
                if (touches[0].Lifted() && touchLockpickIndex == 0) touchLockpick = false, touchLockpickIndex = -1;
                if (touches[1].Lifted()) {
                    if (touchUnlockIndex == 1) touchUnlock = false, touchUnlockIndex = -1;
                } else if (touches[1].phase != TouchPhase::Moved && touchUnlockIndex == 1) {
                    RotateCylinder();
                }
            } else {
                handled = false;
            }
        }
        if (!handled) {
            // Either direction of the axis turns the cylinder the same way, as only a value other
            // than zero is tested.
            if (TouchInput::Axis("Horizontal") != 0) {
                RotateCylinder();
            } else if (UnlockNow) {
                RotateCylinder();
            } else {
                if (!touchLockpick || !touchControls) {
                    if (Input::PointerPressed()) {
                        Log::Info("*** UNLOCK ***  ");
                        TryUnlockButton(Input::PointerPosition());
                    }
                    // Moves by nothing but writes rotatePivot to the pick. A step made by E or Q
                    // below therefore shows on the next frame, where a value such as 91 is also
                    // clamped back to 90.
                    MovePick(0);
                    if (Input::Held(Key::E)) rotatePivot += 1;
                    if (Input::Held(Key::Q)) rotatePivot -= 1;
                } else if (!touches.empty()) {
                    const bool moving = touches[0].phase == TouchPhase::Moved;
                    if ((touches.size() == 1 && moving) || (touches.size() == 2 && touchLockpickIndex == 0 && moving)) {
                        // A swipe of 40 at the default lever speed of 0.25 turns the pick by 10
                        // degrees.
                        MovePick(touches[0].delta.x * lockPickLeverRotationSpeed);
                        if (touches.size() == 1) Log::Info("Touch Delta {}", touches[0].delta.x);
                    }
                }
                // With no turn applied, the cylinder springs back at the same rate at which it
                // opens.
                unlockProgress -= unlockSpeed * Time::Delta();
                if (audio_ && audio_->IsPlaying()) audio_->Stop();
            }
        }
    }
    // Needed because the spring-back can go below zero and the shaking in BreakProgress() can go
    // past either end.
    unlockProgress = std::clamp(unlockProgress, 0.f, UnlockLength());
    // Picking starts once the intro has ended. This stands after the input block, so the first
    // turn is possible on the following frame.
    if (lockState == 0 && (!animation_ || !animation_->IsPlaying("Intro"))) {
        if (animation_) animation_->Play("Unlock");
        lockState = 1;
    }
    if (animation_) animation_->SetClipTime("Unlock", unlockProgress);
}

// Sorts the pick's angle into three zones. With a spot at 0, a range of 20 and a falloff of 10, up
// to 20 degrees off turns freely, beyond 30 always strains the pick, and between them the cylinder
// turns only part of the way. With a falloff of 0 the first two tests cover every angle, so the
// divisions by f are not reached.
void PKLock::RotateCylinder() {
    const float z = PickAngle(), s = sweetspot, r = sweetspotRange, f = sweetspotFalloff;
    // A clip of no length counts as fully turned, so the falloff bands only strain the pick and
    // just the inner zone opens the lock.
    const float t = UnlockLength() > 0 ? unlockProgress / UnlockLength() : 1;
    if (z < s - r - f || z > s + r + f) {
        BreakProgress();
    } else if (z >= s - r && z <= s + r) {
        Log::Info("UnlockProgress() 3");
        UnlockProgress();
    } else if (z < s - r) {
        // The nearer the pick is to the inner zone, the further the cylinder goes: at -25 the
        // limit is 0.5, at -29 it is 0.1. Past the limit the pick starts to wear.
        const float limit = 1 - ((s - r) - z) / f;
        if (t < limit) {
            Log::Info("UnlockProgress() 1");
            UnlockProgress();
        } else {
            BreakProgress();
        }
    } else {
        // The mirror image for the other side: at 28 the limit is 1 - 8 / 10 = 0.2.
        const float limit = 1 - (z - (s + r)) / f;
        if (t < limit) {
            Log::Info("UnlockProgress() 2");
            UnlockProgress();
        } else {
            BreakProgress();
        }
    }
}

// Called on every frame of a turn, so it starts the sound only if the clip has changed or has
// stopped. A null clip ends the previous sound and leaves silence.
void PKLock::PlayLoop(const AudioClipPtr& clip) {
    if (!audio_) return;
    if (audio_->clip != clip) {
        audio_->Stop();
        audio_->clip = clip;
    }
    audio_->loop = true;
    if (!audio_->IsPlaying() && clip) audio_->Play();
}

void PKLock::UnlockProgress() {
    Switch(VideoBtn, false);
    PlayLoop(soundTurn);
    unlockProgress += unlockSpeed * Time::Delta();
    // The state test lets the opening happen once. State 3 then also closes the input block in
    // OnUpdate().
    if (unlockProgress >= UnlockLength() && lockState == 1) {
        unlockProgress = UnlockLength();
        lockState = 3;
        Switch(unlockingSuccessText, true);
        Switch(unlockingSuccessProgressText, false);
        Switch(tutorialText, false);
        if (Decide()) StartSequence(UnlockSequence());
    }
}

void PKLock::BreakProgress() {
    // The knob turns the cylinder for the player only while it gives. Where the pick binds, the knob lets go and the
    // pick is free to move again: a pick breaks only while the player holds the turn.
    if (UnlockNow) return LetGoOfKnob();
    PlayLoop(soundStuck);
    // With the default health of 100 and a breakSpeed of 1, a pick lasts 100 seconds of straining.
    // The wear stays when the player eases off and is reset only with a new pick.
    lockpickHealthCount -= breakSpeed * Time::Delta();
    // Makes the cylinder tremble around its place. This cannot open the lock, since completion is
    // tested only in UnlockProgress().
    unlockProgress += Random().Range(-unlockSpeed, unlockSpeed) * Time::Delta();
    if (lockpick) {
        // Only x and y shake. The zones are judged by z, so shaking it would move the pick in or
        // out of the sweet spot.
        const float z = lockpick->LocalEuler().z;
        lockpick->SetLocalEuler({Random().Range(-jitter, jitter), Random().Range(-jitter, jitter), z});
    }
    if (lockpickHealthCount <= 0) {
        lockpickHealthCount = 0;
        // State 2 keeps OnUpdate() from turning, so this sequence is not started again while the
        // pick is breaking.
        lockState = 2;
        StartSequence(BreakSequence());
    }
}

// Runs every frame, so the flags keep a zone's click from repeating while the pick rests there.
// Click 0 belongs to the side below the spot, 3 to the spot itself and 2 to the side above.
void PKLock::CheckPickSound() {
    const float z = PickAngle();
    const bool inside = z >= sweetspot - sweetspotRange && z <= sweetspot + sweetspotRange;
    if (inside) {
        if (lockClick3) return;
        if (lockpick) SetOutline(*lockpick, kGreen);
        if (SoundManager::instance) SoundManager::instance->PlayLockClickSound(3);
        lockClick3 = true;
        Switch(unLockButtonImage, true);
        Log::Info("Playing Animation ");
        PlayButtonImage(true);
        return;
    }
    if (lockpick) SetOutline(*lockpick, kNeutral);
    Switch(unLockButtonImage, false);
    PlayButtonImage(false);
    if (z < sweetspot - sweetspotRange) {
        lockClick2 = false;
        if (!lockClick1) {
            if (SoundManager::instance) SoundManager::instance->PlayLockClickSound(0);
            lockClick1 = true;
            lockClick3 = false;
        }
    } else {
        lockClick1 = false;
        if (!lockClick2) {
            if (SoundManager::instance) SoundManager::instance->PlayLockClickSound(2);
            lockClick2 = true;
            lockClick3 = false;
        }
    }
}

void PKLock::PlayButtonImage(bool forwards) {
    if (!lockButtonImageAnimation) return;
    const float speed = forwards ? 1.f : -1.f;
    // CheckPickSound() asks for this on every frame outside the spot. A run already going in the
    // wanted direction is left alone.
    if (lockButtonImageAnimation->Speed("") == speed && lockButtonImageAnimation->IsPlaying()) return;
    lockButtonImageAnimation->SetSpeed("", speed);
    lockButtonImageAnimation->Play();
}

// Throws a physical copy of the pick that vanishes after three seconds, and only hides the real
// one, because the same object returns as the next pick.
Sequence PKLock::BreakSequence() {
    if (audio_) audio_->Stop();
    if (lockpick) {
        Object& copy = Object::Create("BrokenPick", lockpick->Position());
        copy.SetRotation(lockpick->Rotation());
        copy.SetLocalScale(lockpick->WorldScale());
        copy.SetLayer(lockpick->Layer());
        if (auto* shown = lockpick->GetInChildren<MeshRenderer>(Search::IncludeInactive))
            copy.Add<MeshRenderer>(shown->mesh, shown->SharedMaterial());
        auto& body = copy.Add<RigidBody>();
        body.useGravity = true;
        body.AddForce(kUp * 50.f + kForward * 20.f);
        copy.Destroy(3);
        lockpick->SetActive(false);
    }
    if (audio_ && soundBreak) audio_->PlayOneShot(soundBreak);
    co_await Seconds(delayAfterBreak);
    // Looked up after the wait, so that the count is the one that holds now.
    auto* inventory = activator ? activator->Get<PKInventory>() : nullptr;
    if (inventory && requiredToolIndex >= 0 && requiredToolIndex < std::ssize(inventory->inventory)) {
        int& count = inventory->inventory[std::size_t(requiredToolIndex)].count;
        // Going from 2 to 1 brings out another pick, while going from 1 to 0 destroys the pick and
        // fails the lock, with the state left at 2. Without an inventory, a fitting index or a
        // count of at least 1, nothing is charged and the pick returns.
        if (count >= 1) {
            --count;
            if (count <= 0) {
                if (lockpick) lockpick->Destroy();
                if (Decide()) co_await FailSequence();
                co_return;
            }
        }
    }
    Switch(lockpick, true);
    lockState = 1;
    // Fingers still on the screen lose their roles and have to touch again before they count.
    touchLockpick = touchUnlock = false;
    touchLockpickIndex = touchUnlockIndex = -1;
    lockpickHealthCount = lockpickHealth;
    onPickBroken.Invoke();
}

Sequence PKLock::UnlockSequence() {
    if (audio_) audio_->Stop();
    if (audio_ && soundUnlock) audio_->PlayOneShot(soundUnlock);
    Log::Info("-> Unlock PKLock Opening");
    co_await Seconds(1);
    // Experience is sent only when OpenContainer() reports true, but the lock is left either way.
    if (OpenContainer()) {
        EventHandler::AddExperience.Send("LockPick", 25);
        EventHandler::AddExperience.Send("Player", 50);
    }
    Exit();
}

// The video ends some time later, when the lock may be gone, so the callback holds a reference and
// tests it first. Without a ready video nothing happens.
void PKLock::UnlockDoorCall() {
    Tavrion* ads = Tavrion::Instance();
    if (ads && ads->isRewardedVideoAvailable(reporting::Placeholders::Default, true))
        ads->showRewardedVideoAds(reporting::Placeholders::Default, " ", [lock = Ref<PKLock>(this)] {
            if (lock) lock->UnlockDoor();
        });
}

void PKLock::UnlockDoor() {
    // A reward that arrives after another ending has been decided changes nothing.
    if (!Decide()) return;
    isAdAvailable = true;
    Switch(VideoBtn, false);
    if (animation_) {
        // OnStart() set this speed to 0, so without this line the opening would stand still.
        animation_->SetSpeed("Unlock", 1);
        animation_->Play("Unlock");
    }
    PlayLoop(soundTurn);
    if (unLockButtonImage) unLockButtonImage->Destroy();
    Switch(unLockButtonImageGreen, true);
    Switch(unlockingSuccessText, true);
    Switch(unlockingSuccessProgressText, false);
    Switch(tutorialText, false);
    StartSequence(RewardedSequence());
}

// Differs from UnlockSequence() in its rewards: it raises SuccessCalls and adds to levelLockpickXP
// whatever OpenContainer() returns. Exit() comes last because it leaves for the level.
Sequence PKLock::RewardedSequence() {
    if (audio_) audio_->Stop();
    if (audio_ && soundUnlock) audio_->PlayOneShot(soundUnlock);
    PlayButtonImage(false);
    Log::Info("-> Unlock PKLock Opening");
    co_await Seconds(1);
    OpenContainer();
    SuccessCalls.Invoke();
    if (GamePlayManager::instance) GamePlayManager::instance->ChangeCanvasState(true);
    if (PlayerStatsHandler::instance) PlayerStatsHandler::instance->levelLockpickXP += 20;
    if (GamePlayManager::instance) GamePlayManager::instance->ChangeLockPickButtonState(false);
    Exit();
}

void PKLock::TimeUp() {
    if (!Decide()) return;
    StartSequence(FailSequence());
}

// Does not call Decide() itself, so a caller has to win it first, as TimeUp() and BreakSequence()
// do.
Sequence PKLock::FailSequence() {
    if (audio_ && soundFail) audio_->PlayOneShot(soundFail);
    FailCalls.Invoke();
    co_await Seconds(1);
    FailContainer();
    Exit();
}

void PKLock::Exit() {
    // In modes 0 and 1 the markers keep whatever visibility they had.
    if (Prefs::GetInt("selectmode") != 0 && Prefs::GetInt("selectmode") != 1) HudMarkers::visible = true;
    StopClock(false);
    LeaveToLevel();
}

void PKLock::Abort() {
    // A pick that is breaking is spent, whether or not the player stays to see it.
    if (Decided() || lockState == 2) return;
    Abandon();
    Exit();
}

void PKLock::OnGui() {
    // Tests the same conditions as Abort(), so the button is not drawn when pressing it would do
    // nothing.
    if (!Decided() && lockState != 2 && Gui::Button(abortRect, abortText, abortSkin, "Abort", true)) Abort();
}

void PKLock::OutLineDummyLock() {
    if (dummyLockPick && dummyLockPick->ChildCount() > 0) SetOutline(dummyLockPick->Child(0), kGreen);
}

void PKLock::DisabeleImage() { Switch(tutorialImage, false); }

} // namespace magpie::PKToolkit
