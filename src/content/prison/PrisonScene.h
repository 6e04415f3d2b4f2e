#pragma once

namespace magpie::prison {

/// "prisonLevels": every prison level, with the level in "PrisonLevels" built out and started.
void BuildPrisonScene();
/// "Cut_Scene1": the intro that leads into the prison the first time.
void BuildIntroScene();

} // namespace magpie::prison
