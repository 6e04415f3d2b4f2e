/*
 * Runs a board on which plugs are moved between slots until no wire crosses another. A tap on a
 * slot lifts its plug or puts the held one in, and each movement re-aims and stretches the wires
 * and asks the physics again which of them overlap. After a plug goes in, the board is counted and
 * may open or fail. Where a plug sits is known from its parent object, so reparenting is what
 * fills or empties a slot. Auto-complete uses the same lifting and plugging steps as the player.
 */
#include "locks/PKPanelLock.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "heist/Switching.h"
#include "kits/touch/TouchInput.h"
#include "locks/PKContainer.h"
#include "locks/PanelHints.h"

namespace magpie::PKToolkit {
namespace {

// Gives null for an unset end or one without a "Wire" child, and the callers skip such an end.
Object* Wire(const Ref<Object>& end) { return end ? end->FindChild("Wire") : nullptr; }

void Colour(Object* marker, Color color) {
    if (!marker) return;
    if (auto* renderer = marker->Get<Visual>())
        if (const MaterialPtr& material = renderer->OwnMaterial()) material->color = color;
}

bool IsTouch(const std::string& controls) { return controls == "android" || controls == "iphone"; }

} // namespace

void PKPanelWire::OnStart() {
    // The resting colour has to be read before Refresh() writes to the same property, or a wire
    // that starts out crossed would take the warning colour as its default.
    if (auto* renderer = Owner().GetInChildren<Visual>(Search::IncludeInactive))
        if (const MaterialPtr& material = renderer->OwnMaterial()) defaultWireColor = material->GetColor("_Emission");
    Refresh();
}

// Queries with the wire's box in world space. Without a box collider the last isIntersecting stays
// as it was.
void PKPanelWire::Refresh() {
    const auto* box = Owner().Get<BoxCollider>();
    if (!box) return;
    const Vec3 scale = Owner().WorldScale();
    const auto overlapping =
        Physics::OverlapBox(Owner().ToWorld(box->center), box->size * scale, Owner().Rotation(), {layers::kAll});
    // A wire crosses for as long as any other wire overlaps it, however many there are.
    isIntersecting = std::ranges::any_of(overlapping, [&](const Collider* other) {
        // The wire's own box fills the queried space too, so it has to be left out. Other wires
        // are known by their tag alone, and one without it would never count as crossing.
        return &other->Owner() != &Owner() && other->Owner().tag == panelWireTag;
    });
    Show();
}

void PKPanelWire::Show() {
    if (auto* renderer = Owner().GetInChildren<Visual>(Search::IncludeInactive))
        if (const MaterialPtr& material = renderer->OwnMaterial())
            material->SetColor("_Emission", isIntersecting ? wrongWireColor : defaultWireColor);
}

void PKPanelLock::OnStart() {
    audio_ = Owner().GetOrAdd<AudioSource>();
    if (movesLeftValueText) movesLeftValueText->Owner().SetActive(false);
    controlsType = "android";
    if (activator) activator->SetActive(false);
    // The wires come first because CheckSuccess() reads the crossing flags set there. A board that
    // is already solved opens straight away.
    UpdateWires();
    CheckSuccess();
    if (movesLeftValueText) movesLeftValueText->text = std::to_string(movesLeft);
}

void PKPanelLock::OnEnable() { EventHandler::OnLevelFail.AddListener(*this, &PKPanelLock::TimeUp); }
void PKPanelLock::OnDisable() { EventHandler::OnLevelFail.RemoveListener(*this, &PKPanelLock::TimeUp); }

// Works in two passes: first every wire is placed, then every wire checks for overlaps. In a
// single pass the early wires would be tested against old positions of the later ones.
void PKPanelLock::UpdateWires() {
    for (const Plug& plug : plugs) {
        Object *moving = Wire(plug.connectsFrom), *fixed = Wire(plug.connectsTo);
        if (!moving || !fixed) continue;
        const Vec3 from = moving->Position(), to = fixed->Position();
        // Two ends at the same point give no direction to look in, so the wire keeps its rotation.
        if (Distance(from, to) > 1e-4f) moving->LookAt(to, moving->Parent() ? moving->Parent()->Up() : kUp);
        const float d = Distance(from, to);
        if (auto* box = moving->Get<BoxCollider>()) {
            // The box covers the middle 70 percent of the wire. For a length of 2 it is centred at
            // 1 and 1.4 long, from 0.3 to 1.7, so wires may meet close to their ends without
            // counting as crossed.
            box->center = {box->center.x, box->center.y, d * 0.5f};
            box->size = {box->size.x, box->size.y, d * 0.7f};
            box->Refresh();
        }
        // The drawn cord is a unit length along z, stretched to the socket.
        if (Object* cord = moving->FindChild("Cord")) cord->SetLocalScale({1, 1, std::max(d, 1e-3f)});
    }
    for (const Plug& plug : plugs)
        if (Object* moving = Wire(plug.connectsFrom))
            if (auto* wire = moving->Get<PKPanelWire>()) wire->Refresh();
}

// A plug counts when its parent has a "CorrectSlot" child and its wire crosses nothing. The marker
// takes the correct colour even if the wire crosses. With four plugs in such slots and two wires
// crossing each other, the count is 2 and the panel stays shut. A wire without a PKPanelWire
// counts as clear.
void PKPanelLock::CheckSuccess() {
    Log::Info(" *** CheckSuccess");
    int count = 0;
    for (const Plug& plug : plugs) {
        Object* slot = plug.connectsFrom ? plug.connectsFrom->Parent() : nullptr;
        Object* marker = slot ? slot->FindChild("CorrectSlot") : nullptr;
        if (!marker) continue;
        Colour(marker, colorSlotCorrect);
        const Object* wire = Wire(plug.connectsFrom);
        const auto* crossing = wire ? wire->Get<PKPanelWire>() : nullptr;
        if (!crossing || !crossing->isIntersecting) ++count;
    }
    if (count == std::ssize(plugs)) {
        success = true;
        onSuccess.Invoke();
        Unlock();
    } else if (movesLeft <= 0) {
        Fail();
        DevGameConstants::REWARD_TYPE = eRewardType::OnPlayerMovesUp;
    }
}

void PKPanelLock::OnUpdate() {
    // Taps during a movement are dropped, not queued.
    if (failure || success || isMoving || !cameraObject) return;
    const auto touches = Input::Touches();
    const bool touch = IsTouch(controlsType) && !touches.empty();
    const Vec2 at = touch ? touches[0].position : Input::PointerPosition();
    if (touch ? touches[0].phase != TouchPhase::Began : !TouchInput::Pressed("Fire1")) return;
    // A tap on the overlay's buttons is not a tap on the board behind them.
    if (touch ? Pointers::TouchOnUi(touches[0].id) : Pointers::OverUi(at)) return;
    const auto hit = Physics::Raycast(cameraObject->ScreenRay(at), 100, {hitLayer});
    // A slot has to carry this tag and its collider on the same object.
    if (!hit || hit->collider->Owner().tag != "PKslot") return;
    Object& slot = hit->collider->Owner();
    currentSlot = slot;
    Object* held = slot.FindChild("Plug");
    // An empty hand takes from a full slot and a full hand gives to an empty one. The other two
    // pairings do nothing.
    if (!currentPlug && held) {
        PlugOut();
        return;
    }
    if (currentPlug && !held) {
        const auto* tutorial = Owner().Get<PKPanelLockTutorial>();
        if (IsTouch(controlsType) && !tutorial) return;
        if (tutorial && tutorial->isTutorialCompleted()) {
            previousSlot = slot;
            PlugIn(slot);
        } else if (previousSlot.Get() != &slot) {
            previousSlot = slot;
            PlugIn(slot);
        }
    }
}

void PKPanelLock::PlugOut() {
    if (!currentSlot) return;
    Object* plug = currentSlot->FindChild("Plug");
    if (!plug) return;
    onPlugOut.Invoke();
    if (audio_ && soundPlugOut) audio_->PlayOneShot(soundPlugOut);
    currentPlug = *plug;
    Colour(currentSlot->FindChild("CorrectSlot"), colorSlotWrong);
    StartSequence(MoveTo(*plug, plug->Position() + Vec3{0, 0, 0.2f}, 0.2f));
    // Under the panel the plug no longer belongs to the slot, so the slot reads as empty.
    plug->SetParent(&Owner());
}

void PKPanelLock::PlugIn(Object& slot) { StartSequence(PlugInSequence(slot)); }

Sequence PKPanelLock::PlugInSequence(Ref<Object> slot) {
    onPlugIn.Invoke();
    Ref<Object> plug = currentPlug;
    if (!plug || !slot) co_return;
    const Vec3 target = slot->Position(), start = plug->Position();
    // A plug that is not yet in front of the slot first slides across at its own depth, and only
    // then goes in. The 0.2 second wait outlasts the 0.1 second slide, so the two movements do not
    // pull at the plug together.
    if (start.x != target.x || start.y != target.y) {
        if (movesLeftValueText) movesLeftValueText->text = std::to_string(movesLeft);
        StartSequence(MoveTo(plug, {target.x, target.y, start.z}, 0.1f));
        co_await Seconds(0.2f);
    }
    // Either object may have gone during the wait.
    if (!plug || !slot) co_return;
    StartSequence(MoveTo(plug, slot->Position(), 0.2f));
    // The new parent marks the slot as filled, and clearing currentPlug frees the hand for the
    // next tap.
    plug->SetParent(slot.Get());
    currentPlug = nullptr;
    if (audio_ && soundPlugIn) audio_->PlayOneShot(soundPlugIn);
    co_await Seconds(0.1f);
    CheckSuccess();
}

Sequence PKPanelLock::MoveTo(Ref<Object> object, Vec3 target, float seconds) {
    isMoving = true;
    float timeLeft = seconds;
    while (timeLeft > 0 && object) {
        timeLeft -= Time::Delta();
        co_await NextFrame();
        if (!object) break;
        const float share = std::clamp((seconds - timeLeft) / seconds, 0.f, 1.f);
        // Each step covers a share of the distance still left, not of the whole path. For 0.2
        // seconds in frames of 0.05 the shares are 0.25, 0.5, 0.75 and 1, which brings the plug to
        // 25, 62.5, about 91 and 100 percent of the way.
        object->SetPosition(Lerp(object->Position(), target, share));
        UpdateWires();
    }
    // Lands on the exact target however the frame times fell.
    if (object) object->SetPosition(target);
    UpdateWires();
    isMoving = false;
}

// Only the ending that wins Decide() runs, so a level failure during the opening does not start a
// second one.
void PKPanelLock::Unlock() {
    if (Decide()) StartSequence(UnlockSequence());
}

Sequence PKPanelLock::UnlockSequence() {
    Log::Info("Unlock()");
    success = true;
    if (audio_ && soundUnlock) audio_->PlayOneShot(soundUnlock);
    Log::Info("Unlock PKPanelLock Opening");
    co_await Seconds(1.5f);
    OpenContainer();
    Exit();
}

void PKPanelLock::Fail() {
    if (Decide()) StartSequence(FailSequence());
}

Sequence PKPanelLock::FailSequence() {
    onFailure.Invoke();
    // Stops further taps in OnUpdate() and takes the abort button away during the closing second.
    failure = true;
    if (audio_ && soundFail) audio_->PlayOneShot(soundFail);
    co_await Seconds(1);
    FailContainer();
    Exit();
}

void PKPanelLock::Exit() { LeaveToLevel(); }

void PKPanelLock::Abort() {
    if (Decided() || success || failure) return;
    Abandon();
    Exit();
}

void PKPanelLock::OnGui() {
    if (!Decided() && !success && !failure && Gui::Button(abortRect, abortText, abortSkin, "Abort", true)) Abort();
}

void PKPanelLock::OnMessage(const Message& message) {
    if (message.name == "AutoCompleteCoroutine") StartSequence(AutoCompleteCoroutine());
}

Sequence PKPanelLock::AutoCompleteCoroutine() {
    // Walks over a copy, so a change to the list during the waits does not disturb the loop. Plugs
    // that are unset or have no target slot are passed over.
    for (const Ref<Object>& plug : std::vector(autoCompletePlugOrder)) {
        if (!plug) continue;
        const auto* target = plug->Get<PlugTargetSlots>();
        if (!target || !target->targetSlot) continue;
        co_await Seconds(0.5f);
        if (!plug) continue;
        // PlugOut() works on currentSlot, so the plug's present slot is set as if the player had
        // tapped it.
        currentSlot = plug->Parent();
        PlugOut();
        // Longer than the 0.2 second lift, so the plug is at rest before it is sent to its target.
        co_await Seconds(0.5f);
        currentSlot = target->targetSlot;
        if (target->targetSlot) PlugIn(*target->targetSlot);
    }
}

} // namespace magpie::PKToolkit
