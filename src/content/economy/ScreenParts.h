#pragma once

// What the economy's screens are put together from.

#include "content/economy/EconomyScreens.h"
#include "content/ui/Widgets.h"

namespace magpie::screens::parts {

inline constexpr Color kSilver = Color::Hex(0xCFD8EA);
inline constexpr Color kPerkColor = Color::Hex(0xB48CFF);

/// An inactive screen with a header.
struct Frame {
    Object& root;
    Button& back;
    Object& pills;
    Object& content; ///< Between the header and the banners.
};
Frame BuildFrame(Object& parent, std::string name, std::string title, std::string backName);
/// The main button at the bottom right of a frame's content, which needs `kFooter` of room.
Button& OnwardButton(const Frame& frame, std::string name, std::string text, char32_t icon);
inline constexpr float kFooter = theme::kTouchSize + 14;

/// An inactive dialog with an emblem and a message, and no buttons yet.
ui::DialogParts Notice(Object& parent, std::string name, std::string title, std::string message, char32_t icon);
/// Adds a button that closes the dialog and answers to the back key.
Button& AddDismiss(const ui::DialogParts& dialog, std::string name, std::string text = "OK");
/// Says that no video is ready; it can be dismissed.
ui::DialogParts NoVideoNotice(Object& parent);
/// A video button for the purpose that its screen has set.
Button& RewardButton(Object& row, std::string text);

/// A line with a caption at the left. Returns the value at its right, which ends `rightRoom` short of the edge.
Text& Fact(Object& parent, std::string caption, const Placement& at, float rightRoom = 0);
/// An icon with a figure after it. Returns the figure.
Text& Amount(Object& parent, char32_t icon, Color color, const Placement& at);

struct Gauge {
    Text& value;
    Image& fill;
};
/// A fact over a bar; about 60 high.
Gauge BuildGauge(Object& parent, std::string caption, const Placement& at, Color color);

/// The lit niche that an item's picture stands in. White shows it as it is.
Image& Niche(Object& parent, const Placement& at);
/// Makes the root of a template such a niche.
Image& MakeNiche(Object& object);
/// Fills in a tile's picture, quantity, rim and button. Returns the quantity's badge.
Image& BuildTile(ItemTile& tile);
/// The picture, name and category at the top of `panel`, which keep `below` units free under them.
void BuildItemDetails(ItemBrowser& browser, Object& panel, float below);

/// Runs `refresh` before each drawn frame while `object` is active: for looks that follow what the rules have set.
void KeepUpdated(Object& object, Action refresh);

} // namespace magpie::screens::parts
