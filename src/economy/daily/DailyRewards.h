#pragma once

#include "engine/core/Component.h"
#include "engine/device/DateTime.h"

namespace magpie {

/// What the two daily rewards of the template menu share: the calendar day of the last one, and the levels that they
/// open. A scene gives one reward a day, whichever of them offers it first.
class DailyReward : public Component {
public:
    DateTime DateTimeNow, DateTimeLast;

protected:
    enum class Visit { First, SameDay, LaterDay };

    /// Reads both times, and logs when a reward is due.
    Visit CheckDay();
    void StoreNow();
    /// The dialog that offers this reward.
    virtual const Ref<Object>& Offer() const = 0;
    /// Whether another reward of the scene stands offered now.
    bool AnotherOffered() const;
    static bool AllLevelsOpen();
    static void OpenOneMoreLevel();
};

/// Unlocks one more level of the template menu on each new day. The day is used up by the offer, claimed or not.
class DailyReward1t : public DailyReward {
public:
    inline static Ref<DailyReward1t> ins;

    Ref<Object> DailyRwdPanel;

    void ClaimDailyReward();

    void OnCreate() override { ins = this; }
    void OnStart() override;

private:
    const Ref<Object>& Offer() const override { return DailyRwdPanel; }
};

/// Unlocks one more level of the template menu a day, until all are open. The offer stands until it is claimed.
class DailyRewardNew : public DailyReward {
public:
    Ref<Object> DailyRewardPanel;

    /// Leaves closing the panel to the button.
    void DailyRewardClaim();

    void OnStart() override;

private:
    const Ref<Object>& Offer() const override { return DailyRewardPanel; }
};

} // namespace magpie
