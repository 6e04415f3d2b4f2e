#pragma once

// Small things that all the economy's screens do alike.

#include "engine/core/Component.h"
#include "framework/state/GameEnums.h"

namespace magpie {

class Image;
class Text;

/// Silent in a scene without a sound manager.
void PlayScreenSound(SoundsEnum sound);
/// Shows or hides a component's object.
void SetShown(const Component& widget, bool shown);
/// Writes "value/limit", and tweens the bar to that fraction.
void ShowProgress(Text& text, Image& bar, int value, int limit);

/// Whether `RewardedVideoManger` has a video.
bool RewardVideoLoaded();
/// Shows a video of the default placement. False when none is ready; one is then asked for.
bool ShowVideoIfReady(Action completed);

} // namespace magpie
