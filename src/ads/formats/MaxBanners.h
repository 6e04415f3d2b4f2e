#pragma once

#include "ads/common/SceneInstance.h"
#include "services/AdTypes.h"

namespace magpie {

/// The mediation service's simple banner, second banner and medium rectangle. Where the configuration allows it, the
/// ad network stands in for one that fails to load.
class MaxBanners final : public SceneInstance<MaxBanners> {
public:
    void ShowBanner(MediationPosition position, bool adaptive);
    void hideBanner();
    void ShowDoubleBanner(MediationPosition position);
    void hideDoubleBanner();
    void showBigBanner(MediationPosition position);
    void hideBigBanner();

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnBannerLoaded(const MediatedAdInfo& info);
    void OnBannerFailed(const std::string& unitId, const std::string& error);
    void OnBigBannerFailed(const std::string& unitId, const std::string& error);

    bool isBannerLoaded = false;
    bool isDoubleBannerLoaded = false;
    bool showAdmobBannerOnMaxFailed = false;
    bool showAdmobBigBannerOnMaxFailed = false;
};

} // namespace magpie
