#include "content/menus/MainMenuScene.h"

#include "ads/startup/UserConsentManager.h"
#include "content/ads/AdDialogs.h"
#include "content/ads/AdObjects.h"
#include "content/economy/EconomyObjects.h"
#include "content/economy/EconomyScreens.h"
#include "content/framework/FrameworkObjects.h"
#include "content/menus/GuildMenu.h"
#include "content/menus/MenuExtras.h"
#include "content/menus/MenuParts.h"
#include "engine/Core.h"
#include "framework/state/DevGameConstants.h"
#include "menus/panels/LevelStart.h"
#include "menus/panels/MenuUIHandler.h"

namespace magpie::content {

using namespace ui;

namespace {

/// Puts the terms up until they have been answered once.
class TermsUntilAnswered final : public Component {
public:
    Ref<Object> terms;

    void OnStart() override {
        if (Prefs::GetInt("TermsShown") != 1) terms->SetActive(true);
    }
};

void BuildTerms() {
    Object& root = Object::Create("Terms");
    UserConsentManager& consent = root.Add<UserConsentManager>();
    Object& terms = BuildTermsPanel(root, consent);
    root.Add<TermsUntilAnswered>().terms = terms;
}

} // namespace

void BuildMainMenuScene() {
    EnsureFramework();
    EnsureAds();
    EnsureEconomy();
    AddSoundManager(nullptr);
    PlayMenuMusic();
    menu::BuildNightBackdrop();

    Object& canvas = ScreenCanvas("Menu");
    const menu::PanelMenuParts panels = menu::BuildPanelMenu(canvas);
    menu::BuildGuildMenu(canvas, panels);

    const screens::OnwardScreen<CharacterSelection> shop = screens::CharacterShop(canvas);
    shop.logic.Mainmenu = panels.mainPanel;
    panels.shopButton->onClick.Add(shop.logic.Owner(), &Object::SetActive, true);
    menu::KeepTranslatedTexts(canvas);
    BuildTerms();
}

void BuildStoreScene() {
    EnsureFramework();
    EnsureAds();
    EnsureEconomy();
    AddSoundManager(nullptr);
    PlayMenuMusic();
    Object& canvas = ScreenCanvas("Store");
    const screens::OnwardScreen<CharacterSelection> shop = screens::CharacterShop(canvas);
    shop.logic.Owner().SetActive(true);
    for (Button* exit : {&shop.back, &shop.next})
        exit->onClick.Add([] { LoadSceneIfPresent(DevGameConstants::MAIN_MENU_SCENE); });
    // The shop as a scene of its own is where the guild sends a thief who is short of money.
    Object& talks = ScreenCanvas("Talk", theme::order::kDialog);
    Object& talk = menu::ShopTalk(talks);
    // The talk is a panel set of its own, apart from the shop's.
    talks.Add<GuildUIHandler>().panels = {talk.Add<PanelBehaviour>()};
}

} // namespace magpie::content
