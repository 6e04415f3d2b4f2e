/*
 * Assembles one scene from which the economy screens can be opened. A hub holds a grid of buttons,
 * and `list` adds one for each screen: its click shows the screen and, if the screen has exits,
 * hides the hub until one of them is clicked. The backpack and the energy dialog are opened from
 * the hub's own controls instead. The builders return references to scene objects, so their
 * results may be temporary.
 */
#include "content/ads/AdObjects.h"
#include "content/economy/EconomyObjects.h"
#include "content/economy/EconomyScreens.h"
#include "content/framework/FrameworkObjects.h"
#include "content/ui/Widgets.h"
#include "economy/backpack/StolenItemsInventory.h"
#include "framework/panels/UIHandler.h"

namespace magpie::screens {

void BuildScreensScene() {
    // These come before the screens because builders such as Backpack look for existing
    // components.
    EnsureFramework();
    content::EnsureAds();
    EnsureEconomy();
    AddSoundManager();

    Object& canvas = ui::Backdrop(ui::ScreenCanvas("Screens"), "Backdrop");
    Object& hub = ui::Group(canvas, "Hub");
    Object& pills = ui::Header(hub, "Screens", "").right;
    Object& grid = ui::Grid(hub, ui::Inset(240, 110, 24, 60), {230, 72});
    const auto list = [&](const std::string& name, Object& screen, std::vector<Button*> exits) {
        Button& open = ui::SecondaryButton(grid, "Open:" + name, name, {});
        open.onClick.Add([&screen] {
            // A screen with a PanelBehaviour is opened through Activate, so that its own opening
            // code runs; a plain object is just switched on.
            auto* panel = screen.Get<PanelBehaviour>();
            panel ? panel->Activate() : screen.SetActive(true);
        });
        // Without exits nothing would bring the hub back, so it stays visible. This is the case
        // for the gift.
        if (!exits.empty()) open.onClick.Add(hub, &Object::SetActive, false);
        for (Button* exit : exits) {
            exit->onClick.Add(screen, &Object::SetActive, false);
            exit->onClick.Add(hub, &Object::SetActive, true);
        }
    };
    const auto listScreen = [&](const std::string& name, const auto& parts) {
        list(name, parts.logic.Owner(), {&parts.back});
    };
    const auto listOnward = [&](const std::string& name, const auto& parts) {
        // Both buttons lead back to the hub here: "next" closes the screen just as "back" does.
        list(name, parts.logic.Owner(), {&parts.back, &parts.next});
    };

    Object& guild = ui::Group(canvas, "Guild");
    guild.SetActive(false);
    list("Guild", guild, {ui::Header(guild, "Guild", "Back").back});
    GuildStats(guild, ui::At(ui::kTop, {0, -120}, {800, 96}));
    ContractBriefing(guild, ui::At(ui::kTop, {0, -240}, {800, 320}));

    listScreen("GuildMarket", GuildMarket(canvas, "Back"));
    listScreen("MarketPanel", MarketPanel(canvas, "Back"));
    listOnward("Perks", Perks(canvas, "Back", "Next"));
    listOnward("Training", Training(canvas, "Back", "Next"));
    listOnward("Board", ContractBoard(canvas, "Back", "Next"));
    listOnward("Shop", CharacterShop(canvas));
    Object& skills = Skills(canvas, canvas.Add<UIHandler>()).Owner();
    // Whichever Button GetInChildren finds becomes the exit from the skills.
    list("Skills", skills, {skills.GetInChildren<Button>()});
    listScreen("Inventory", Inventory(canvas, "Back"));
    listScreen("LootGuide", LootGuide(canvas, "Back"));

    const BackpackParts backpack = Backpack(hub, ui::At(ui::kBottomRight, {-24, 76}, {72, 72}), canvas);
    // Backpack adds no click handlers of its own, so opening and closing are wired here, with the
    // instance looked up at each click.
    backpack.open.onClick.Add([] { StolenItemsInventory::Instance->OpenInventory(); });
    backpack.close.onClick.Add([] { StolenItemsInventory::Instance->CloseInventory(); });
    Energy(pills, canvas);
    NamedCurrencyPill(pills, "cash");
    list("Gift", CoinGift(canvas, CoinPill(pills)), {});
}

} // namespace magpie::screens
