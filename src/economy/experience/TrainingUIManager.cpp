/*
 * Runs the training screen for two skills through one set of steps, each working on a `Skill` that
 * bundles references to that skill's track, widgets and price. A training adds the missing
 * experience, the track's level-up event calls back into the load step, and that redraws the
 * level, the note and the next price. The payment comes last, and a purse that is short opens the
 * no-cash panel instead.
 */
#include "economy/experience/TrainingUIManager.h"

#include "economy/Feedback.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/experience/XPManager.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/events/EventHandler.h"
#include "framework/state/DevGameConstants.h"
#include "kits/tween/TweenAnimation.h"

namespace magpie {

// Also the listener for the cash reward event, whose argument decides whether the panel is shown.
// The video button is offered when a video is loaded at the moment of opening.
void TrainingUIManager::ChangeNoCashPanelState(bool state) {
    if (state && RewardVideoLoaded()) {
        SetShown(*videoButton, true);
        DevGameConstants::REWARD_TYPE = eRewardType::OnTrainingCash;
    }
    trainingNoCashPanel->SetActive(state);
    PlayButtonSFX();
}

void TrainingUIManager::PlayButtonSFX() { PlayScreenSound(SoundsEnum::Button); }

void TrainingUIManager::OnEnable() {
    // Cleared before the loads below, which would otherwise show the price-rise notes on opening.
    playTweens = false;
    // Every time, because a perk's video may have raised a skill while this screen was closed.
    LoadPlayerLockPickSkill();
    LoadPlayerStealthSkill();
    EventHandler::OnLockPickSkillLevelUp.AddListener(*this, &TrainingUIManager::LoadPlayerLockPickSkill);
    EventHandler::OnStealthSkillLevelUp.AddListener(*this, &TrainingUIManager::LoadPlayerStealthSkill);
    EventHandler::OnTrainingCashReward.AddListener(*this, &TrainingUIManager::ChangeNoCashPanelState);
    okButton->onClick.Add(*this, &TrainingUIManager::ChangeNoCashPanelState, false);
}

void TrainingUIManager::OnDisable() {
    EventHandler::OnLockPickSkillLevelUp.RemoveListener(*this, &TrainingUIManager::LoadPlayerLockPickSkill);
    EventHandler::OnStealthSkillLevelUp.RemoveListener(*this, &TrainingUIManager::LoadPlayerStealthSkill);
    EventHandler::OnTrainingCashReward.RemoveListener(*this, &TrainingUIManager::ChangeNoCashPanelState);
    if (okButton) okButton->onClick.Remove(*this);
}

// The last member refers to the price field itself, so `SetPrice` updates this object even through
// a const `Skill`. The manager, the track and the widgets must all be set, since they are
// dereferenced here.
TrainingUIManager::Skill TrainingUIManager::LockPick() {
    return {*XPManager::instance->lockPickXP, *lockpickLevelText,       *lockpickXPText,
            *lockPickTrainPriceText,          *lockPickTweenText,       *lockpickLevelProgressBar,
            *lockpickXPProgressBar,           baseValueToTrainLockPick, incrementFactorToTrainLockPick,
            currentValueToTrainLockPick};
}

TrainingUIManager::Skill TrainingUIManager::Stealth() {
    return {*XPManager::instance->stealthXP,
            *stealthLevelText,
            *stealthXPText,
            *stealthTrainPriceText,
            *stealthTweenText,
            *steathLevelProgressBar,
            *steathXPProgressBar,
            baseValueToTrainStealth,
            incrementFactorToTrainStealth,
            currentValueToTrainStealth};
}

void TrainingUIManager::Load(const Skill& skill) {
    ShowProgress(skill.levelText, skill.levelBar, skill.track.GetLevel(), skill.track.GetMaxLevel());
    ShowProgress(skill.xpText, skill.xpBar, skill.track.GetXP(), skill.track.GetXPLevelUp());
    PlaySkillTweens(skill);
    SetPrice(skill);
}

void TrainingUIManager::Train(const Skill& skill) {
    VirtualCurrencyManager& purse = *VirtualCurrencyManager::instance;
    // The level-up refreshes the screen, and with it the price.
    const int price = skill.price;
    if (purse.currentSilver < price) return ChangeNoCashPanelState(true);
    // Must be set before the experience is added, because the refresh that reads it runs from the
    // level-up.
    playTweens = true;
    // Adds just what is missing: at 400 of 1000 that is 600, which reaches the threshold and buys
    // one level. A difference of 0 or less also counts as a level-up in `AddXP`.
    skill.track.AddXP(skill.track.GetXPLevelUp() - skill.track.GetXP());
    purse.SubtractSilverCurrency(price);
    PlayButtonSFX();
}

void TrainingUIManager::SetPrice(const Skill& skill) {
    // With base 100 and factor 1.5, level 2 costs 300 and level 3 costs 450. Going from one to the
    // other shows "+150", which is why the old price is replaced last.
    const int price = RoundToInt(skill.incrementFactor * float(skill.track.GetLevel() * skill.baseValue));
    skill.riseText.text = fmt::format("+{}", price - skill.price);
    skill.priceText.text = std::to_string(price);
    skill.price = price;
}

void TrainingUIManager::PlaySkillTweens(const Skill& skill) {
    if (auto* animation = skill.levelText.Owner().Get<TweenAnimation>()) animation->Restart();
    // Off first, so that a note that is still showing plays again.
    SetShown(skill.riseText, false);
    SetShown(skill.riseText, playTweens);
}

} // namespace magpie
