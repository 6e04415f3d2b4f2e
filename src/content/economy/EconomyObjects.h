#pragma once

#include "economy/contracts/Contract.h"
#include "economy/items/Items.h"
#include "engine/math/Math.h"

namespace magpie {

class ContractHandler;
class ItemInfoHandler;
class Object;

/// Makes whichever of the economy's managers are missing: currencies, both kinds of experience, perk points, items,
/// contracts, market rates and the backpack. Call it at the top of a scene, right after `EnsureFramework`. A heist
/// level adds its own `PlayerStatsHandler`, on an object of its own.
void EnsureEconomy();

/// Ids from this one up are for objectives only, and those below it for loose loot only: an id that has once been
/// an objective counts as one for the rest of the run.
inline constexpr int kFirstObjectiveItemId = 50;
/// What a cash machine holds.
inline constexpr int kAtmItemId = 111;

// These read the assets, so they work while a scene is being built.

const std::vector<StolableItems>& Catalogue();
/// Throws `DataError` for an id that the catalogue lacks.
const StolableItems& CatalogueItem(int itemID);
/// Every pair of location and item that a contract can name.
const std::vector<HouseContracts>& ContractTargets();
/// A new copy of the board's contract for that location, without a briefing.
ContractPtr BoardContract(int locationID);

/// Makes `object` that catalogue item: its model (standing on the object's origin, facing +Z), a glint, a box for
/// the reticle to hit, the item's information and the tag.
ItemInfoHandler& MakeStealable(Object& object, int itemID, std::string tag = "Stolable");
/// Only the information, for something with a model and a collider of its own: a car, a cash machine.
ItemInfoHandler& AddItemInfo(Object& object, int itemID);

} // namespace magpie
