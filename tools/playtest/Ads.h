#pragma once

#include "Session.h"
#include "engine/storage/Json.h"

namespace magpie::playtest {

/// The name of the full-screen format on show, or null.
Json AdOnShow();
/// Closes the full-screen ad on show as a player would, without waiting for any reward. False when there is none.
bool CloseAd(Session& session);
/// Starts the game if need be, and gets past the splash scene by accepting consent and closing ads.
void PassSplash(Session& session);

} // namespace magpie::playtest
