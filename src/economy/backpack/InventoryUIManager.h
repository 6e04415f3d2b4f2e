#pragma once

#include "economy/items/ItemBrowser.h"

namespace magpie {

class Button;

/// A tile of the inventory screen.
class InventoryItem : public ItemTile {
public:
    void UpdateUI() override { itemImage->sprite = itemUI.image; }
};

/// Lists what has been stolen in this level. Discarding a unit takes back what taking it paid, in the same money.
class InventoryUIManager : public DevBehaviour, public ItemBrowser {
public:
    Template inventoryItem;
    Ref<Object> inventoryContentPanel;
    Ref<Text> itemPriceText;
    Ref<Button> discardButton;

    void ResetValues();
    void LoadStolableItems();
    void PopulateBlackMarketItems(const StolenItems& entry);
    using ItemBrowser::ShowItemStats;
    void ShowItemStats(const StolenItems& entry) override;
    void DiscardItem();
    void ReloadData();

    void OnEnable() override;

private:
    void RemoveChosenTile();
    void TakeBack(const Payment& paid);
};

/// A picture in the guide to what can be stolen.
class StolableItem : public DevBehaviour {
public:
    Ref<Image> itemImage;

    void LoadItemAttibutes(int id) { itemImage->sprite = PicturesOf(id).image; }
};

/// Shows every item of the catalogue.
class TutorialStolableItems : public DevBehaviour {
public:
    Template stolableItem;
    Ref<Object> inventoryContentPanel;

    void OnEnable() override;
};

} // namespace magpie
