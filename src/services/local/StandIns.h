#pragma once

#include "services/local/ServiceScreen.h"

#include <memory>

namespace magpie {

enum class AdSupply {
    Fill,
    None,          ///< Loads fail, and ads that were loaded cannot be shown.
    Slow,          ///< A load takes 12 seconds.
    FailToDisplay, ///< Full-screen ads load, but fail when they are shown.
    EarlyClose     ///< A rewarded ad closes by itself before its reward.
};

enum class ServiceHealth { Working, Failing, Silent };

/// How the local stand-ins for the outside services behave in this run. The game leaves all but `view` alone; tests
/// and scripts bring about the bad days.
struct StandIns {
    static StandIns& Current();

    AdSupply ads = AdSupply::Fill;
    ServiceHealth consent = ServiceHealth::Working;
    ServiceHealth analytics = ServiceHealth::Working;
    bool storeFails = false;
    bool updateAvailable = false;
    std::string conversionData = R"({"af_status": "Organic"})";
    /// Without one the stand-ins work unseen.
    std::unique_ptr<ServiceView> view;
};

} // namespace magpie
