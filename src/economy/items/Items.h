#pragma once

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace magpie {

class Json;

namespace DevArchitecture {

enum class eItem { Electronics, Cash, Gold, Painting, Package, Stationary };
inline constexpr int kItemCategoryCount = 6;

/// The category's name, which also keys the black market's rates.
const char* ToString(eItem category);

/// What catalogue, stash and level list know alike of an item.
struct Item {
    std::string Name;
    int ID = 0;
    eItem Category = eItem::Electronics;
};

/// An entry of the catalogue.
struct StolableItems : Item {
    int price = 0; ///< Silver.
};

/// What taking one unit of loot paid, so that discarding it takes back the same and no more.
struct Payment {
    enum class In { Nothing, Silver, Coins };
    In currency = In::Nothing;
    int amount = 0;
};

/// An entry of the level list or of the stash.
struct StolenItems : Item {
    int quantity = 0;
    int value = 0; ///< In the level list, of all units together; in the stash, of one.
};

/// The pictures of an item.
struct ItemUI {
    int ID = 0;
    Sprite image;       ///< Large, for detail views and the reticle.
    Sprite squareImage; ///< For tiles.
};

/// The catalogue.
struct StolableItemsAsset {
    std::vector<StolableItems> stolableItems;

    static StolableItemsAsset FromJson(const Json& data);
};

/// The pictures of the catalogue.
struct StolableItemsUIAsset {
    std::vector<ItemUI> itemsUI;
};

} // namespace DevArchitecture

using DevArchitecture::eItem;
using DevArchitecture::ItemUI;
using DevArchitecture::kItemCategoryCount;
using DevArchitecture::Payment;
using DevArchitecture::StolableItems;
using DevArchitecture::StolableItemsAsset;
using DevArchitecture::StolableItemsUIAsset;
using DevArchitecture::StolenItems;

/// Stealing it plays the car's cut-scene.
inline constexpr int kCarItemId = 110;

/// The first record of a list with that `ID`, or null.
template <class List>
auto* FindById(List& records, int id) {
    for (auto& record : records)
        if (record.ID == id) return &record;
    return static_cast<decltype(records.data())>(nullptr);
}

} // namespace magpie
