#pragma once

namespace magpie::content {

/// Both menus over the night street: the panel menu, which opens first, and the thieves' guild.
void BuildMainMenuScene();

/// The character shop on its own, for screens of other scenes that send the player shopping.
void BuildStoreScene();

/// A sheet of every translated text, with a button for each language.
void BuildFixedTextsScene();

} // namespace magpie::content
