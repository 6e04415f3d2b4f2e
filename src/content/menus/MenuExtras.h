#pragma once

// Smaller parts of the menu scenes: a passage with links, the tailor's talk in the shop and the holder of the
// translated texts.

#include "content/ui/Widgets.h"

namespace magpie::content::menu {

/// One line of text under `parent` whose underlined words open their pages.
Object& LinkedPassage(Object& parent, const Placement& at);

/// The tailor's talk with the thief over the shop, which closes after its last line or on skip. Returns its root.
Object& ShopTalk(Object& canvas);

/// Keeps every translated text below `root` at hand.
void KeepTranslatedTexts(Object& root);

} // namespace magpie::content::menu
