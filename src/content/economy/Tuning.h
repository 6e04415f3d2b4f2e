#pragma once

#include "engine/storage/Json.h"

/// The economy's assets, each read once.
namespace magpie::tuning {

/// Start values and prices.
const Json& Progression();
const Json& Perks();
/// The generator's targets and the board's cards.
const Json& Contracts();
/// A list of whole numbers that must be there.
std::vector<int> Numbers(const Json& list);

} // namespace magpie::tuning
