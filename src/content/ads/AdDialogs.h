#pragma once

// The ad layer's own screens. Each is a canvas below `parent`, and starts switched off.

namespace magpie {
class InterAdsCanvas;
class Object;
class UserConsentManager;
} // namespace magpie

namespace magpie::content {

InterAdsCanvas& BuildCountdownCanvas(Object& parent);
Object& BuildOpenAdBackground(Object& parent);
Object& BuildNoInternetDialog(Object& parent);
Object& BuildRateUsDialog(Object& parent);
Object& BuildTrackingPrompt(Object& parent);
/// Also becomes the manager's `TermsPanel`.
Object& BuildTermsPanel(Object& parent, UserConsentManager& manager);

} // namespace magpie::content
