#pragma once

#include "engine/core/Component.h"

namespace magpie {

/// Base of the components that move things in the frame's animation phase, while they are active and enabled.
class Animated : public Component {
public:
    /// Follows real time, so that it keeps moving at time scale 0.
    bool realTime = false;

    void OnEnable() override;

protected:
    virtual void Advance(float seconds) = 0;

private:
    friend class AnimationSystem;
    bool listed_ = false;
};

} // namespace magpie
