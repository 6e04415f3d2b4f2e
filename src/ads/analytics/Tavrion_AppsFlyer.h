#pragma once

#include "ads/common/AdEnums.h"
#include "engine/core/Component.h"
#include "services/AdTypes.h"

namespace magpie {

struct AdRevenueReport;

/// Starts install attribution, and reports ad revenue, ad views and finished levels to it.
class Tavrion_AppsFlyer final : public Component {
public:
    /// Until the scene's one is created, a stand-by with every flag off.
    static Tavrion_AppsFlyer& Instance();

    /// The install's origin has arrived: the rest of the layer may stop buffering.
    bool isAppsFlyerInitialized = false;

    void initAppsFlyer();
    void trackAdmobRevenue(const PaidValue& admobData, reporting::AdFormats AdFormat);
    void trackMaxRevenue(const MediatedAdInfo& maxAdData, reporting::AdFormats AdFormat);
    void logAppsFlyerLevelAchieved(reporting::LevelStatus levelStatus, reporting::LevelType levelType, int LevelNumber);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool Started() const;
    void OnConversionData(const std::string& json);
    void TrackRevenue(const AdRevenueReport& report, const std::string& adNetwork, reporting::AdFormats format);

    inline static Ref<Tavrion_AppsFlyer> _Instance;
    bool AppsFlyerInit_Sent = false;
    bool ObjAddedToScene = false;
    bool callbackNotSet = false; ///< True once the hook on the service's answers has been dealt with.
};

/// Revenue as a custom attribution event, in place of the standard report. An empty currency is left out.
void SendCustomRevenueEvent(double revenue, const std::string& currency, const std::string& adNetwork,
                            reporting::AdFormats format);

} // namespace magpie
