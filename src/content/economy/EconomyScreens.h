#pragma once

// The economy's screens and widgets, for menus and levels to place. The scene must have called `EnsureEconomy`.
// Whatever fills the screen is built inactive, as the last child of `parent`. Buttons that lead elsewhere take their
// names from the caller, who wires them. No back button here answers to the back key unless its comment says so.

#include "economy/backpack/InventoryUIManager.h"
#include "economy/contracts/ContractHandler.h"
#include "economy/contracts/ContractPanel.h"
#include "economy/currency/coinmanager.h"
#include "economy/daily/DailyRewards.h"
#include "economy/daily/EnergyHandler.h"
#include "economy/experience/SkillsPanel.h"
#include "economy/experience/TrainingUIManager.h"
#include "economy/market/MarketScreens.h"
#include "economy/perks/PerksUIManager.h"
#include "economy/wardrobe/CharacterSelection.h"
#include "engine/ui/UiRect.h"

namespace magpie::screens {

/// A screen's component, which is on its root object, and its way out.
template <class Logic>
struct Screen {
    Logic& logic;
    Button& back;
};

/// A screen that also leads on.
template <class Logic>
struct OnwardScreen {
    Logic& logic;
    Button& back;
    Button& next;
};

// Balances for a header's row. They keep themselves up to date.

void SilverPill(Object& row);
void GoldPill(Object& row);
void PerkPointPill(Object& row);
coinmanager& CoinPill(Object& row);
/// "cash" or "gems".
void NamedCurrencyPill(Object& row, std::string currencyName);
/// The level and experience of a record of `XPSystem`. It needs about 300 by 60.
void ExperienceBar(Object& parent, const Placement& at, std::string type = "Player");

// The guild menu

/// The three tracks in a strip at least 700 wide and 96 high.
ThiefGuildManager& GuildStats(Object& parent, const Placement& at);
/// The stored contract on a plate of at least 700 by 300. The start button is the menu's.
ContractUIManager& ContractBriefing(Object& parent, const Placement& at);
Screen<BlackMarketUIManager> GuildMarket(Object& parent, std::string backName);

struct PerkScreenParts : OnwardScreen<PerksUIManager> {
    // For the tutorial, as is `next`, which leads to the training.
    Button& firstLockPerk;
    Button& buyPerk;
};
PerkScreenParts Perks(Object& parent, std::string backName, std::string trainName);
OnwardScreen<TrainingUIManager> Training(Object& parent, std::string backName, std::string nextName);

// The named panels; add each to the menu's `UIHandler::panels`.

/// "BlackMarketPanel".
Screen<BackMarketPanel> MarketPanel(Object& parent, std::string backName);
/// "ContractPanel". When `next` is pressed, the chosen contract is `ContractManager`'s.
OnwardScreen<ContractPanel> ContractBoard(Object& parent, std::string backName, std::string nextName);
/// "SkillsPanel". Its back button is wired already, to open "GuildPanel", and answers to the back key.
SkillsPanel& Skills(Object& parent, UIHandler& menu);

/// The character shop with its accessories and skins, on an opaque backdrop; open it by activating its object. Both
/// ways out are wired to close it and to show `Mainmenu` (`back`, which answers to the back key) or `mode_Selection`
/// (`next`). Set those two, or add calls to the buttons.
OnwardScreen<CharacterSelection> CharacterShop(Object& parent);

// Dialogs that run themselves. Build them after the screens that they cover.

/// The coin gift of that pill: 200, or 400 for a video, once a day. The menu decides when to show the returned
/// object.
Object& CoinGift(Object& parent, coinmanager& wallet);
/// A daily reward of the template menu, which shows on its first frame when it is due. Add a call to `back`, the
/// claim button, to refresh the menu's levels.
Screen<DailyReward1t> DailyLevel(Object& parent);
/// The template menu's other daily reward, which waits to be claimed; wire `back` alike.
Screen<DailyRewardNew> DailyTemplateLevel(Object& parent);
/// An energy pill in `row`, which opens a dialog under `parent`.
EnergyHandler& Energy(Object& row, Object& parent);

// In a level. `back` closes the dialog once wired, and answers to the back key.

/// This level's loot.
Screen<InventoryUIManager> Inventory(Object& parent, std::string closeName);
/// A guide to everything that can be stolen.
Screen<TutorialStolableItems> LootGuide(Object& parent, std::string closeName);

struct BackpackParts {
    Button& open;  ///< "OpenStolenItemsInventory"
    Button& close; ///< "CloseStolenItemsInventory"
};
/// Hands the backpack a round button of 72 in `hud`, and a dialog under `parent`.
BackpackParts Backpack(Object& hud, const Placement& buttonAt, Object& parent);
/// The contract's target at the left edge of `hud`, with its enlargement under `parent`. Fully wired.
InfoPanel& ContractTarget(Object& hud, Object& parent);

/// A gallery of every screen above, each behind a button "Open:NAME", for looking at them and for tests. "Back" and
/// "Next" close them again.
void BuildScreensScene();

} // namespace magpie::screens
