/*
 * Runs a timed wire-cutting puzzle. OnStart shuffles the wires and gives them their roles by
 * renaming them; OnUpdate runs the clock, aims a ray at the wires and times how long a cut is
 * held. Cut then reads the wire's name to choose between Unlock, Fail and a faster clock. Both
 * outcomes pass through Decide before their sequence starts, and each sequence waits a moment
 * before it tells the container and leaves.
 */
#include "locks/PKBombLock.h"

#include "engine/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "heist/Switching.h"
#include "kits/touch/TouchInput.h"
#include "locks/PKContainer.h"

#include <cmath>

namespace magpie::PKToolkit {
namespace {

void Paint(Object& target, Color color) {
    if (auto* renderer = target.Get<Visual>())
        if (const MaterialPtr& material = renderer->OwnMaterial()) material->color = color;
}

/// "Fire1" is a press of one finger; a second finger makes it the orbit instead.
bool OneFinger() { return Input::Touches().size() <= 1; }

} // namespace

void PKBombLock::SetShader(Object& target, Shader shader) {
    if (auto* renderer = target.Get<Visual>())
        if (const MaterialPtr& material = renderer->OwnMaterial()) material->shader = shader;
}

std::string PKBombLock::ClockText() const {
    // Only the tenths are worked out here; minutes and seconds come from the fields, so a caller
    // updates those first. With 75.48 seconds left they hold 1 and 15, the fraction gives 4, and
    // the text is "01:15:4".
    const float tenths = std::floor(std::fmod(timeLeft, 1.f) * 10);
    return fmt::format("{:02}:{:02}:{}", minutes, seconds, int(tenths));
}

void PKBombLock::ShowClock(const std::string& text) const {
    if (!timerObject) return;
    if (auto* shown = timerObject->GetInChildren<WorldText>(Search::IncludeInactive)) shown->text = text;
}

void PKBombLock::OnStart() {
    audio_ = Owner().GetOrAdd<AudioSource>();
    if (activator) activator->SetActive(false);
    // Too many roles only bring a warning. They are dealt in the order win, fail, timer until the
    // wires run out, so the later roles go short.
    if (winWiresCount + failWiresCount + timerWiresCount > std::ssize(wires))
        Log::Warning("The number of win/fail/timer wires is larger than the total number of wires available");
    // Shuffling the wires puts the roles on different ones each time. Shuffling the colours
    // changes what a colour means, since the first three entries become win, fail and timer.
    RandomizeBuiltinArray(wires);
    RandomizeBuiltinArrayColor(wireColors);
    if (wireColors.size() > 2) {
        for (const Ref<Object>& wire : wires) {
            if (!wire) continue;
            // The severed look of the wire stays hidden until Cut shows it, and is painted like
            // the whole wire so that the two match.
            Object* cut = wire->FindChild("WireCut");
            if (cut) cut->SetActive(false);
            const auto assign = [&](const char* role, Color color) {
                // The name is the only record of the role, and Cut compares these exact strings.
                wire->name = role;
                Paint(*wire, color);
                if (cut) Paint(*cut, color);
            };
            // The counters are used up as roles are dealt. With one of each and five wires, two
            // wires keep their own name and colour, and cutting those changes neither the outcome
            // nor the clock.
            if (winWiresCount > 0) {
                --winWiresCount;
                assign("winWire", wireColors[0]);
            } else if (failWiresCount > 0) {
                --failWiresCount;
                assign("failWire", wireColors[1]);
            } else if (timerWiresCount > 0) {
                --timerWiresCount;
                assign("timerWire", wireColors[2]);
            }
        }
    } else {
        Log::Warning("Must have at least 3 wire colors");
    }
    highlightShader = FindShader("Self-Illumin/Diffuse").value_or(Shader::SelfLit);
    // The first visual's shader stands for the normal look, and is what wires and beeper get back
    // after a highlight.
    if (auto* body = Owner().GetInChildren<Visual>())
        if (const MaterialPtr material = body->SharedMaterial()) tempShader = material->shader;
    // The starting 99 seconds become 1 minute and 39 seconds.
    minutes = int(std::floor(timeLeft / 60));
    seconds = int(std::floor(timeLeft - 60 * minutes));
    ShowClock(ClockText());
    HideCutter(0);
}

void PKBombLock::OnUpdate() {
    const float dt = Time::Delta();
    if (!failure && !success) {
        // timerSpeed scales the clock: each timer wire multiplies it by timerSpeedChange, so it
        // goes from 1 to 1.1 and then 1.21.
        timeLeft -= dt * timerSpeed;
        if (timeLeft <= 0) {
            Fail();
        } else {
            minutes = int(std::floor(timeLeft / 60));
            seconds = int(std::floor(timeLeft - 60 * float(minutes)));
            ShowClock(ClockText());
        }
        if (timeLeft <= 10 && !failure) {
            // The count grows by 1.1 a second at the default setting. It starts at 1, so the first
            // beep comes as soon as ten seconds are left; later ones follow about 0.9 seconds
            // apart, and about 0.45 apart from five seconds on.
            beeperCount += dt * timerSpeedChange;
            float flash = 0;
            if (beeperCount >= 1)
                flash = 0.2f;
            else if (timeLeft <= 5 && beeperCount >= 0.5f)
                flash = 0.2f;
            else if (timeLeft <= 2 && beeperCount >= 0)
                flash = 0.5f;
            if (flash > 0) {
                HighlightObject(beeperObject, flash);
                beeperCount = 0;
            }
        }
        if (TouchInput::Held("Fire3") && cameraObject && !failure) {
            const float a = TouchInput::Axis("Mouse Y") * dt * -rotateSpeed;
            const float b = TouchInput::Axis("Mouse X") * dt * rotateSpeed;
            const Vec3 centre = Owner().Position();
            cameraObject->RotateAround(centre, cameraObject->Right(), a);
            cameraObject->RotateAround(centre, cameraObject->Up(), b);
            // The limit applies to the turn of a single frame. At 60 frames a second the default
            // speed gives 5 per unit of axis, so an axis value above 0.6 counts as shaking.
            if (std::abs(a) > rotateFailSpeed || std::abs(b) > rotateFailSpeed) {
                shakenAt_ = Time::Now();
                // Shaking time adds up over separate shakes, because a calm spell does not refill
                // the allowance.
                rotateFailTime -= dt;
                HighlightObject(beeperObject, 0.1f);
                if (rotateFailTime <= 0) Fail();
            }
        }
        if (!isCuttingWire && !failure && !success) {
            const auto* eye = cameraObject ? cameraObject->Get<Camera>() : nullptr;
            const auto hit =
                eye ? Physics::Raycast(eye->ScreenRay(Input::PointerPosition()), 100, {kCloseUpLayer}) : std::nullopt;
            // A wire already chosen is kept even if the pointer slides straight onto its
            // neighbour. It is let go when the ray hits nothing or the button is released.
            if (hit && hit->collider->Owner().tag == "PKwire" && !currentWire) {
                Object& wire = hit->collider->Owner();
                currentWire = wire;
                SetShader(wire, highlightShader);
                if (cutterObject)
                    if (Object* icon = wire.FindChild("IconCut")) {
                        cutterObject->SetPosition(icon->Position());
                        const Vec3 along = cutterObject->Position() - wire.Position();
                        // The cutter faces along the line from the wire's origin to its icon. If
                        // the two coincide there is no direction to look in, so the old rotation
                        // stays.
                        if (Length(along) > 1e-4f) cutterObject->LookAt(cutterObject->Position() + along);
                    }
            } else if (!hit) {
                for (const Ref<Object>& wire : wires)
                    if (wire) SetShader(*wire, tempShader);
                HideCutter(0.2f);
            }
        }
    }
    // A second finger turns the bomb: a cut that the first one began stops, so that turning never cuts a wire.
    if (isCuttingWire && !OneFinger()) HideCutter(0);
    if (currentWire) {
        if (TouchInput::Pressed("Fire1") && OneFinger()) {
            isCuttingWire = true;
            ShowCutter();
        }
        if (isCuttingWire) {
            // The cut needs the button held for the whole of wireCutTime. HideCutter sets the
            // count back to zero, so two presses of half a second do not add up to a cut of one
            // second.
            wireCutTimeCount += dt;
            if (wireCutTimeCount >= wireCutTime) {
                isCuttingWire = false;
                Cut(*currentWire);
            }
        }
    }
    if (TouchInput::Released("Fire1")) HideCutter(0);
}

void PKBombLock::Cut(Object& wire) {
    if (wire.name == "winWire") {
        if (--cutsToWin <= 0) Unlock();
    } else if (wire.name == "failWire") {
        if (--cutsToFail <= 0 && !failure) Fail();
    } else if (wire.name == "timerWire") {
        timerSpeed *= timerSpeedChange;
    }
    if (Object* cut = wire.FindChild("WireCut")) {
        cut->SetActive(true);
        // Moved up to the wire's parent, the severed piece outlives the wire destroyed below.
        cut->SetParent(wire.Parent());
    }
    if (soundCut) audio_->PlayOneShot(soundCut);
    // The wire leaves the list before it is destroyed, so the loop that restores shaders no longer
    // visits it.
    std::erase_if(wires, [&](const Ref<Object>& each) { return each.Get() == &wire; });
    wire.Destroy();
    // Cleared ahead of HideCutter, which would otherwise switch the icon of the destroyed wire
    // back on.
    currentWire = nullptr;
    HideCutter(0.2f);
}

void PKBombLock::HideCutter(float delay) {
    if (currentWire)
        if (Object* icon = currentWire->FindChild("IconCut")) icon->SetActive(true);
    currentWire = nullptr;
    wireCutTimeCount = 0;
    isCuttingWire = false;
    // The cutting state ends at once; only the cutter object itself lingers for the delay.
    Schedule("HideCutter", delay, [this] { Switch(cutterObject, false); });
}

void PKBombLock::ShowCutter() {
    if (currentWire)
        if (Object* icon = currentWire->FindChild("IconCut")) icon->SetActive(false);
    // A hide still pending from an earlier HideCutter would make the cutter vanish in the middle
    // of this cut.
    CancelScheduled("HideCutter");
    Switch(cutterObject, true);
    if (cutterObject)
        if (auto* clip = cutterObject->Get<ClipPlayer>()) {
            clip->Stop();
            clip->Play();
        }
}

void PKBombLock::HighlightObject(Ref<Object> target, float delay) {
    if (!target) return;
    SetShader(*target, highlightShader);
    if (soundBeep) audio_->PlayOneShot(soundBeep);
    // The callback holds its own reference and tests it again, since the object may be gone once
    // the delay is over.
    Schedule("Unhighlight", delay, [this, target] {
        if (target) SetShader(*target, tempShader);
    });
}

void PKBombLock::Fail() {
    if (Decide()) StartSequence(FailSequence());
}

Sequence PKBombLock::FailSequence() {
    failure = true;
    timerSpeed = 0;
    ShowClock("BYE BYE");
    if (soundFail) audio_->PlayOneShot(soundFail);
    co_await Seconds(1);
    FailContainer();
    Exit();
}

void PKBombLock::Unlock() {
    if (Decide()) StartSequence(UnlockSequence());
}

Sequence PKBombLock::UnlockSequence() {
    timerSpeed = 0;
    success = true;
    // The source is silenced before the unlock sound starts; the other way round, the unlock sound
    // would be stopped too.
    audio_->Stop();
    if (soundUnlock) audio_->PlayOneShot(soundUnlock);
    Log::Info("Unlock PKBombLock Opening");
    co_await Seconds(2);
    OpenContainer();
    Exit();
}

void PKBombLock::Exit() { LeaveToLevel(); }

void PKBombLock::Abort() {
    // Once an outcome is decided its sequence is already on the way to Exit, so a late abort is
    // ignored.
    if (Decided()) return;
    Abandon();
    Exit();
}

void PKBombLock::OnGui() {
    const Vec2 screen = Gui::Size();
    if (!Decided() && Gui::Button(abortRect, abortText, overlaySkin, "Abort", true)) return Abort();
    // One instruction, for the hands in use.
    const bool fingers = Input::FingersInUse() && !descriptionMobile.empty();
    Gui::Label({0, screen.y - 60 - descriptionLift, screen.x, 60}, fingers ? descriptionMobile : description,
               overlaySkin);
}

} // namespace magpie::PKToolkit
