/*
 * Connects the template menu's plug-in interface to the `Tavrion` facade, and reports no video
 * while there is no facade.
 */
#include "ads/hooks/AdsPlugin.h"

#include "ads/startup/Tavrion.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace magpie::ZNAds {

bool CAPlugin::IsRewardedAvailable() {
    Tavrion* facade = Tavrion::Instance();
    return facade && facade->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true);
}

void CAPlugin::GiveReward() {
    // Emptied before the call, so a second `GiveReward` pays nothing until a new action is stored.
    if (const Action reward = std::exchange(RewardEvent, {})) reward();
}

void AdsButton::OnStart() { Owner().Require<Button>().onClick.Add(*this, &AdsButton::Call); }

void AdsEvent::OnEnable() {
    if (type == AdsType::Banner || type == AdsType::Interstitial)
        Log::Warning("{}: only icon and native ads have a place in a scene", Owner().Path());
}

} // namespace magpie::ZNAds
