#pragma once

namespace magpie::content {

/// The title over the night street, on show while the ad layer starts and the main menu loads.
void BuildSplashScene();

} // namespace magpie::content
