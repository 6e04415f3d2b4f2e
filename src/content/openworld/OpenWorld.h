#pragma once

#include "heist/flow/SelectedMode.h"

#include <string>

namespace magpie::content {

/// Chooses the open world, and returns the scene to load. The mode reads no other state.
inline std::string PrepareOpenWorld() {
    StoreMode(SelectedMode::OpenWorld);
    return "ContractScene";
}

/// The whole of "ContractScene" while the open world is chosen.
void BuildOpenWorld();

} // namespace magpie::content
