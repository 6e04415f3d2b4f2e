#pragma once

namespace magpie::content {

/// Call this first in the build function of every scene. After the splash it does nothing. In a scene that is started
/// on its own it builds the persistent ad objects: `Tavrion`, `InterAdsManager`, `RewardedVideoManger`,
/// `AdsAnalyticsManager` and the rest, which then start without the consent form and without a launch ad.
void EnsureAds();

/// The same objects for the splash scene, where they run the whole start-up and then activate the main menu.
void BuildAdsForSplash();

} // namespace magpie::content
