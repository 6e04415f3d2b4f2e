#pragma once

#include "economy/items/ItemBrowser.h"
#include "economy/market/BlackMarketManager.h"
#include "framework/panels/PanelBehaviour.h"

namespace magpie {

class Button;
class ScrollView;

/// A tile of the market's grid.
class BlackMarketItem : public ItemTile {
public:
    Ref<Image> qtyImage, itemBackground;
    Color stolenColor; ///< Of the background while the stash holds none.

    void UpdateUI() override;
};

/// What both market screens do: list the stash, and trade one unit at a time at the day's rate.
class MarketScreen : public ItemBrowser {
public:
    Template blackMarketItem;
    Ref<Object> blackMarketContentPanel;
    Ref<Text> itemBasePriceText, itemMarketPriceText, itemCurrentPriceText;
    Ref<Button> okButton, buyButton, sellButton;
    MarketRate marketRate; ///< Of the chosen item.

    void LoadStolableItems();
    virtual void PopulateBlackMarketItems(const StolenItems& entry) = 0;
    using ItemBrowser::ShowItemStats;
    void ShowItemStats(const StolenItems& entry) override;
    /// The price must be below the silver, not just equal to it.
    void BuyItem();
    void SellItem();
    void ReloadData();
    void ResetValues();
    void PlaySellSound() const;

protected:
    ~MarketScreen() = default;

    virtual bool Lists(eItem /*category*/) const { return true; }
    virtual void OnTooExpensive() = 0;
    virtual void OnBought() {}
    virtual void OnSold() {}
    /// Does nothing while the grid is empty.
    void PressFirstTile();

private:
    int CurrentPrice() const;
};

/// The market of the guild menu, which deals in neither cash nor packages.
class BlackMarketUIManager : public DevBehaviour, public MarketScreen {
public:
    Ref<Object> noCashPanel; ///< `okButton` closes it.

    void PopulateBlackMarketItems(const StolenItems& entry) override;
    using MarketScreen::ShowItemStats;
    void ShowItemStats(const StolenItems& entry) override;
    void ChangeNoCashPanelState(bool state);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool Lists(eItem category) const override { return category != eItem::Cash && category != eItem::Package; }
    void OnTooExpensive() override { ChangeNoCashPanelState(true); }
};

/// The market as a named panel, with a dialog after each trade and the tutorial's sale.
class BackMarketPanel : public PanelBehaviour, public MarketScreen {
public:
    /// What the tutorial has the player sell.
    static constexpr int kTutorialItemId = 10;

    Ref<ScrollView> rect;
    int steps = 1; ///< Presses of an arrow from one end of the grid to the other.
    std::vector<Ref<BlackMarketItem>> marketItems;
    int firstLevelItemId = 0; ///< No rule reads it.

    void PopulateBlackMarketItems(const StolenItems& entry) override;
    void Right() { Scroll(1); }
    void Left() { Scroll(-1); }

    void Activate() override;
    void Deactivate() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnTooExpensive() override;
    void OnBought() override;
    void OnSold() override;
    void Scroll(int direction);
    void PlayTutorial();
};

} // namespace magpie
