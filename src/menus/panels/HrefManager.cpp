/*
 * Opens the address of a tapped link by looking up its name in `hyperLinkDetails`; a name that is
 * not listed is logged and otherwise ignored.
 */
#include "menus/panels/HrefManager.h"

#include "engine/Core.h"
#include "engine/device/Device.h"

namespace magpie {

void HrefManager::OnEnable() { Owner().Require<LinkedText>().onHrefClick.Add(*this, &HrefManager::OnHrefClick); }

void HrefManager::OnDisable() {
    // The text may be gone by now, so its absence is accepted here, unlike in `OnEnable`.
    if (auto* text = Owner().Get<LinkedText>()) text->onHrefClick.Remove(*this);
}

void HrefManager::OnHrefClick(const std::string& name) {
    Log::Info("Click on the {}", name);
    const auto link = std::ranges::find(hyperLinkDetails, name, &HyperLinkDetails::hyperlinkName);
    if (link != hyperLinkDetails.end()) Device::Current().OpenLink(link->hyperlinkURL);
}

} // namespace magpie
