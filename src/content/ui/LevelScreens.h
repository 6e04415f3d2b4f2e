#pragma once

// The screens around a level that the game modes have in common. All come inactive, and none is wired.

#include "content/ui/Widgets.h"

namespace magpie::ui {

struct LevelCard {
    std::string title;
    Sprite picture;
    /// Loot is shown whole; a picture of a place may fill the card's window.
    ImageFit fit = ImageFit::KeepAspect;
};

struct LevelListParts {
    Object& root;
    Button& play;                    ///< "OnSelectLevelBtn".
    Object& loading;                 ///< Covers the screen; off.
    std::vector<Button*> buttons;    ///< "OnSelectLevel:N", from 0.
    std::vector<Ref<Object>> levels; ///< The buttons' objects.
    std::vector<Ref<Object>> locks;  ///< While one shows, its card cannot be tapped.
    std::vector<Ref<Object>> glows;  ///< The rims of the cards.
};
/// A screen of numbered level cards. Its "Back" button hides it and then runs `back`.
LevelListParts LevelList(Object& parent, std::string name, std::string title, const std::vector<LevelCard>& cards,
                         Action back);
/// Hands the cards to a mode's level selection, whose fields have the same names in every mode, and lets each card
/// call its `OnSelectLevel` with its number.
template <class Selection>
void WireLevelList(const LevelListParts& parts, Selection& selection) {
    selection.levels = parts.levels;
    selection.locks = parts.locks;
    selection.glows = parts.glows;
    selection.LoadingPanel = parts.loading;
    for (int level = 0; level < std::ssize(parts.buttons); ++level)
        parts.buttons[std::size_t(level)]->onClick.Add(selection, &Selection::OnSelectLevel, level);
}

enum class LevelNews { Objective, Paused, Failed, Complete, ModeComplete };

struct LevelDialogParts {
    Object& root; ///< Switch this.
    Text& title;
    Object& body; ///< Beside the emblem.
    Text& message;
    Object& buttons; ///< A row with room for three, each `kDialogButton`.
};
inline constexpr Placement kDialogButton = Sized(0, theme::kTouchSize);
/// A dialog that pops up with the emblem and the colour of its news, and a sting for a result.
LevelDialogParts LevelDialog(Object& parent, std::string name, LevelNews news, std::string title, std::string message);

} // namespace magpie::ui
