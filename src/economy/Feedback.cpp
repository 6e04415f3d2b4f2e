/*
 * Gives the economy's screens their common sounds, progress bars and reward videos, and copes with
 * absent managers.
 */
#include "economy/Feedback.h"

#include "ads/formats/RewardedVideoManger.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/sound/SoundManager.h"
#include "kits/tween/Tweens.h"

namespace magpie {

void PlayScreenSound(SoundsEnum sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

void SetShown(const Component& widget, bool shown) { widget.Owner().SetActive(shown); }

void ShowProgress(Text& text, Image& bar, int value, int limit) {
    constexpr float kFillSeconds = 0.25f;
    text.text = fmt::format("{}/{}", value, limit);
    // An earlier tween would go on writing the same bar. The text changes at once, while the bar
    // takes a quarter of a second: 3 of 12 fills it to 0.25.
    Tweens::Kill(bar);
    Tweens::Field(bar, bar.fillAmount, InverseLerp(0, float(limit), float(value)), kFillSeconds);
}

bool RewardVideoLoaded() { return RewardedVideoManger::instance && RewardedVideoManger::instance->IsLoaded(); }

bool ShowVideoIfReady(Action completed) {
    Tavrion* ads = Tavrion::Instance();
    // On this path `completed` is dropped without being called.
    if (!ads || !ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true)) return false;
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, " ", std::move(completed));
    return true;
}

} // namespace magpie
