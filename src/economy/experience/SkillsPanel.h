#pragma once

#include "engine/core/EventList.h"
#include "framework/panels/PanelBehaviour.h"

#include <vector>

namespace magpie {

class Button;
class Image;
class Text;
class UIHandler;

/// One row of the skills panel.
class SkillEntity : public DevBehaviour {
public:
    std::string skillName; ///< The type of its experience record.
    Ref<Text> nameText, requiredCoinsText, requiredCashText;
    Ref<Image> levelBar;
    Ref<Button> trainbtn;
    std::vector<int> levelRequiredCoins; ///< Silver, by current level.
    std::vector<int> levelRequireCash;   ///< Gold, by current level.

    SequenceId barGrowth = SequenceId::None;
};

/// Sells a level's worth of experience in `XPSystem` for silver and gold.
class SkillsPanel : public PanelBehaviour {
public:
    std::vector<Ref<SkillEntity>> SkillEntities;
    Ref<UIHandler> menu;   ///< Holds "GuildPanel".
    EventList<> onRefused; ///< A training cost too much.

    void ShowDetails();
    void SkillDetails(int index);
    void UpdateStats(SkillEntity& row);
    void TrainButtonClick(int index);
    void OnBackButtonClick();

    void OnStart() override { ShowDetails(); }

private:
    Sequence UpdateWhenAdded(int index);
};

} // namespace magpie
