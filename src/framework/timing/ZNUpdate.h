#pragma once

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace magpie::ZNGS {

/// Repeats actions in game time. Those of the same interval share one sequence.
class ZNUpdate {
public:
    /// The pointer is what identifies an action when it is removed.
    using SharedAction = std::shared_ptr<const Action>;

    /// `runner` owns the sequences, which must end before this does.
    explicit ZNUpdate(Component& runner) : mono(runner) {}

    void DoUpdate(SharedAction action, float delay);
    void RemoveUpdate(const SharedAction& action, float delay);
    void StopUpdate(float delay);

private:
    struct Entry {
        std::vector<SharedAction> actions;
        SequenceId handle = SequenceId::None;
    };

    Sequence Repeat(float delay);

    std::map<float, Entry> updateCoroutines;
    Ref<Component> mono;
};

} // namespace magpie::ZNGS
