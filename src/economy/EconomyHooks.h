#pragma once

// What the economy needs from the layers above it. A component there implements one of these, and the economy finds
// it among the active objects with `Object::FindComponent`; without one, the call is skipped.

#include <string>

namespace magpie {

class Button;

/// Implemented by the manager of a heist level.
class ILevelFlow {
public:
    virtual void ShowCarStealCutScene() = 0;
    /// Counts the figures of the result panel up again.
    virtual void SetLevelCompleteReward() = 0;
    virtual void HideLevelCompleteRewardButton() = 0;
    virtual void ShowAlertPanel() = 0;
    /// A lost level stashes nothing.
    virtual bool Lost() const { return false; }

protected:
    ~ILevelFlow() = default;
};

/// Implemented by whatever reveals the way out of a level.
class IFinishPoint {
public:
    virtual void ActivateFinishPoint() = 0;

protected:
    ~IFinishPoint() = default;
};

/// Implemented by the menu whose tutorial leads through the perk screens.
class IPerkTutorial {
public:
    /// The step `unLockPerkButton`: the details of a lock-pick perk have opened.
    virtual void PlayUnlockPerkStep() = 0;
    /// The step `trainSkillsButton`: a lock-pick perk was bought.
    virtual void PlayTrainSkillsStep() = 0;

protected:
    ~IPerkTutorial() = default;
};

/// Implemented by the tutorial's highlighter.
class IButtonHighlighter {
public:
    /// Points the player at `target`, and records `stepName` once it is tapped.
    virtual void HighlightButton(const std::string& stepName, Button& target, const std::string& message) = 0;

protected:
    ~IButtonHighlighter() = default;
};

} // namespace magpie
