#pragma once

#include <memory>

namespace magpie {
class AnimatorGraph;
}

namespace magpie::people {

/// The one graph of every person. Layer 0 is the whole body, 1 the torch arm, and 2 the upper body.
std::shared_ptr<const AnimatorGraph> PersonGraph();
/// For arms that are seen from their owner's eyes. Layer 1 is the torch arm.
std::shared_ptr<const AnimatorGraph> FirstPersonGraph();

} // namespace magpie::people
