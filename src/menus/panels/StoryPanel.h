#pragma once

#include "engine/core/EventList.h"
#include "framework/panels/CashGift.h"
#include "framework/panels/PanelBehaviour.h"

namespace magpie {

class Button;
class GuildPanel;
class LevelSets;

/// The hub's list of the stored mode's levels. It opens on the latest one that is unlocked.
class StoryPanel final : public PanelBehaviour {
public:
    Ref<Object> selector;              ///< Fills the chosen mission's button, as its first child.
    int level = 0;                     ///< The last one asked for, from 0, even when it is locked.
    std::vector<Ref<Button>> missions; ///< The first child of each is its lock.
    std::vector<Ref<Object>> locks;
    Ref<GuildPanel> guidpanel;
    Ref<Object> loadingPanel;
    const LevelSets* sets = nullptr; ///< Where the levels begin among the sets; each one set when left out.
    /// The ads have been asked for: it is for the scene to load `level` now.
    EventList<> onMissionReady;

    void Activate() override;
    void UpdateLevels();
    /// Counts from 1.
    void OnClickMission(int index);
    /// Does nothing while `level` is locked.
    void loadMission();
    void delay();
    void Reward() { PayCashGift(); }
    /// The highest open level of the stored mode, from 0. The first is open whatever is stored.
    int Unlocked() const;

    void OnEnable() override;
};

} // namespace magpie
