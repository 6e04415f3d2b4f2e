/*
 * Handlers without shared state: they keep a placeholder across scenes, strip an icon's test image
 * on a device, and turn button clicks into a scene load, a link or a mail.
 */
#include "ads/hooks/SceneHooks.h"

#include "ads/hooks/AdsAnalyticsManager.h"
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"

namespace magpie {

void TopBanner::OnStart() { Owner().KeepAcrossScenes(); }

void IconAdsWrapper::OnEnable() {
    TestImg = Owner().Get<Image>();
    if (TestImg && !Device::Current().IsEditor()) TestImg->DestroyComponent();
}

void AdsListener::FirebaseScene() { Scenes::LoadAsync(2); }
void AdsListener::AdsScene() { Scenes::LoadAsync(1); }

void RemoteCP::OnClick() { Device::Current().OpenLink(link); }

void mMailMessenger::SendEmail() { OpenFeedbackMail(ProductLinks::Get().title); }

} // namespace magpie
