#pragma once

// The wire panel's help: a start hint, a small hint picture, a video hint, and a one-time guided tutorial.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace magpie::PKToolkit {

/// Leads the first panel of a player action by action: only the slot that the next step needs can be tapped.
class PKPanelLockTutorial : public Component {
public:
    Ref<Object> MainTutorialObj;
    std::vector<Ref<Object>> tutorialObjs; ///< One picture for each step.
    std::vector<Ref<Object>> slots;        ///< The slot that each step taps.
    int tutorialIndex = 0;
    std::string TUTORIAL_PREF = "PKPANEL_COMPLETE";

    bool isTutorialCompleted() const;
    void ShowTutorial();
    void _OnPlugIn();
    void _OnPlugOut();
    void _OnSuccess();

    void OnCreate() override;

private:
    Sequence Steps();
    void EnableSlots(bool enabled) const;

    SequenceId steps_ = SequenceId::None;
};

class PanelLockUIHandler : public Component {
public:
    Ref<Object> tutorialText, watchVideoText;
    Ref<Object> tutorialPointerImage;
    Ref<Object> tutorialObj, tutorialObj2;
    Ref<Object> hintPanel;
    Ref<Object> hintImage, lockImage;
    float pointerDisableTime = 3;
    std::string SHOW_START_HINT = "showstarthint";
    Ref<Object> dontShowObjOn, dontShowObjOff;
    bool isShowStartHint = false;

    void _OkButtonClick();
    void _DontShowAgainToggle();
    void ShowSmallHint();
    void HideSmallHint();
    void SetActive(bool active);
    void UnLockHint();
    void HintReward();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTutorial();
};

} // namespace magpie::PKToolkit
