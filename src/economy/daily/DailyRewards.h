#pragma once

#include "engine/core/Component.h"
#include "engine/device/DateTime.h"

namespace magpie {

/// What the two daily rewards share: the calendar day of the last one.
class DailyReward : public Component {
public:
    DateTime DateTimeNow, DateTimeLast;

protected:
    enum class Visit { First, SameDay, LaterDay };

    /// Reads both times, and logs when a reward is due.
    Visit CheckDay();
    void StoreNow();
};

/// Unlocks one more level on each new day. The day is used up by the offer, claimed or not.
class DailyReward1t : public DailyReward {
public:
    inline static Ref<DailyReward1t> ins;

    Ref<Object> DailyRwdPanel;

    void ClaimDailyReward();

    void OnCreate() override { ins = this; }
    void OnStart() override;
};

/// Unlocks one more level of the template menu a day, until all are open. The offer stands until it is claimed.
class DailyRewardNew : public DailyReward {
public:
    Ref<Object> DailyRewardPanel;

    /// Leaves closing the panel to the button.
    void DailyRewardClaim();

    void OnStart() override;
};

} // namespace magpie
