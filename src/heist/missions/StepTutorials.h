#pragma once

#include "heist/Switching.h"

namespace magpie {

class Image;

/// A first-level tutorial: step i brings in control i with panel i. The level's objectives start when it ends.
class StepTutorial : public Component {
public:
    ObjectList TutorialButtons, tutorialPanels;
    int NextStep = 0;
    bool GoToNextStep = false;
    bool joystickcheck = false; ///< The joystick has had its first use.

protected:
    bool HasStep() const { return NextStep < std::ssize(TutorialButtons); }
    void ShowStep() const;
    void LeaveStep();
    /// True in the first frame in which the joystick is used.
    bool FirstJoystickUse();
    /// The fourth control is for players who are through with the tutorial.
    void ShowLastButton(bool shown) const { Switch(EntryAt(TutorialButtons, 3), shown); }
};

/// The tutorial of the heist scenes. With its preference at 1, the level flow starts the objectives itself.
class ShortTutorial : public StepTutorial {
public:
    inline static Ref<ShortTutorial> instance;

    std::string tutorialpref;
    Ref<Image> blackPanel;
    bool touchM = false;

    void StartTutorial();
    /// Moves on in two seconds.
    void NextStepStart(int next);
    void DelayedNextStep();
    /// Kept without a caller: no level of this game shows the touch-pad step.
    void EnableTouchPadTutorial() { ShowStep(); }
    void TutorialEnd();
    void startGame();
    void enablemission();

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    bool Done() const;
};

/// The tutorial of the first-person scenes. With its preference at 1, the level flow starts the objectives itself.
class FPSTutorial : public StepTutorial {
public:
    static constexpr const char* kPreference = "FirstTimeTut";
    inline static Ref<FPSTutorial> instance;

    static bool Done();
    void NextStepStart(bool next);
    void TutorialEnd();
    void enablemission();

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace magpie
