/*
 * Ties the showing and hiding of panels to the time scale, the banner, the level flow's flags and
 * the coin wallet. The components react to being enabled and disabled, so code that switches a
 * panel need not do these things itself. The result counter also needs `Init` before it counts.
 */
#include "heist/flow/PanelHooks.h"

#include "ads/startup/Tavrion.h"
#include "economy/currency/coinmanager.h"
#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "heist/flow/GamePlayManager.h"

namespace magpie {

void Objective::close() { Owner().SetActive(false); }

void Objective::OnEnable() {
    if (Tavrion* ads = Tavrion::Instance())
        ads->showBigBanner(Tavrion::Placeholders::Default, " ", AdPosition::BottomRight,
                           MediationPosition::BottomRight);
}

void Objective::OnDisable() {
    Time::SetScale(1);
    if (Tavrion* ads = Tavrion::Instance()) ads->hideBigBanner();
}

void PanelActive::Report(bool shown) const {
    if (GamePlayManager::instance) GamePlayManager::instance->panelActive(panelname, shown);
    Time::SetScale(shown ? 0 : 1);
}

std::string& TextCounter::Text() {
    if (!_textForUpdate) _textForUpdate = Owner().Require<magpie::Text>();
    return _textForUpdate->text;
}

void TextCounter::Init(int maxValue) {
    Text() = "0";
    _mMaxValue = float(maxValue);
    // A third of the target each second: 150 counts at 50 a second, so large and small results
    // finish together.
    _intercpt = _mMaxValue / 3;
    _mLastRealTime = Time::RealNow();
    _isInitialized = true;
}

void TextCounter::OnEnable() {
    // The panel's four counters, and each showing of it, share one bonus.
    if (GamePlayManager::instance && GamePlayManager::instance->TakeResultBonus()) CoinWallet::Add(kCoinBonus);
}

void TextCounter::OnUpdate() {
    if (!_isInitialized) return;
    // Real time is used because `PanelActive` sets the time scale to 0 while a panel shows, and
    // scaled time would leave the figure at zero.
    const float elapsed = Time::RealNow() - std::exchange(_mLastRealTime, Time::RealNow());
    _counter = MoveTowards(_counter, _mMaxValue, elapsed * _intercpt);
    Text() = fmt::format("{:03}", RoundToInt(_counter));
    _isInitialized = _counter < _mMaxValue;
}

} // namespace magpie
