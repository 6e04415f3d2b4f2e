#pragma once

// Help in the levels: texts that a chain of triggers brings up in turn, timed help panels in chosen levels, and the
// guidance of the first story level.

#include "engine/core/EventList.h"

#include <vector>

namespace magpie {

enum class SelectedMode;

/// The preference of a mode's joystick lesson in its first level, or null for a mode that has none.
const char* JoystickLessonKey(SelectedMode mode);
/// For a heist level's `Joystick::reportsUse`: whether the stored mode's joystick lesson is still to come, so that
/// the first push of the stick moves the first-level tutorial on.
bool JoystickLessonPending();

class Animator;
class Collider;
class Text;

/// A step of a `HelpController`.
class HelpEvent : public Component {
public:
    EventList<> OnInvoke;

    virtual void TriggerEvent() { OnInvoke.Invoke(); }
};

/// Shows its text when the player walks into its trigger, which then switches off.
class HelpTriggerText final : public HelpEvent {
public:
    Ref<Object> Text;
    Ref<Collider> Trigger;
    std::string Info;

    void TriggerEvent() override;

    void OnStart() override;
};

/// Switches on one step at a time; each that is invoked switches on the next. Earlier ones stay on.
class HelpController final : public Component {
public:
    std::vector<Ref<HelpEvent>> helpEvents;
    int currentIndex = 0;

    void OnStart() override { Arm(); }

private:
    void Arm();
};

/// Raised when a `HelpTrigger` on the same object starts its help.
class HelpTriggerEvent final : public Component {
public:
    EventList<> OnTrigger;
};

/// A help panel that counts down while it shows and then hides.
class HelpPanel final : public Component {
public:
    float hideDelay = 5; ///< Seconds of game time.
    Ref<Text> uiText;

    void OnEnable() override;

private:
    Sequence Countdown();
};

/// In the levels that it names, shows its help panels one after another when the player walks in.
class HelpTrigger final : public Component {
public:
    std::vector<int> onLevelNo; ///< From 0, as `DevGameConstants::levelNumber`.
    float startDelay = 0;
    float delayInterval = 0;
    std::vector<Ref<Object>> helpObjects; ///< Each with a `HelpPanel`.
    int occuranceCount = 1;
    bool isInfinite = true;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence ShowHelp();
};

/// Walks the player through the first story level, once.
class GuidanceManager final : public Component {
public:
    inline static Ref<GuidanceManager> instance;
    static constexpr const char* GUIDANCE_1 = "guidance1";

    std::vector<Ref<Object>> missionArray; ///< By level.
    Ref<Animator> thisAnimator;
    Ref<Object> house, skipButton1;
    Ref<Object> inputsObject, HUDObject, FPSController, missionMessages, maker;

    void _SkipButtonPressed();
    /// Called by the guidance animation, which marks the guidance as seen.
    void _SetSkipButtonEnabled(bool isActive);
    /// Kept without a caller: a hook of the help messages that no help step of this game uses.
    void _SetInputActive(bool isActive);
    /// Kept without a caller: a hook of the help messages that no help step of this game uses.
    void _ShowNextMessage() {}
    /// Kept without a caller: a hook of the help messages that no help step of this game uses.
    void _SetHUDActive(bool) {}
    /// Kept without a caller: a hook of the help messages that no help step of this game uses.
    void _SetFPSControllerActive(bool) {}

    void OnCreate() override;
    void OnStart() override;
};

} // namespace magpie
