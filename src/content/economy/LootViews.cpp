/*
 * Builds the night's inventory, the guide to things worth stealing and the backpack. Each function
 * starts from BuildSheet, which leaves the dialog inactive, then hands a scroll grid's content and
 * a tile template to the component that runs the screen. The tile builders above them are the
 * recipes behind those templates and work on nothing but the root they are given. No close handler
 * is added here: the close button is returned, and the caller has to wire it.
 */
#include "content/economy/ScreenParts.h"
#include "economy/backpack/StolenItemsInventory.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

/// A wide, inactive dialog whose body reaches its bottom edge.
struct Sheet {
    Object &root, &body;
    Button& close;
};

// Replaces the place that Dialog gave the body, keeping 100 units free at the top and 20 on the
// other sides. The result holds references to scene objects, so it stays valid after the local
// `dialog` is gone.
Sheet BuildSheet(Object& parent, std::string name, std::string title, std::string closeName) {
    const DialogParts dialog = Dialog(parent, std::move(name), std::move(title), {1040, 580});
    dialog.root.SetActive(false);
    dialog.body.Require<UiRect>().Place(Inset(20, 100, 20, 20));
    return {dialog.root, dialog.body, CloseButton(dialog.panel, std::move(closeName))};
}

void BuildInventoryTile(Object& root) {
    MakeNiche(root);
    BuildTile(root.Add<InventoryItem>());
}

void BuildGuideTile(Object& root) {
    MakeNiche(root);
    root.Add<StolableItem>().itemImage = Picture(root, {}, Fill(4));
}

void BuildBackpackSlot(Object& root) {
    root.Add<UiRect>();
    root.Add<Image>(theme::kRaised, Sprite::Rounded(theme::kCorner));
    auto& slot = root.Add<InventorySlotUI>();
    // The 72 units under the niche hold two lines of text: the value from 6 to 38 and the name
    // from 36 to 68, which leaves 4 units below the picture.
    Object& niche = Niche(root, Inset(6, 6, 6, 72)).Owner();
    slot.itemIcon = Picture(niche, {}, Fill(2));
    slot.defaultItemIcon = Sprite::Icon(icons::kBox);
    slot.quantityText = Badge(niche, "", At(kTopRight, {-6, -6}, {42, 32}));
    slot.itemNameText = Label(root, "", BottomBand(36, 32, 4));
    slot.itemNameText->fontSize = theme::kSmallSize;
    slot.valueText = Heading(root, "", BottomBand(6, 32));
    slot.valueText->fontSize = theme::kBodySize;
    slot.valueText->color = theme::kAction;
}

} // namespace

Screen<InventoryUIManager> Inventory(Object& parent, std::string closeName) {
    constexpr float kDetailsWidth = 360;
    const Sheet sheet = BuildSheet(parent, "InventoryPanel", "Tonight's loot", std::move(closeName));
    auto& screen = sheet.root.Add<InventoryUIManager>();
    screen.inventoryItem = Template{"InventoryTile", BuildInventoryTile};

    // The right inset is the width of the details panel plus a gap of 8, so 368 units; a change to
    // kDetailsWidth moves both sides together.
    const ScrollParts grid = ScrollGrid(sheet.body, Inset(0, 0, kDetailsWidth + 8, 0), {136, 136});
    screen.inventoryContentPanel = grid.content;
    Text& empty = Label(sheet.body, "Nothing yet. Look for things that glint.", Fill(24));
    empty.color = theme::kMuted;

    Object& panel = Plate(sheet.body, "Details", {kBottomRight, kTopRight, anchors::kRight, {}, {kDetailsWidth, 0}});
    BuildItemDetails(screen, panel, 140);
    // Needs BuildItemDetails to have run, as that sets selectedItemImage; the hint goes into the
    // same niche as the picture.
    Text& hint = Label(*screen.selectedItemImage->Owner().Parent(), "Tap an item to see it", Fill(12));
    // With nothing stolen there is nothing to detail: the note stands alone, not beside a frame of blanks.
    KeepUpdated(sheet.root, [&, &tiles = grid.content] {
        // This refresh sits on the sheet's root because it switches the panel off: on the panel
        // itself it would stop running and could not switch it on again. `tiles` is bound to the
        // content object directly, since the local `grid` is gone by the time this runs.
        empty.Owner().SetActive(tiles.ChildCount() == 0);
        panel.SetActive(tiles.ChildCount() > 0);
        hint.Owner().SetActive(tiles.ChildCount() > 0 && !screen.selectedItemImage->Owner().ActiveSelf());
    });
    // Ends at 98 + 40 = 138, just under the 140 units that BuildItemDetails was told to keep free.
    screen.itemPriceText = Fact(panel, "Worth", BottomBand(98, 40, 24));
    screen.discardButton =
        DangerButton(panel, "DiscardItem", "Discard one", BottomBand(16, theme::kTouchSize, 16), icons::kTrash);
    screen.discardButton->onClick.Add(screen, &InventoryUIManager::DiscardItem);
    return {screen, sheet.close};
}

Screen<TutorialStolableItems> LootGuide(Object& parent, std::string closeName) {
    const Sheet sheet = BuildSheet(parent, "TutorialInventoryPanel", "Worth stealing", std::move(closeName));
    auto& guide = sheet.root.Add<TutorialStolableItems>();
    guide.stolableItem = Template{"GuideTile", BuildGuideTile};
    guide.inventoryContentPanel = ScrollGrid(sheet.body, Fill(), {122, 122}).content;
    return {guide, sheet.close};
}

BackpackParts Backpack(Object& hud, const Placement& buttonAt, Object& parent) {
    // The component is looked up, not created, so it has to be in the scene before this call.
    StolenItemsInventory& backpack = *Ref{Object::FindComponent<StolenItemsInventory>()};
    Button& open = IconButton(hud, "OpenStolenItemsInventory", icons::kBag, buttonAt);
    const Sheet sheet = BuildSheet(parent, "BackpackPanel", "Backpack", "CloseStolenItemsInventory");
    backpack.backpackButton = open.Owner();
    backpack.inventoryPanel = sheet.root;
    backpack.inventoryGrid = ScrollGrid(sheet.body, Fill(), {180, 200}).content;
    backpack.inventorySlotPrefab = Template{"BackpackSlot", BuildBackpackSlot};
    // Comes last, once the button, panel, grid and slot template are all in place.
    backpack.UpdateBackpackVisibility();
    return {open, sheet.close};
}

} // namespace magpie::screens
