#pragma once

#include "ads/common/AdEnums.h"
#include "ads/common/SceneInstance.h"
#include "services/AdNetwork.h"

namespace magpie {

/// The ad network's simple banner, second banner and medium rectangle. A hidden view is kept, and shown again when
/// the same size and position are asked for.
class AdmobBanners final : public SceneInstance<AdmobBanners> {
public:
    bool AreExpandableBanner = false;

    void setAdmobSizeAndPositionForBanners(AdSize size, AdPosition position);
    void setAdmobSizeAndPositionForDoubleBanners(AdSize size, AdPosition position);
    void setBigBannerPosition(AdPosition position);

    void ShowBanner(AdSize size, AdPosition position, bool collapsible, bool adaptive);
    void hideBanner();
    void showDoubleBanner(AdSize size, AdPosition position);
    void hideDoubleBanner();
    void showBigBanner(AdPosition position);
    void hideBigBanner();

private:
    /// A view, and what was asked for when it was made.
    struct Kept {
        std::unique_ptr<BannerView> view;
        AdSize size{};
        AdPosition position{};

        bool ShowAgain(AdSize wantedSize, AdPosition wantedPosition) const;
        BannerView& Create(const std::string& unitId, AdSize wantedSize, AdPosition wantedPosition, bool adaptive);
        bool Hide() const;
    };

    Kept SimplebannerView, DoubleBannerView, BigBannerView;
    LoadRequest SimpleBannerRequest, DoubleBannerRequest, BigBannerRequest; ///< Of each view's last load.
};

} // namespace magpie
