#pragma once

// What the banner managers of both networks do alike. `format` is `Banner` or `MedRect`.

#include "ads/formats/AdReport.h"

namespace magpie {

AdReport BannerReport(reporting::AdFormats format);
/// Notes that the banner is on screen, unless a hide was asked for while it loaded: then `hide` runs.
void SettleLoadedBanner(reporting::AdFormats format, const Action& hide);
/// A click leads out of the game, and the return from it must not bring up an app-open ad.
void NoteBannerClick();
void ReportBannerRevenue(reporting::AdFormats format, const PaidValue& value);
void ReportBannerRevenue(reporting::AdFormats format, const MediatedAdInfo& info);

} // namespace magpie
