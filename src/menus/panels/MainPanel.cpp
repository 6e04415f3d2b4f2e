/*
 * Handles the buttons of the main, exit and cannot-afford panels. Most send the button sound and
 * then switch panel, open a link or load a scene. Ads are requested directly when a screen opens,
 * or left to the hub through `isShowAd`.
 */
#include "menus/panels/MainPanel.h"

#include "ads/hooks/AdsAnalyticsManager.h"
#include "ads/startup/Tavrion.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/PopupManager.h"
#include "framework/state/DevGameConstants.h"
#include "menus/languages/LanguageSelectionScript.h"
#include "menus/panels/GuildPanel.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MenuUIHandler.h"
#include "menus/panels/ModeSelection.h"

namespace magpie {
namespace {

constexpr int kExitAdSlot = 0;
constexpr int kExitOfferSilver = 100;

// Also serves as the popup's callback, which may run when there is no menu, hence the check.
void OpenMainPanel() {
    if (const auto menu = MenuUIHandler::Instance()) menu->ActivatePanel(MenuPanels::kMain);
}

// Takes the getter as a member pointer, so that it is called only after the instance is known to
// exist. Without one the sound still plays and no page opens.
void OpenStorePage(std::string (AdsAnalyticsManager::*address)()) {
    EventHandler::ButtonSound.Send();
    if (AdsAnalyticsManager::instance) Device::Current().OpenLink((*AdsAnalyticsManager::instance.*address)());
}

} // namespace

// Repeated on each enable, so the flag follows a language stored in the meantime.
void MainPanel::OnEnable() { selectLanguage->SelectFlag(); }

void MainPanel::OnStart() {
    if (Tavrion* ads = Tavrion::Instance())
        ads->ShowBanner(Tavrion::Placeholders::Default, "", AdSize::Banner, AdPosition::Top,
                        MediationPosition::TopCenter, true);
}

void MainPanel::Play() {
    EventHandler::ButtonSound.Send();
    // Stays set until the next `GuildPanel::Activate`, which clears it and sends the interstitial.
    MenuUIHandler::isShowAd = true;
    // Must come before `OnClickNext`, which reads the stored mode to name its ad placement.
    MenuInstance<ModeSelection>()->stealthMode();
    MenuInstance<GuildPanel>()->OnClickNext();
}

void MainPanel::Charater_Selection() {
    EventHandler::ButtonSound.Send();
    MenuUIHandler::isShowAd = true;
    mode_selection->SetActive(true);
    // The mode screen is already showing by now, so it opens even without the ads object.
    if (Tavrion* ads = Tavrion::Instance())
        ads->ShowInterestitial(Tavrion::Placeholders::Default, "CharacterSelectionOpened");
}

void MainPanel::ChangeControls() {
    EventHandler::ButtonSound.Send();
    MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kControls);
}

void MainPanel::MoreGames() { OpenStorePage(&AdsAnalyticsManager::GetMoreAppsLink); }

void MainPanel::Mygame() { OpenStorePage(&AdsAnalyticsManager::GetRateLink); }

void MainPanel::PrivacyPolicy() {
    EventHandler::ButtonSound.Send();
    Device::Current().OpenLink(ProductLinks::Get().privacyPolicy);
}

void MainPanel::tps() { LoadSceneIfPresent(DevGameConstants::GAME_PLAY_TPS); }

void ExitPanel::Activate() {
    PanelBehaviour::Activate();
    EventHandler::ShowInterstitial.Send(kExitAdSlot);
}

void ExitPanel::OfferReward() {
    VirtualCurrencyManager::instance->AddSilverCurrency(kExitOfferSilver);
    // The amount in the message is plain text, so it has to be changed together with
    // `kExitOfferSilver`. The main panel opens from the popup's callback, not from here.
    PopupManager::Instance()->DialogueBoxWithOkOrCancel("Note", "You Got 100 coins Successfully!", "OK", OpenMainPanel);
}

void ExitPanel::OnYes() {
    EventHandler::ButtonSound.Send();
    // Sent before quitting, while the application is still running.
    EventHandler::AnalyticsEvent.Send("Exit_Btn_YES_Clicked");
    Application::Quit();
}

void ExitPanel::OnNo() {
    EventHandler::AnalyticsEvent.Send("Exit_Btn_NO_Clicked");
    EventHandler::ButtonSound.Send();
    OpenMainPanel();
}

void NoEnoughPanel::OnStore() {
    EventHandler::ButtonSound.Send();
    // If this build has no store scene, the call logs that and the panel stays as it is.
    LoadSceneIfPresent(kStoreScene);
}

void NoEnoughPanel::OnOk() {
    EventHandler::ButtonSound.Send();
    Deactivate();
}

} // namespace magpie
