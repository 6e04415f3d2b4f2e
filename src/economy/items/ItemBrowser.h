#pragma once

#include "economy/items/Items.h"
#include "engine/core/Template.h"
#include "framework/DevBehaviour.h"

namespace magpie {

class Text;

/// A button in a grid that stands for one entry of the stash or of the level list.
class ItemTile : public DevBehaviour {
public:
    Ref<Text> qtyText;
    Ref<Image> itemImage;
    Ref<Object> selectionRim; ///< Active while this tile is the chosen one.
    ItemUI itemUI;
    StolenItems stolenItem;

    const StolenItems& GetStolenItem() const { return stolenItem; }
    void LoadItemAttibutes(const StolenItems& entry);
    void Mark(bool chosen) { selectionRim->SetActive(chosen); }
    virtual void UpdateUI() = 0;
};

/// What the inventory and the market share: a grid of tiles, and the details of the chosen one. It is mixed into
/// the screen's component.
class ItemBrowser {
public:
    Ref<Image> selectedItemImage;
    Ref<Image> qtyBaseImage; ///< The badge behind `itemQtyText`.
    Ref<Text> itemNameText, itemQtyText, itemCategoryText;

    // The selection. The entries are copies.
    ItemUI itemUI;
    StolenItems selectedStolenItem;
    StolableItems stolableItem;
    Ref<ItemTile> selectedItem;

    virtual void ShowItemStats(const StolenItems& entry) = 0;
    void ShowItemStats(const StolenItems& entry, ItemTile& tile);
    void PlayButtonSFX() const;

protected:
    static constexpr const char* kNoValue = "--";

    ~ItemBrowser() = default;

    /// `screen` is the component that this is mixed into.
    ItemTile& AddTile(const Component& screen, const Template& tileTemplate, Object& grid, const StolenItems& entry);
    /// Remembers the entry, and shows its picture, name, category and quantity.
    void Select(const StolenItems& entry);
    /// Shows the chosen entry as it is now, in the details and on its tile.
    void Reload(const StolenItems* entry);
    void ClearDetails();
};

/// The pictures of an item; blank ones when it has none.
ItemUI PicturesOf(int itemID);
/// A copy of `tileTemplate` in its place in the grid.
Object& AddGridTile(const Template& tileTemplate, Object& grid);
/// Takes a tile out of its grid at once, rather than at the end of the frame.
void RemoveGridTile(Object& tile);
void ClearGrid(Object& grid);

} // namespace magpie
