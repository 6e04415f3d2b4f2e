#pragma once

#include "framework/DevBehaviour.h"

namespace magpie {

class Button;
class Image;
class SkillXP;
class Text;

/// The parts and prices of the training screen. A level costs its factor times the current level times its base.
class TrainingUIHandler : public DevBehaviour {
public:
    Ref<Object> trainingNoCashPanel;
    Ref<Button> okButton, videoButton;

    Ref<Text> lockpickLevelText, lockpickXPText, lockPickTrainPriceText;
    Ref<Text> lockPickTweenText; ///< By how much the price has just risen.
    Ref<Image> lockpickLevelProgressBar, lockpickXPProgressBar;
    int baseValueToTrainLockPick = 0;
    float incrementFactorToTrainLockPick = 0;
    int currentValueToTrainLockPick = 0;

    Ref<Text> stealthLevelText, stealthXPText, stealthTrainPriceText, stealthTweenText;
    Ref<Image> steathLevelProgressBar, steathXPProgressBar;
    int baseValueToTrainStealth = 0;
    float incrementFactorToTrainStealth = 0;
    int currentValueToTrainStealth = 0;
};

/// Sells one skill level at a time for silver, and offers a video to a player who is short.
class TrainingUIManager : public TrainingUIHandler {
public:
    bool playTweens = false; ///< Set by a training, so that the refresh shows the price's rise.

    void LoadPlayerLockPickSkill() { Load(LockPick()); }
    void TrainLockPickSkill() { Train(LockPick()); }
    /// Kept without a caller: a step of the training screen that its buttons do not call.
    void SetLockPickTrainingPrice() { SetPrice(LockPick()); }
    /// Kept without a caller: a step of the training screen that its buttons do not call.
    void PlayLockPickSkillTweens() { PlaySkillTweens(LockPick()); }

    void LoadPlayerStealthSkill() { Load(Stealth()); }
    void TrainStealthSkill() { Train(Stealth()); }
    /// Kept without a caller: a step of the training screen that its buttons do not call.
    void SetStealthTrainingPrice() { SetPrice(Stealth()); }
    /// Kept without a caller: a step of the training screen that its buttons do not call.
    void PlayStealthSkillTweens() { PlaySkillTweens(Stealth()); }

    void ChangeNoCashPanelState(bool state);
    void PlayButtonSFX();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One skill's share of the fields.
    struct Skill {
        SkillXP& track;
        Text &levelText, &xpText, &priceText, &riseText;
        Image &levelBar, &xpBar;
        int baseValue;
        float incrementFactor;
        int& price;
    };

    Skill LockPick();
    Skill Stealth();
    void Load(const Skill& skill);
    void Train(const Skill& skill);
    void SetPrice(const Skill& skill);
    void PlaySkillTweens(const Skill& skill);
};

} // namespace magpie
