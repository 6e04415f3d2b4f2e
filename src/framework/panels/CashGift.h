#pragma once

#include "engine/storage/Prefs.h"

namespace magpie {

/// The gift that the popups' `Reward` operations pay.
inline void PayCashGift() { Prefs::SetInt("cash", Prefs::GetInt("cash") + 500); }

} // namespace magpie
