#pragma once

struct SDL_Window;

namespace magpie::Departure {

/// From now on a lost display server, or a closed terminal (SIGHUP), is heard rather than fatal: the game can then
/// quit and save as if its window had been closed. Call once the window exists.
void Watch(SDL_Window* window);
/// Whether the display server has gone. Nothing more may then be asked of it, not even to close the window.
bool DisplayLost();
/// Whether either of them has happened.
bool Requested();

} // namespace magpie::Departure
