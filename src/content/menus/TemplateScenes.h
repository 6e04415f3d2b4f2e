#pragma once

namespace magpie::content {

/// "Manu": the checkpoint game's menu, with its levels, its store of runners and its settings.
void BuildTemplateMenu();
/// "GamePlay": one checkpoint level, chosen in "CurrentLevel".
void BuildTemplateGame();

} // namespace magpie::content
