#pragma once

#include "engine/core/EventList.h"

namespace magpie {

class Button;

/// Shows one of several panels. It opens on the second in the open-world mode, and otherwise on the first.
class TabView final : public Component {
public:
    struct TabEntity {
        Ref<Object> tabPanel;
        Ref<Button> triggerButton; ///< Cannot be pressed while its panel shows.
        EventList<> OnActivate = {}, OnDeactivate = {};
    };

    std::vector<TabEntity> tabEntities;
    int startIndex = 0;
    int currentIndex = 0;

    void ActivateTab(int index);

    void OnEnable() override;
};

} // namespace magpie
