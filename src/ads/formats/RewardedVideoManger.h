#pragma once

#include "engine/core/Component.h"

namespace magpie {

// What a reward needs of the layers above. An active component that derives from one of these is found when a reward
// is granted; nothing has to register.

/// The flow of the level being played.
class RewardLevel {
public:
    virtual void HideRevivePanel() = 0;
    virtual void ResumeAllAudio() = 0;

protected:
    ~RewardLevel() = default;
};

/// The keeper of the player's silver.
class RewardWallet {
public:
    virtual void AddRewardSilver(int amount) = 0;

protected:
    ~RewardWallet() = default;
};

/// The menu that makes the exit offer.
class RewardMenu {
public:
    virtual void HideExitOfferPanel() = 0;

protected:
    ~RewardMenu() = default;
};

/// Shows a rewarded video for the purpose in `DevGameConstants::REWARD_TYPE`, and grants that reward.
class RewardedVideoManger final : public Component {
public:
    inline static Ref<RewardedVideoManger> instance;

    /// Starts a load when no video is ready.
    bool IsLoaded();
    void Show();
    void CompleteReward();
    void ResumeAudio();

    void OnCreate() override { instance = this; }
};

} // namespace magpie
