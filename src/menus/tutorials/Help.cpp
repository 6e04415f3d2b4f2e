/*
 * Brings up help in two ways and guides the player through the first story level. HelpController
 * switches on one step, listens for its OnInvoke and then arms the next, while HelpTriggerText
 * invokes its step when the player enters. HelpTrigger instead runs a timed sequence over its
 * panels, each of which counts down and hides itself. GuidanceManager keeps what has been seen in
 * a preference, so that later sessions skip it.
 */
#include "menus/tutorials/Help.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/scenes/Relays.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"

namespace magpie {
namespace {

bool IsPlayer(const Collider& other) { return other.Owner().tag == DevGameConstants::PLAYER_TAG; }

} // namespace

const char* JoystickLessonKey(SelectedMode mode) {
    switch (mode) {
    case SelectedMode::Stealth: return "modetwo";
    case SelectedMode::CrazyTheft: return "modeone";
    case SelectedMode::OutdoorTheft: return "modethree";
    default: return nullptr;
    }
}

bool JoystickLessonPending() {
    // A mode without a lesson gives a null key, which must not reach Prefs and counts as nothing
    // pending.
    const char* key = JoystickLessonKey(StoredMode());
    return key && Prefs::GetInt(key) == 0;
}

void HelpTriggerText::OnStart() {
    ZNGS::ZNTrigger::OnEnter(*Trigger, [this](Collider& other) {
        if (IsPlayer(other)) TriggerEvent();
    });
}

void HelpTriggerText::TriggerEvent() {
    HelpEvent::TriggerEvent();
    if (Text) Text->SetActive(true);
    Trigger->Owner().SetActive(false);
}

void HelpController::Arm() {
    // Ends the chain: with two steps, the second invocation makes currentIndex 2, which equals the
    // size, so nothing more is switched on.
    if (currentIndex < 0 || currentIndex >= std::ssize(helpEvents)) return;
    HelpEvent& step = *helpEvents[std::size_t(currentIndex)];
    step.Owner().SetActive(true);
    step.OnInvoke.Add(*this, [this] {
        ++currentIndex;
        Arm();
    });
}

void HelpPanel::OnEnable() {
    StartSequence(Countdown());
    // Stands until the countdown's next step, a second later.
    if (uiText) uiText->text = fmt::format("ramaining: {} sec", hideDelay);
}

Sequence HelpPanel::Countdown() {
    // A hideDelay of 5 shows 5, 4, 3, 2 and 1 and hides after five waits; 2.5 shows 2.5, 1.5 and
    // 0.5 and takes three.
    for (int second = 0; float(second) < hideDelay; ++second) {
        if (uiText) uiText->text = fmt::format("remaining: {} sec", hideDelay - float(second));
        co_await Seconds(1);
    }
    Owner().SetActive(false);
}

void HelpTrigger::OnStart() {
    // An empty list matches no level, so such a trigger is destroyed everywhere.
    if (std::ranges::find(onLevelNo, DevGameConstants::levelNumber) == onLevelNo.end()) Owner().Destroy();
}

void HelpTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (isInfinite || occuranceCount > 0) StartSequence(ShowHelp());
    // With a count of 1, the first entry starts the help and leaves 0, so later entries only lower
    // the count.
    if (!isInfinite) --occuranceCount;
}

Sequence HelpTrigger::ShowHelp() {
    if (auto* announce = Owner().Get<HelpTriggerEvent>()) announce->OnTrigger.Invoke();
    co_await Seconds(startDelay);
    for (const Ref<Object>& help : helpObjects) {
        if (!help) continue;
        help->SetActive(true);
        const float shown = help->Require<HelpPanel>().hideDelay;
        co_await Seconds(shown);
    }
}

void GuidanceManager::OnCreate() {
    if (!instance) instance = this;
}

void GuidanceManager::OnStart() {
    thisAnimator = Owner().Get<Animator>();
    const int seen = Prefs::GetInt(GUIDANCE_1);
    Log::Info("GuidanceManager.cs -> {}   {}", DevGameConstants::levelNumber, seen);
    if (DevGameConstants::gamePlayMode != GamePlayMode::StoryMode || DevGameConstants::levelNumber != 0 || seen != 0)
        return;
    if (!missionArray.empty() && missionArray[0]) missionArray[0]->SetActive(true);
    if (thisAnimator) thisAnimator->Play("anim1");
    if (house) house->SetActive(true);
}

void GuidanceManager::_SkipButtonPressed() {
    Log::Info("SetInputActive ({}", 1);
    const int level = DevGameConstants::levelNumber;
    if (level < 0 || level >= std::ssize(missionArray)) return;
    if (missionArray[std::size_t(level)]) missionArray[std::size_t(level)]->SetActive(false);
    if (thisAnimator) thisAnimator->SetEnabled(false);
}

void GuidanceManager::_SetSkipButtonEnabled(bool isActive) {
    // Either value of isActive marks the guidance as seen, and saving at once keeps that if the
    // game closes abruptly.
    Prefs::SetInt(GUIDANCE_1, 1);
    Prefs::Save();
    Log::Info("*** Skip = {}", isActive ? 1 : 0);
    if (skipButton1) skipButton1->SetActive(isActive);
}

void GuidanceManager::_SetInputActive(bool isActive) { Log::Info("SetInputActive ({}", isActive ? 1 : 0); }

} // namespace magpie
