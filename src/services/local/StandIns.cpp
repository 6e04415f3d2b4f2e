#include "services/local/StandIns.h"

#include "engine/Core.h"

namespace magpie {

StandIns& StandIns::Current() { return PerRun<StandIns>(); }

void UseServiceView(std::unique_ptr<ServiceView> view) { StandIns::Current().view = std::move(view); }

void ServiceScreen::Open(const std::function<Object&(ServiceView&)>& build) {
    Close();
    ServiceView* view = StandIns::Current().view.get();
    if (!view) return;
    Assemble([&] { root_ = build(*view); });
    root_->KeepAcrossScenes();
}

void ServiceScreen::Close() {
    if (!root_) return;
    // Hidden first, so it is off the screen whenever the destruction takes effect.
    root_->SetActive(false);
    root_->Destroy();
    root_ = nullptr;
}

} // namespace magpie
