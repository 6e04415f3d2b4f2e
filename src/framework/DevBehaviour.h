#pragma once

#include "engine/core/Component.h"

namespace magpie {

/// The base of most game components. Its fields are layout state for a scene editor and mean nothing in play.
class DevBehaviour : public Component {
public:
    bool openCloseEvents = false;
    bool openCloseWindow = false;
    int selectedToolbar = 0;
};

} // namespace magpie
