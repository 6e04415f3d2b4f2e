#pragma once

#include "engine/core/Component.h"

namespace magpie {

class Slider;

/// Runs a loading bar up to its end.
class Loader : public Component {
public:
    Ref<Slider> loadingBar;
    bool loadOnAwake = false;

    void EnableLoading();

    void OnEnable() override;
};

} // namespace magpie
