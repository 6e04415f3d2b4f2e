#pragma once

#include "services/ServiceView.h"

namespace magpie {

/// Something of the view's that stays on screen, across scene loads, for as long as this holds it.
class ServiceScreen {
public:
    ServiceScreen() = default;
    ServiceScreen(const ServiceScreen&) = delete;
    ServiceScreen& operator=(const ServiceScreen&) = delete;
    ~ServiceScreen() { Close(); }

    /// Replaces what it held. Without a view it shows nothing.
    void Open(const std::function<Object&(ServiceView&)>& build);
    void Close();

private:
    Ref<Object> root_;
};

} // namespace magpie
