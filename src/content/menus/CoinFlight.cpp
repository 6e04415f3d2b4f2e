#include "content/menus/CoinFlight.h"

#include "content/ui/Widgets.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "menus/effects/TextEffects.h"

namespace magpie::content::menu {

using namespace ui;

namespace {

constexpr float kCoinSize = 44;

Template Coin() {
    return {"Coin", [](Object& coin) {
                coin.Add<UiRect>().Place(Sized(kCoinSize, kCoinSize));
                // A dark rim keeps the gold readable over the yard's light walls.
                Icon(coin, icons::kDot, Fill(), theme::kPanel.WithAlpha(0.7f));
                Icon(coin, icons::kCoins, Fill(6), theme::kAction);
            }};
}

} // namespace

Object& BuildCoinFlight(Object& counter) {
    // Its own root, because the effect carries its object across scene loads.
    Object& root = ScreenCanvas("CoinsEffect", theme::order::kTutorial - 1);
    root.Add<UiRect>();
    auto& effect = root.Add<CoinsEffect>();
    effect.RewardPrefabParent = root;
    effect.CoinsDestination = counter;
    effect.CoinsPrefab = Coin();
    return root;
}

} // namespace magpie::content::menu
