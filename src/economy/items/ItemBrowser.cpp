/*
 * Fills a grid with item tiles and shows the details of the chosen one. A press goes from the
 * tile's button to the ShowItemStats that takes a tile, which moves the mark, and on to the
 * screen's own version, which can call Select to fill in the details. Tiles and selection hold
 * copies of entries, so after a trade Reload must renew both.
 */
#include "economy/items/ItemBrowser.h"

#include "economy/Feedback.h"
#include "economy/items/InventoryItemsManager.h"
#include "engine/Core.h"
#include "engine/Ui.h"

namespace magpie {

void ItemTile::LoadItemAttibutes(const StolenItems& entry) {
    stolenItem = entry;
    itemUI = PicturesOf(entry.ID);
    qtyText->text = std::to_string(entry.quantity);
    // Must come last, since a derived tile draws itself from the entry and pictures set above.
    UpdateUI();
}

void ItemBrowser::ShowItemStats(const StolenItems& entry, ItemTile& tile) {
    // Unmarking goes first, so that pressing the chosen tile again leaves it marked.
    if (selectedItem) selectedItem->Mark(false);
    selectedItem = tile;
    tile.Mark(true);
    ShowItemStats(entry);
}

void ItemBrowser::PlayButtonSFX() const { PlayScreenSound(SoundsEnum::Button); }

ItemTile& ItemBrowser::AddTile(const Component& screen, const Template& tileTemplate, Object& grid,
                               const StolenItems& entry) {
    Object& object = AddGridTile(tileTemplate, grid);
    object.name = fmt::format("ShowItemStats:{}", entry.ID);
    auto& tile = object.Require<ItemTile>();
    tile.LoadItemAttibutes(entry);
    // The entry is read from the tile at the press, not captured here, so a tile that was reloaded
    // shows its present quantity.
    object.Require<Button>().onClick.Add(screen, [this, &tile] { ShowItemStats(tile.GetStolenItem(), tile); });
    return tile;
}

void ItemBrowser::Select(const StolenItems& entry) {
    const StolableItems* item = InventoryItemsManager::instance->GetStolableItem(entry.ID);
    selectedStolenItem = entry;
    // For an id outside the catalogue, the name, id and category come from the entry and the price
    // stays 0.
    stolableItem = item ? *item : StolableItems{entry};
    itemUI = PicturesOf(entry.ID);

    SetShown(*selectedItemImage, true);
    selectedItemImage->sprite = itemUI.image;
    itemNameText->text = entry.Name;
    itemCategoryText->text = ToString(entry.Category);
    SetShown(*qtyBaseImage, entry.quantity > 0);
    itemQtyText->text = std::to_string(entry.quantity);
}

void ItemBrowser::Reload(const StolenItems* entry) {
    // A look-up that found nothing gives null, and the display then stays as it is.
    if (!entry) return;
    if (selectedItem) selectedItem->LoadItemAttibutes(*entry);
    ShowItemStats(*entry);
}

void ItemBrowser::ClearDetails() {
    SetShown(*selectedItemImage, false);
    SetShown(*qtyBaseImage, false);
    itemNameText->text = itemCategoryText->text = kNoValue;
}

ItemUI PicturesOf(int itemID) {
    const ItemUI* pictures = InventoryItemsManager::instance->GetItemUI(itemID);
    return pictures ? *pictures : ItemUI{};
}

Object& AddGridTile(const Template& tileTemplate, Object& grid) {
    Object& tile = tileTemplate.Instantiate(&grid);
    tile.SetLocalPosition({});
    tile.SetLocalScale(Vec3{1});
    return tile;
}

void RemoveGridTile(Object& tile) {
    tile.SetActive(false);
    tile.Destroy();
}

void ClearGrid(Object& grid) {
    // Runs over a copy of the child list, so that removing tiles cannot disturb the loop.
    for (Object* tile : std::vector{grid.Children()}) RemoveGridTile(*tile);
}

} // namespace magpie
