#pragma once

#include "engine/core/Scenes.h"

#include <deque>

namespace magpie {

/// The state behind `Scenes`: the catalogue and the queue of loads.
class SceneDirector {
public:
    std::vector<SceneDefinition> catalog;
    EventList<const std::string&> loaded;
    int activeIndex = -1;
    double lastLoadMilliseconds = 0;

    /// -1 when unknown.
    int IndexOf(std::string_view name) const;
    std::shared_ptr<SceneLoad> Request(int index, LoadMode mode, bool async);
    bool Busy() const { return !queue_.empty(); }
    /// Moves the queue on by one frame.
    void Advance();

private:
    struct Queued {
        int index;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
        bool urgent = false;
    };

    void Perform(const Queued& request);

    std::deque<Queued> queue_;
};

} // namespace magpie
