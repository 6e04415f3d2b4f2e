#pragma once

// Parts that both menus of the main menu scene use.

#include "content/ui/Widgets.h"

#include <array>

namespace magpie::content::menu {

/// The street at night under a camera that drifts along it.
void BuildNightBackdrop();

/// The flags of the language picker, in its order of pictures.
std::array<Sprite, 6> Flags();

/// A rendered picture for the card of that mode, by mode number.
Sprite ModePicture(int mode);

/// The loading overlay under `canvas`, inactive, with its caption in the stored language.
Object& LoadingScreen(Object& canvas);

/// A tall button of the main menu: an icon over a word.
Button& BigButton(Object& parent, std::string name, std::string text, char32_t icon, bool primary = false);

} // namespace magpie::content::menu
