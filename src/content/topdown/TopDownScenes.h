#pragma once

namespace magpie::content {

/// "TopDownMode": the stored top-down level, with its HUD and panels. The levels are assets/topdown/levels.json, ten
/// records of `title`, `card` (the catalogue item on its card), `goal` (the HUD line), `objective`, `place` (with
/// `"cutaway": true`), `spawn` and `yaw`, `items` (`{"item", "at"}`, picked in that order), `finish`, and optionally
/// `doors` and `walls` (`{"doorway", "side": 1 or -1 for the side the player comes from, "leaf", "time"}`), `lasers`
/// (`{"from", "to", "on", "off", "phase", "damage"}`), `crates` (points), `enemies` (`{"at", "yaw", "sight"}`) and
/// `enemyCount`. Only the level being played is built.
void BuildTopDownMode();

} // namespace magpie::content
