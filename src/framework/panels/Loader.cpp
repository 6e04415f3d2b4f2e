#include "framework/panels/Loader.h"

#include "engine/ui/Slider.h"
#include "kits/tween/Tweens.h"

namespace magpie {

void Loader::EnableLoading() {
    Slider& bar = *loadingBar;
    // In real time: a loading screen may stand over a scene that has paused itself.
    Tweens::Number(bar, bar.Value(), 1, 0.5f, [&bar](float value) { bar.SetValue(value); }).SetRealTime();
}

void Loader::OnEnable() {
    if (loadOnAwake) EnableLoading();
}

} // namespace magpie
