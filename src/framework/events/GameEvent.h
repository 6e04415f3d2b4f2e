#pragma once

#include "engine/core/RunState.h"
#include "framework/events/EventListener.h"

namespace magpie {

/// An event in static storage. It outlives scenes, and forgets its listeners when the run ends.
template <class... Args>
class GameEvent : public EventListener<Args...> {
public:
    GameEvent() {
        detail::AtEndOfEveryRun([this] { this->OnActionListener.Clear(); });
    }
};

} // namespace magpie
