/*
 * Makes the economy's managers and fills them from the tuning and the catalogue, and turns scene
 * objects into loot. EnsureEconomy sets up only the managers that are missing. The catalogue and
 * the contract targets are read once and shared from then on, while a board contract is made anew
 * for each call. Item ids named by contracts go through CatalogueItem, so a wrong id in the data
 * throws instead of reaching the game.
 */
#include "content/economy/EconomyObjects.h"

#include "content/art/items/ItemModels.h"
#include "content/economy/Tuning.h"
#include "content/ui/Theme.h"
#include "economy/backpack/StolenItemsInventory.h"
#include "economy/contracts/ContractHandler.h"
#include "economy/contracts/ContractManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/VirtualCurrencyManager.h"
#include "economy/experience/PerkPointsManager.h"
#include "economy/experience/XPManager.h"
#include "economy/experience/XPSystem.h"
#include "economy/items/InventoryItemsManager.h"
#include "economy/items/ItemInfoHandler.h"
#include "economy/market/BlackMarketManager.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Assets.h"
#include "heist/reticle/RayCastHit.h"

namespace magpie {
namespace {

/// However small the item, the reticle has this much to aim at. Metres.
constexpr float kLeastTargetSize = 0.45f;

/// Makes a `T` on an object of its own unless there is one already.
template <class T>
void Ensure(const std::function<void(T&)>& setUp = [](T&) {}) {
    if (Object::FindComponent<T>()) return;
    // `setUp` runs only for a component made here, so a manager that already exists keeps its
    // state.
    Assemble([&] { setUp(Object::Create(ShortTypeName(typeid(T))).Add<T>()); });
}

void SetUpPurse(VirtualCurrencyManager& purse) {
    purse.initailSilverValue = tuning::Progression()["silver"].Int();
    purse.initialGoldValue = tuning::Progression()["gold"].Int();
}

void SetUpTracks(XPManager& manager) {
    const Json tracks = tuning::Progression()["tracks"];
    manager.playerXP = manager.Owner().Add<PlayerXP>();
    manager.lockPickXP = manager.Owner().Add<LockPickXP>();
    manager.stealthXP = manager.Owner().Add<StealthXP>();
    manager.playerXP->playerXP = XP::FromJson(tracks["player"]);
    manager.lockPickXP->lockPickXP = XP::FromJson(tracks["lockPick"]);
    manager.stealthXP->stealthXP = XP::FromJson(tracks["stealth"]);
}

void SetUpExperience(XPSystem& store) {
    // The object outlives the scene, so the next EnsureEconomy finds it and doesn't append the
    // records a second time.
    store.Owner().KeepAcrossScenes();
    // Every record starts at level 1. "headStart" may be left out and then counts as 0.
    for (const Json& record : tuning::Progression()["experience"].Required().Items())
        store.experiences.push_back({.type = record["type"].String(),
                                     .currentLevel = 1,
                                     .maxLevels = record["maxLevels"].Int(),
                                     .levelMaxAmount = record["firstLevelAmount"].Double(),
                                     // Without a head start, a lesson would stop just short of the next level.
                                     .extraExp = record["headStart"].Double(0),
                                     .multiplyFactor = record["multiplyFactor"].Float()});
}

void SetUpItems(InventoryItemsManager& items) {
    items.stolableItemsAsset = {Catalogue()};
    for (const StolableItems& item : Catalogue())
        items.itemsUIAsset.itemsUI.push_back({item.ID, art::ItemPicture(item.ID), art::ItemTilePicture(item.ID)});
    items.lockPickPerkAsset = LockPickPerkAsset::FromJson(tuning::Perks()["lockPick"]);
    items.stealthPerkAsset = StealthPerkAsset::FromJson(tuning::Perks()["stealth"]);
}

void SetUpContracts(ContractManager& contracts) {
    contracts.houseContracts = ContractTargets();
    // The contract to start with. The tuning must therefore hold a card for the first house, or
    // the lookup ends in Fail.
    contracts.contract = BoardContract(ContractLocation::kFirstHouse);
}

void AddGlint(Object& item, Vec3 size) {
    // The sparkles start at four fifths of the item's height, within a radius of 0.55 of its
    // longer side: an item 0.4 wide and 0.2 deep gets 0.22, just past its edge. They shrink and
    // fade to nothing as they age.
    item.AddChild("Glint", {0, size.y * 0.8f, 0})
        .Add<ParticleEmitter>(ParticleSettings{.rate = 2.2f,
                                               .lifetime = 0.8f,
                                               .speed = 0.12f,
                                               .radius = std::max(size.x, size.z) * 0.55f,
                                               .startSize = 0.3f,
                                               .endSize = 0.05f,
                                               .startColor = Color::Hex(0xFFF2C0),
                                               .endColor = Color::Hex(0xFFB627, 0),
                                               .texture = Texture::Sparkle()});
}

} // namespace

void EnsureEconomy() {
    Ensure<VirtualCurrencyManager>(SetUpPurse);
    Ensure<ZNGS::CurrencyManager>();
    Ensure<XPManager>(SetUpTracks);
    Ensure<PerkPointsManager>();
    Ensure<XPSystem>(SetUpExperience);
    Ensure<InventoryItemsManager>(SetUpItems);
    Ensure<ContractManager>(SetUpContracts);
    Ensure<BlackMarketManager>();
    Ensure<StolenItemsInventory>([](StolenItemsInventory& backpack) { backpack.debugMode = false; });
}

const std::vector<StolableItems>& Catalogue() {
    // Read on the first call and kept for the rest of the run, so references to its items stay
    // valid. If reading throws, nothing is kept and the next call tries again.
    static const auto catalogue = StolableItemsAsset::FromJson(Assets::ReadJson("economy/catalogue.json"));
    return catalogue.stolableItems;
}

const StolableItems& CatalogueItem(int itemID) {
    const StolableItems* item = FindById(Catalogue(), itemID);
    if (!item) throw DataError{fmt::format("economy/catalogue.json: there is no item {}", itemID)};
    return *item;
}

const std::vector<HouseContracts>& ContractTargets() {
    static const auto targets = [] {
        std::vector<HouseContracts> pairs;
        // One pair for each item of a place: location 2 with items 50 and 51 gives (2, 50) and (2,
        // 51). Going through CatalogueItem makes an id that the catalogue lacks throw here.
        for (const Json& place : tuning::Contracts()["targets"].Required().Items())
            for (int itemID : tuning::Numbers(place["items"]))
                pairs.push_back({place["location"].Int(), CatalogueItem(itemID).ID});
        return pairs;
    }();
    return targets;
}

ContractPtr BoardContract(int locationID) {
    const Json cards = tuning::Contracts()["cards"];
    for (const Json& card : cards.Items()) {
        if (card["location"].Int() != locationID) continue;
        // A new object on each call, so a caller that changes its contract leaves the board and
        // other holders untouched.
        auto contract = std::make_shared<Contract>();
        contract->itemToStole = CatalogueItem(card["item"].Int()).ID;
        contract->cashOut = card["cash"].Float();
        contract->locationID = locationID;
        contract->location = ContractLocation::Name(locationID);
        // The names must stand in the order of Difficulty's values, the same order that ColorOf
        // relies on for the cards.
        contract->difficulty = card["difficulty"].OneOf<Difficulty>({"Easy", "Medium", "Hard"});
        contract->xpReward = card["xp"].Int();
        return contract;
    }
    // Reached only when no card matched. Fail must not return, as there is no contract to give
    // back.
    cards.Fail(fmt::format("there is none for location {}", locationID));
}

ItemInfoHandler& MakeStealable(Object& object, int itemID, std::string tag) {
    const Vec3 size = art::ItemSize(itemID);
    // Each side is raised to the least size on its own: an item of 0.1 by 0.05 by 0.8 gets a box
    // of 0.45 by 0.45 by 0.8. The box is then lifted by half its height, here 0.225, so that it
    // rests on the object's origin as the model does. The glint keeps to the item's real size.
    const Vec3 target = glm::max(size, Vec3{kLeastTargetSize});
    object.tag = std::move(tag);
    const MaterialPtr normal = art::ItemMaterial();
    object.Add<MeshRenderer>(art::ItemMesh(itemID), normal);
    object.Add<BoxCollider>(target, Vec3{0, target.y / 2, 0});
    AddGlint(object, size);
    // Under the reticle it stands out from the clutter around it with a warm outline and rim.
    auto& highlight = object.Add<RayCastHit>();
    highlight.normalMaterial = normal;
    // A copy, because the outline and the rim are set on it below. On the shared pointer they
    // would show on the normal material too, and the item would look the same with or without the
    // reticle.
    highlight.raycastedMaterial = std::make_shared<Material>(*normal);
    highlight.raycastedMaterial->outlineColor = theme::kAction;
    highlight.raycastedMaterial->outlineWidth = 5;
    highlight.raycastedMaterial->rimColor = theme::kAction.WithAlpha(0.6f);
    return AddItemInfo(object, itemID);
}

ItemInfoHandler& AddItemInfo(Object& object, int itemID) {
    // Looked up first, so an unknown id throws before the component is added.
    const StolableItems& item = CatalogueItem(itemID);
    auto& info = object.Add<ItemInfoHandler>();
    info.itemID = item.ID;
    info.itemName = item.Name;
    info.itemPrice = item.price;
    info.itemIcon = Sprite{art::ItemTilePicture(itemID)};
    return info;
}

} // namespace magpie
