#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

/// The colours and measures that every screen shares. Lengths are canvas units: pixels at 1280 by 720.
namespace magpie::theme {

inline constexpr Color kNight = Color::Hex(0x0A0E1C); ///< Behind everything, and in grooves.
inline constexpr Color kPanel = Color::Hex(0x141A2E);
inline constexpr Color kRaised = Color::Hex(0x1F2947);
inline constexpr Color kControl = Color::Hex(0x33416F); ///< Secondary buttons and rims.
inline constexpr Color kText = Color::Hex(0xF2F4FA);
inline constexpr Color kMuted = Color::Hex(0x9AA6C4);
inline constexpr Color kAction = Color::Hex(0xFFB627);
inline constexpr Color kDanger = Color::Hex(0xE5484D);
inline constexpr Color kSuccess = Color::Hex(0x3DD68C);
inline constexpr Color kInfo = Color::Hex(0x5AB0FF);

inline constexpr float kTitleSize = 44;
inline constexpr float kHeadingSize = 30;
inline constexpr float kBodySize = 24;
inline constexpr float kSmallSize = 20; ///< The least that is allowed.

inline constexpr float kTouchSize = 72; ///< The least width and height of anything to tap.
inline constexpr float kMargin = 24;    ///< From the screen's edges.
inline constexpr float kGap = 16;
inline constexpr float kCorner = 18;
inline constexpr float kHeaderHeight = 104;
inline constexpr Vec2 kButtonSize{260, kTouchSize};

/// Sort orders of canvases. Immediate-mode captions stand at 150.
namespace order {
inline constexpr int kMarkers = 10;
inline constexpr int kControls = 50;
inline constexpr int kHud = 100;
inline constexpr int kScreen = 200;
inline constexpr int kDialog = 400;
inline constexpr int kTutorial = 500;
inline constexpr int kPopup = 600;
inline constexpr int kLoading = 700;
inline constexpr int kBanner = 800;
inline constexpr int kFullScreenAd = 900;
} // namespace order

// Room for ads. On every screen the bottom strip holds no control and no text. A dialog or loading screen that shows
// the medium rectangle also leaves the bottom-right corner free, which a centred one of `kDialogWidth` does.

inline constexpr float kBannerStrip = 60;
inline constexpr float kDialogWidth = 640;
inline constexpr Placement kBannerSlot{anchors::kBottom, anchors::kBottom, anchors::kBottom, {0, 0}, {468, 56}};
inline constexpr Placement kSecondBannerSlot{
    anchors::kBottomLeft, anchors::kBottomLeft, anchors::kBottomLeft, {0, 0}, {320, 56}};
/// Above the row of buttons that screens keep along the bottom, such as the main menu's Quit.
inline constexpr Placement kMediumRectangleSlot{
    anchors::kBottomRight, anchors::kBottomRight, anchors::kBottomRight, {-8, kBannerStrip + 96}, {300, 250}};

} // namespace magpie::theme
