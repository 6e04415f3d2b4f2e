#pragma once

#include "services/ServiceView.h"

namespace magpie::content {

/// The looks of the stand-in services, in the game's theme. The ads are the tips of `ads/tips.json`, in turn.
std::unique_ptr<ServiceView> MakeHouseAds();

} // namespace magpie::content
