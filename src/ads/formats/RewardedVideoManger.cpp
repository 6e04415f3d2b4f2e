/*
 * Lets the game play a rewarded video and grants the reward selected by `REWARD_TYPE`. `Show`
 * passes `CompleteReward` to the facade as the completion action, or calls it directly in the
 * editor. The type is read when the reward is granted, not when the video starts, so it has to be
 * set before `Show` and left unchanged until then.
 */
#include "ads/formats/RewardedVideoManger.h"

#include "ads/common/AdFacadeHooks.h"
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "framework/events/EventHandler.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {
namespace {

constexpr int kSilverReward = 1000;

void Revive(GameEvent<>& reward) {
    reward.Send();
    if (auto* level = Object::FindComponent<RewardLevel>()) level->HideRevivePanel();
}

void PaySilver() {
    if (auto* wallet = Object::FindComponent<RewardWallet>()) wallet->AddRewardSilver(kSilverReward);
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundsEnum::Checkpoint);
}

} // namespace

bool RewardedVideoManger::IsLoaded() {
    // Counts as loaded in the editor, so the reward flow can be tried without an ad.
    if (Device::Current().IsEditor()) return true;
    AdFacadeHooks* facade = AdFacadeHooks::Current();
    return facade && facade->isRewardedVideoAvailable(AdFacadeHooks::Placeholders::Default, true);
}

void RewardedVideoManger::Show() {
    if (Device::Current().IsEditor()) {
        CompleteReward();
    } else if (IsLoaded()) {
        AdFacadeHooks::Running().showRewardedVideoAds(AdFacadeHooks::Placeholders::Default, " ", [self = Ref{this}] {
            // The component may be destroyed while the video plays; the reward is then skipped.
            if (self) self->CompleteReward();
        });
    }
    Log::Info("Show Rewarded Video");
}

void RewardedVideoManger::CompleteReward() {
    using enum eRewardType;
    switch (DevGameConstants::REWARD_TYPE) {
    case OnPlayerDetection: Revive(EventHandler::OnPlayerDetectionReward); break;
    case OnLevelTimeUp: Revive(EventHandler::OnLevelTimeUpReward); break;
    case OnPlayerMovesUp: Revive(EventHandler::OnPlayerMovesUpReward); break;
    case OnLockPickHint: EventHandler::OnLockPickReward.Send(); break;
    case OnLevelComplete: EventHandler::OnLevelCompleteReward.Send(); break;
    case OnPerkRequirement: EventHandler::OnPerkRequirementReward.Send(); break;
    case OnExitOffer:
        PaySilver();
        if (auto* menu = Object::FindComponent<RewardMenu>()) menu->HideExitOfferPanel();
        break;
    case OnTrainingCash:
        EventHandler::OnTrainingCashReward.Send(false);
        PaySilver();
        break;
    }
    // Placed after the switch so that it runs for each reward type.
    ResumeAudio();
}

void RewardedVideoManger::ResumeAudio() {
    if (auto* level = Object::FindComponent<RewardLevel>()) level->ResumeAllAudio();
}

} // namespace magpie
