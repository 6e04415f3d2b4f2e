/*
 * Runs the dial safe: each frame it turns touches into a stethoscope position and a dial turn, and
 * tests the dial against the number list. OnStart places the hotspot and sets lockState to 1,
 * without which OnUpdate goes no further than tracking touches. Listening sets the volume of the
 * same audio source that plays the turning loop and the clicks, so loudness reveals the hotspot.
 * DialLeft and DialRight move dialTarget, then call TestNumber in the counting direction or
 * DialReset in the other. Passing the last number sets lockState to 2 and starts the unlock
 * sequence.
 */
#include "locks/PKSafeLock.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "kits/touch/TouchInput.h"
#include "locks/PKContainer.h"

#include <cmath>

namespace magpie::PKToolkit {
namespace {

bool IsTouch(const std::string& controls) { return controls == "android" || controls == "iphone"; }

} // namespace

// One number spans 3.6 degrees, and numbers fall as the angle grows: 90 degrees gives 100 - 25 =
// 75. An angle of 0 reads 100, and one that rounds to 100 steps reads 0.
int PKSafeLock::DialNumber() const { return 100 - int(std::nearbyint(dialTarget / 3.6f)); }

float PKSafeLock::Volume() const { return audio_ ? audio_->volume : 0; }

void PKSafeLock::OnStart() {
    audio_ = Owner().GetOrAdd<AudioSource>();
    controlsType = "android";
    Log::Info("{}", controlsType);
    if (activator) activator->SetActive(false);
    if (randomHotspot && hotspotObject)
        if (const auto* box = Owner().Get<BoxCollider>()) {
            // Shares of -0.5 to 0.5 around the box's centre keep the spot within its width and
            // height; z stays as it was placed.
            const float u1 = Random().Range(-0.5f, 0.5f), u2 = Random().Range(-0.5f, 0.5f);
            const Vec3 at = hotspotObject->LocalPosition();
            hotspotObject->SetLocalPosition({box->center.x + box->size.x * u1, box->center.y + box->size.y * u2, at.z});
        }
    // Read only after the random move, since the distance test compares against this stored world
    // position.
    if (hotspotObject) hotspot = hotspotObject->Position();
    if (direction != 1 && direction != -1) direction = 1;
    lockState = 1;
    audio_->volume = 0;
}

void PKSafeLock::CheckTouch() {
    const auto touches = Input::Touches();
    // With three or more fingers, both claims stay as they were.
    if (touches.size() > 2) return;
    const float width = float(Screen::Size().x);
    for (int i = 0; i < int(touches.size()); ++i) {
        const Touch& touch = touches[std::size_t(i)];
        if (touch.phase == TouchPhase::Began) {
            // On a screen 1000 wide, a touch starting at 700 takes the stethoscope, one at 200 the
            // dial, and one at 450 neither. The claim lasts until the touch ends, wherever it
            // slides.
            if (touch.position.x > 0.6f * width) touchStethoscope = true, touchStethoscopeIndex = i;
            if (touch.position.x < 0.3f * width) touchDial = true, touchDialIndex = i;
        } else if (touch.phase == TouchPhase::Ended) {
            if (i == touchStethoscopeIndex) touchStethoscope = false, touchStethoscopeIndex = -1;
            if (i == touchDialIndex) touchDial = false, touchDialIndex = -1;
        }
    }
}

float PKSafeLock::DialMove(int index) const {
    const auto touches = Input::Touches();
    // A lone finger is used whatever the index says; the index only chooses between two.
    if (touches.size() == 1) return touches[0].delta.x;
    if (touches.size() == 2 && index >= 0 && index < 2) return touches[std::size_t(index)].delta.x;
    return 0;
}

void PKSafeLock::OnUpdate() {
    const bool touchControls = IsTouch(controlsType);
    if (touchControls) CheckTouch();
    if (lockState != 1) return;
    const auto touches = Input::Touches();
    const float dt = Time::Delta();

    // Listening: the source plays louder near the hotspot, and only while the stethoscope is held still.
    std::optional<bool> moving;
    Vec2 pointer = Input::PointerPosition();
    if (touchControls && touchStethoscope) {
        if (touches.size() == 1) {
            moving = touches[0].phase == TouchPhase::Moved;
            pointer = touches[0].position;
        } else if (touches.size() == 2 && touchStethoscopeIndex >= 0 && touchStethoscopeIndex < 2) {
            moving = touches[std::size_t(touchStethoscopeIndex)].phase == TouchPhase::Moved;
            pointer = touches[std::size_t(touchStethoscopeIndex)].position;
        }
    } else {
        moving = TouchInput::Axis("Mouse X") != 0;
    }
    // This asks whether a state was found, not whether it is true. With no usable touch, focus
    // keeps its value.
    if (moving) {
        // Focus closes in on 1 when still and 0 when moving: a 0.02 s frame covers a tenth of the
        // gap. The cap at 1 stops a long frame from overshooting.
        const float t = std::min(5 * dt, 1.f);
        focus += ((*moving ? 0.f : 1.f) - focus) * t;
    }
    // Only a ray that hits this very object moves the stethoscope; on a miss the volume stays at
    // its last value.
    if (cameraObject)
        if (const auto hit = Physics::Raycast(cameraObject->ScreenRay(pointer), 50, {kCloseUpLayer});
            hit && &hit->collider->Owner() == &Owner() && stethoscope) {
            stethoscope->SetPosition(hit->point + Vec3{0, 0, 0.02f});
            stethoscope->Translate({0, 0, -0.02f * focus});
            const float d = Distance(stethoscope->Position(), hotspot);
            const float r = hotspotRange, f = hotspotFalloff;
            // Full inside the range and silent past range plus falloff. In between the quotient
            // can exceed 1 (0.06 away gives 0.09 / 0.05 = 1.8), hence the clamp. Focus then fades
            // the result while the stethoscope moves.
            float v = d > r + f ? 0 : d > r ? (r + f - d) / r : 1;
            audio_->volume = std::clamp(v, 0.f, 1.f) * focus;
        }

    // Dialling.
    const float h = TouchInput::Axis("Horizontal");
    float x = 0;
    const bool touchDialling = touchControls && touchDial;
    if (touchDialling) {
        x = touches.size() == 2 ? -DialMove(touchDialIndex) : DialMove(touchDialIndex);
        // Only the sign of the drag counts; the dial turns at dialSpeed however fast the finger
        // moves.
        if (x > 0) DialRight(1);
        if (x < 0) DialLeft(1);
    } else {
        if (h > 0) DialLeft(1);
        if (h < 0) DialRight(1);
    }
    dialResetCount = std::clamp(dialResetCount, 0.f, dialReset * 3.6f);
    // A finger resting on the dial neither turns it nor stops the loop; the loop ends once the
    // dial is released.
    if (touchDialling) {
        if (x != 0) DialRotate();
    } else if (h != 0) {
        DialRotate();
    } else if (audio_->IsPlaying()) {
        audio_->Stop();
    }
    if (sequenceIndex >= std::ssize(sequence)) {
        // Set before Unlock so that the next OnUpdate returns early and the unlock is requested
        // once. An empty sequence gets here on the first listening frame.
        lockState = 2;
        Unlock();
    }
}

void PKSafeLock::TestNumber() {
    // The bounds test must come first, as it guards the index. Numbers must match exactly, so a
    // frame's turn should stay under 3.6 degrees: at speed 100 and 1/60 s it is about 1.7.
    if (sequenceIndex >= std::ssize(sequence) || DialNumber() != sequence[std::size_t(sequenceIndex)]) return;
    ++sequenceIndex;
    dialResetCount = 0;
    // The next number counts only when approached from the other side.
    direction = -direction;
    if (soundClick) audio_->PlayOneShot(soundClick);
    onClick.Invoke(audio_->volume);
}

void PKSafeLock::DialRight(float factor) {
    dialTarget += dialSpeed * Time::Delta() * factor;
    // One subtraction is enough while a single step stays below a full turn.
    if (dialTarget > 360) dialTarget -= 360;
    if (direction == 1) {
        DialReset();
        return;
    }
    TestNumber();
}

void PKSafeLock::DialLeft(float factor) {
    dialTarget -= dialSpeed * Time::Delta() * factor;
    if (dialTarget < 0) dialTarget += 360;
    if (direction == -1) {
        DialReset();
        return;
    }
    TestNumber();
}

void PKSafeLock::DialReset() {
    // Wrong-way turning adds up, even across pauses, until a number clicks or the limit is
    // reached. A dialReset of 20 numbers is 72 degrees, or 0.72 s at speed 100.
    dialResetCount += dialSpeed * Time::Delta();
    if (dialResetCount < dialReset * 3.6f) return;
    if (sequenceIndex > 0) {
        // Each click flipped the direction once, so undoing as many flips restores the starting
        // direction.
        for (int clicked = 0; clicked < sequenceIndex; ++clicked) direction = -direction;
        sequenceIndex = 0;
    }
    dialResetCount = 0;
    if (soundReset) audio_->PlayOneShot(soundReset);
}

void PKSafeLock::DialRotate() {
    if (audio_->clip != soundTurn) audio_->clip = soundTurn;
    audio_->loop = true;
    // Started only when silent, since this runs on every turning frame.
    if (!audio_->IsPlaying() && soundTurn) audio_->Play();
    if (dial) {
        const Vec3 angles = dial->LocalEuler();
        // Rounded just as in DialNumber, so the face agrees with the tested number: 100 degrees
        // shows as 100.8, number 72.
        dial->SetLocalEuler({angles.x, angles.y, std::nearbyint(dialTarget / 3.6f) * 3.6f});
    }
}

void PKSafeLock::Unlock() {
    if (Decide()) StartSequence(UnlockSequence());
}

Sequence PKSafeLock::UnlockSequence() {
    // The turning loop must end before the unlock sound starts on the same source.
    audio_->Stop();
    if (soundUnlock) audio_->PlayOneShot(soundUnlock);
    Log::Info("Unlock PKSafeLock Opening");
    if (DevGameConstants::gamePlayMode == GamePlayMode::StoryMode) Switch(objectsToHide, false);
    co_await Seconds(2);
    OpenContainer();
    Exit();
}

void PKSafeLock::Exit() { LeaveToLevel(); }

void PKSafeLock::Abort() {
    // Whatever the safe was doing, it reports nothing now; the container gets the level's controls back.
    Abandon();
    Exit();
}

void PKSafeLock::OnGui() {
    const Vec2 screen = Gui::Size();
    if (Gui::Button(abortRect, abortText, guiSkin, "Abort", true)) {
        Abort();
        // Leaving now keeps the description from being drawn after the abort.
        return;
    }
    Gui::Label({0, screen.y - 100 - descriptionLift, screen.x, 100}, descriptionMobile, guiSkin);
}

} // namespace magpie::PKToolkit
