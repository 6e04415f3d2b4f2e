#pragma once

#include "engine/core/EventList.h"
#include "framework/panels/HyperLinkDetails.h"

namespace magpie {

/// A passage of text with named links. The scene wires each link's tap to `Click`.
class LinkedText final : public Component {
public:
    EventList<const std::string&> onHrefClick;

    void Click(const std::string& linkName) { onHrefClick.Invoke(linkName); }
};

/// Opens the addresses behind the links of the `LinkedText` on its object, while it is enabled.
class HrefManager final : public Component {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void OnHrefClick(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace magpie
