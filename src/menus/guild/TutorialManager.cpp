#include "menus/guild/TutorialManager.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/save/DataPersistSystem.h"
#include "kits/tween/UiTweens.h"

namespace magpie::DevArchitecture {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kSettleSeconds = 0.3f;
constexpr float kPulseSeconds = 1.2f;
constexpr int kPulses = 10000;
constexpr float kSwollen = 1.2f;

/// The player may have moved on to another screen during the wait; the step is then offered next time.
bool StillShown(const Ref<Button>& target) { return target && target->Owner().ActiveInHierarchy(); }

} // namespace

bool TutorialManager::Recorded(const std::string& step) { return DataPersistSystem::Instance().Contains(step); }

bool TutorialManager::Done(const std::string& step) {
    int record = 0;
    DataPersistSystem::Instance().CanGet(step, record);
    return record == 1;
}

void TutorialManager::OnCreate() {
    if (instance)
        Owner().Destroy();
    else
        instance = this;
    if (Owner().Parent()) Owner().SetParent(nullptr);
    Owner().name = "TutorialManager";
}

void TutorialManager::PlayTutorial(const std::string& name, UiRect& targetTransform, float /*scaleValue*/,
                                   const std::string& message) {
    Announce(message);
    StartSequence(FixedPulse(name, targetTransform.Owner().Require<Button>(), message));
}

void TutorialManager::PlayTutorial(const std::string& name, UiRect& targetTransform, float fromScale, float toScale,
                                   const std::string& message) {
    Announce(message);
    const Motion motion{1, {kSwollen, fromScale, 1}, {kSwollen, toScale, 1}};
    StartSequence(StretchedPulse(name, targetTransform.Owner().Require<Button>(), message, motion));
}

void TutorialManager::HighlightButton(const std::string& stepName, Button& target, const std::string& message) {
    PlayTutorial(stepName, target.Owner().Require<UiRect>(), 1, message);
}

void TutorialManager::ShowTutorialText() { tutorialText->Owner().SetActive(true); }

void TutorialManager::Dismiss() {
    tutorialPanel->SetActive(false);
    if (tutorialDialoguePanel) tutorialDialoguePanel->SetActive(false);
}

void TutorialManager::Announce(const std::string& message) {
    tutorialText->text = message;
    // The explanation of an earlier step must not stand beside this one.
    if (tutorialDialoguePanel) tutorialDialoguePanel->SetActive(false);
}

Sequence TutorialManager::FixedPulse(std::string name, Ref<Button> target, std::string message) {
    co_await Seconds(kWaitSeconds);
    if (!StillShown(target)) co_return;
    Button& copy = Highlight(*target, message, {1.5f, Vec3{1}, {kSwollen, kSwollen, 1}});
    target->onClick.Add(*this, &TutorialManager::Complete, name);
    copy.onClick.Add(*target, [target] { target->onClick.Invoke(); });
}

Sequence TutorialManager::StretchedPulse(std::string name, Ref<Button> target, std::string message, Motion motion) {
    target->interactable = false;
    co_await Seconds(kWaitSeconds);
    if (target) target->interactable = true;
    if (!StillShown(target)) co_return;
    Button& copy = Highlight(*target, message, motion);
    copy.onClick.Add(*target, [this, name, target] {
        Complete(name);
        target->onClick.Invoke();
        Log::Info("Tutorial Name :{}", name);
    });
}

Button& TutorialManager::Highlight(const Button& target, const std::string& message, const Motion& motion) {
    tutorialText->text = message;
    tutorialText->Owner().SetActive(false);

    const UiRect& place = target.Owner().Require<UiRect>();
    Object& copy = tutorialImage->Owner();
    UiRect& rect = copy.Require<UiRect>();
    copy.name = target.Owner().name;
    tutorialImage->sprite = target.Owner().Require<Image>().sprite;
    rect.size = place.ResolvedSize();
    rect.SetOffset({});
    copy.SetLocalScale(motion.rest);
    tutorialPanel->SetActive(true);

    Tweens::Kill(copy);
    Tweens::Sequence(copy)
        .Append(Tweens::ScreenMove(rect, place.ScreenRect().Center(), motion.flight))
        .AppendCall([this] { ShowTutorialText(); })
        .Append(Tweens::Scale(copy, motion.rest, kSettleSeconds))
        .Append(
            Tweens::Scale(copy, motion.swollen, kPulseSeconds).SetEase(Ease::Linear).SetLoops(kPulses, LoopType::Yoyo));

    Button& button = copy.Require<Button>();
    button.onClick.Clear();
    return button;
}

void TutorialManager::Complete(const std::string& name) {
    Dismiss();
    DataPersistSystem::Instance().Add(name, 1);
}

} // namespace magpie::DevArchitecture
