#pragma once

#include "engine/storage/Json.h"

namespace magpie {

/// The named values of one reported event, in order: texts, integers and doubles.
using EventParameters = std::vector<Json::Member>;

} // namespace magpie
