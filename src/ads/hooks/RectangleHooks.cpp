/*
 * Ties the medium rectangle to scene objects: enabling one shows it and disabling one hides it, in
 * some classes only for a matching ad type. The show and hide helpers do nothing while there is no
 * facade.
 */
#include "ads/hooks/RectangleHooks.h"

#include "ads/startup/Tavrion.h"
#include "engine/Core.h"

namespace magpie {
namespace {

constexpr float kLoadingAdSeconds = 4.5f;
constexpr int kCashReward = 500;

void ShowRectangle(const std::string& subPlacement, MediationPosition mediated) {
    if (Tavrion* facade = Tavrion::Instance())
        facade->showBigBanner(Tavrion::Placeholders::Default, subPlacement, AdPosition::BottomRight, mediated);
}

void HideRectangle() {
    if (Tavrion* facade = Tavrion::Instance()) facade->hideBigBanner();
}

} // namespace

void RectangleHook::OnEnable() { ShowRectangle(subPlacement_, MediationPosition::BottomRight); }

void RectangleHook::OnDisable() { HideRectangle(); }

void LoadingAd::OnEnable() {
    RectangleHook::OnEnable();
    StartSequence(Expire());
}

Sequence LoadingAd::Expire() {
    // The object switches itself off after 4.5 seconds.
    co_await Seconds(kLoadingAdSeconds);
    Owner().SetActive(false);
}

void Ads_Handler::OnEnable() {
    if (isExitPanel || OpenWorld) levelNo.clear();
    if (adType == AdFormat::Banner) RectangleHook::OnEnable();
}

void Ads_Handler::OnDisable() {
    // Repeats the test from `OnEnable`, so an object that showed no rectangle does not hide one
    // that another object put up.
    if (adType == AdFormat::Banner) RectangleHook::OnDisable();
}

void Ads_Handler::Reward() { Prefs::SetInt("cash", Prefs::GetInt("cash") + kCashReward); }

void OnEventAd::OnEnable() {
    if (type == AdType::RectBanner) ShowRectangle(" ", MediationPosition::BottomLeft);
}

void OnEventAd::OnDisable() {
    if (type == AdType::RectBanner) HideRectangle();
}

} // namespace magpie
