#pragma once

#include "framework/DevBehaviour.h"

namespace magpie {

class Image;
class Text;

/// The parts of a view of the three tracks.
class ThiefGuildHandler : public DevBehaviour {
public:
    Ref<Text> playerLevelText, playerXPText, lockpickSkillLevelText, stealthSkillLevelText;
    Ref<Image> playerLevelProgressBar, playerXPProgressBar;
};

/// Shows the player's level and experience and the two skill levels, and follows their level-ups.
class ThiefGuildManager : public ThiefGuildHandler {
public:
    void LoadPlayerStats();
    void LoadPlayerSkills();
    void InitData();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace magpie
