/*
 * Builds the catalogue from JSON, and translates categories to and from their names through one
 * table.
 */
#include "economy/items/Items.h"

#include "engine/storage/Json.h"

#include <array>

namespace magpie::DevArchitecture {
namespace {

// The index is the value of eItem, so both must keep the same order.
constexpr std::array<const char*, kItemCategoryCount> kCategoryNames{"Electronics", "Cash",    "Gold",
                                                                     "Painting",    "Package", "Stationary"};

eItem ReadCategory(const Json& name) {
    for (int category = 0; category < kItemCategoryCount; ++category)
        if (name.String() == kCategoryNames[category]) return eItem(category);
    // An unknown name fails the read instead of falling back to a default category.
    name.Fail("not a category");
}

} // namespace

// A value outside the enum makes `at` throw rather than read past the table.
const char* ToString(eItem category) { return kCategoryNames.at(std::size_t(category)); }

StolableItemsAsset StolableItemsAsset::FromJson(const Json& data) {
    StolableItemsAsset asset;
    for (const Json& entry : data.Items()) {
        StolableItems item;
        item.Name = entry["name"].String();
        item.ID = entry["id"].Int();
        item.Category = ReadCategory(entry["category"]);
        item.price = entry["price"].Int();
        asset.stolableItems.push_back(std::move(item));
    }
    return asset;
}

} // namespace magpie::DevArchitecture
