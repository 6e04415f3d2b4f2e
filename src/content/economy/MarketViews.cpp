/*
 * Builds two versions of the black market on one shared base. BuildMarket fills in what both have:
 * the tile template, the details panel, the prices and the buy and sell buttons. It returns the
 * empty shelf, and GuildMarket and MarketPanel then put their own grid on it and add their extras,
 * a notice about missing silver or a pair of arrows. Both frames start inactive, and the returned
 * back button has no click handler yet.
 */
#include "content/economy/ScreenParts.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

constexpr float kDetailsWidth = 420;
constexpr Vec2 kTileSize{128, 128};
constexpr float kTileGap = 14;

// BuildTile returns the image behind the quantity, which the market tile keeps as qtyImage, next
// to the niche that serves as its background.
void BuildMarketTile(Object& root) {
    auto& tile = root.Add<BlackMarketItem>();
    tile.itemBackground = MakeNiche(root);
    tile.stolenColor = {0.56f, 0.56f, 0.54f, 1};
    tile.qtyImage = BuildTile(tile);
}

/// Builds the details at the right, and returns the panel for the grid.
Object& BuildMarket(MarketScreen& market, const Frame& frame) {
    SilverPill(frame.pills);
    market.blackMarketItem = Template{"MarketTile", BuildMarketTile};
    Object& shelf = Panel(frame.content, "Shelf", Inset(0, 0, kDetailsWidth + theme::kGap, 0));

    Object& panel = Panel(frame.content, "Details", {kBottomRight, kTopRight, anchors::kRight, {}, {kDetailsWidth, 0}});
    // The 224 units kept free hold three price lines of 38 each, stacked at 106, 144 and 182. The
    // top one ends at 220; the buttons stand below 106.
    BuildItemDetails(market, panel, 224);
    market.itemBasePriceText = Fact(panel, "Base price", BottomBand(182, 38, 28));
    market.itemMarketPriceText = Fact(panel, "Today's rate", BottomBand(144, 38, 28));
    market.itemCurrentPriceText = Fact(panel, "Price now", BottomBand(106, 38, 28));
    market.itemCurrentPriceText->color = theme::kAction;
    KeepUpdated(panel, [&market] {
        // Read anew at each refresh, so the colour follows the rate while the panel is active. A
        // rate of exactly 1 counts as good: 1.0 gives the success colour, 0.99 the red one.
        market.itemMarketPriceText->color = market.marketRate.marketRate >= 1 ? theme::kSuccess : Color::Hex(0xFF8085);
    });

    Object& buttons = Row(panel, BottomBand(20, theme::kTouchSize, 20));
    market.buyButton = SecondaryButton(buttons, "BuyItem", "Buy", Sized(0, 0), icons::kCart);
    market.sellButton = PrimaryButton(buttons, "SellItem", "Sell", Sized(0, 0), icons::kDollar);
    market.buyButton->onClick.Add([&market] { market.BuyItem(); });
    LabelOf(*market.buyButton).Owner().Add<ConvertBuyText>();
    market.sellButton->onClick.Add([&market] { market.SellItem(); });
    return shelf;
}

} // namespace

Screen<BlackMarketUIManager> GuildMarket(Object& parent, std::string backName) {
    const Frame frame = BuildFrame(parent, "BlackMarket", "Black Market", std::move(backName));
    auto& market = frame.root.Add<BlackMarketUIManager>();
    Object& shelf = BuildMarket(market, frame);
    // The grid's content can be set only now, because the shelf it stands on comes out of
    // BuildMarket.
    market.blackMarketContentPanel = ScrollGrid(shelf, Fill(12), kTileSize, 0, kTileGap).content;

    const DialogParts notice = Notice(frame.root, "NoCashPanel", "Not enough silver",
                                      "Pull off a heist or sell something, then come back for it.", icons::kDollar);
    market.noCashPanel = notice.root;
    // AddDismiss already makes this button hide the notice and answer to the back key; okButton
    // gives the screen a handle on it.
    market.okButton = AddDismiss(notice, "ChangeNoCashPanelState:false");
    return {market, frame.back};
}

Screen<BackMarketPanel> MarketPanel(Object& parent, std::string backName) {
    const Frame frame = BuildFrame(parent, "BlackMarketPanel", "Black Market", std::move(backName));
    auto& market = frame.root.Add<BackMarketPanel>();
    Object& shelf = BuildMarket(market, frame);
    // The bottom inset of 94 keeps the tiles clear of the strip that holds the arrows and the
    // hint. Besides the content, the screen gets the grid's view as `rect`.
    const ScrollParts grid = ScrollGrid(shelf, Inset(12, 4, 12, 94), kTileSize, 3, kTileGap);
    market.blackMarketContentPanel = grid.content;
    market.rect = grid.view;
    market.steps = 3;

    const Vec2 arrow{theme::kTouchSize};
    IconButton(shelf, "Left", icons::kBack, At(kBottomLeft, {20, 14}, arrow))
        .onClick.Add(market, &BackMarketPanel::Left);
    IconButton(shelf, "Right", icons::kNext, At(kBottomRight, {-20, 14}, arrow))
        .onClick.Add(market, &BackMarketPanel::Right);
    // The side margin of 104 keeps the text between the two arrows, which start 20 units from the
    // shelf's edges.
    Muted(shelf, "Rates change every day. Sell when they are above 1.", BottomBand(14, theme::kTouchSize, 104));
    return {market, frame.back};
}

} // namespace magpie::screens
