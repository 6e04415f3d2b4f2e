/*
 * Builds the character shop: a carousel of thieves, a view for accessories and one for skins, all
 * beside the same live preview. CharacterShop makes the three frames first, because the preview's
 * camera watches the accessory frame to know when to move in. It then hands the preview's parts
 * out: the thieves to CharacterSelection, the fittings to one CustomizationSelection for each
 * kind, the materials to TestPlayerManager. Clicks go to those components, while KeepUpdated
 * callbacks read their state back into labels, colors and visibility.
 */
#include "content/art/people/Accessories.h"
#include "content/art/people/PersonLook.h"
#include "content/economy/ScreenParts.h"
#include "content/economy/ShopPreview.h"
#include "content/economy/Tuning.h"
#include "content/sound/Sounds.h"
#include "economy/Feedback.h"
#include "economy/currency/coinmanager.h"
#include "economy/daily/DayMark.h"
#include "economy/wardrobe/CustomizationSelection.h"
#include "economy/wardrobe/Outfit.h"
#include "economy/wardrobe/TestPlayerManager.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

// Every view of the shop has the preview at the left and its own panel at the right.
constexpr float kSplit = 0.46f;
constexpr Vec2 kPreviewCenter{kSplit / 2, 0.5f};
constexpr Placement kPreviewArea{kPreviewCenter, kPreviewCenter, kCenter, {-8, 0}, {548, 520}};
// Stretched between its anchors, so the width of 0 adds nothing to the stretch. In a content area
// 1300 wide the panel runs from 598 to 1300, and the preview, centered at 299 - 8 = 291, from 17
// to 565.
constexpr Placement kPanelArea{{kSplit, 0.5f}, {1, 0.5f}, kCenter, {}, {0, 520}};
// The accessory view puts its hint, its offer and its Wear button all in this one strip, so no two
// of them may be active together.
constexpr Placement kActions = BottomBand(24, theme::kTouchSize, 24);
constexpr Placement kStretched = Sized(0, 0);
/// What the shop's video offer pays, as its text says.
constexpr int kCoinsForVideo = 500;
/// The day on which the shop's video last paid. It pays once a day, so that videos top up a shortfall rather than
/// stand in for play.
constexpr const char* kVideoDayKey = "ShopVideoCoinsDay";

// Indexed by thief. The array's size is fixed by kThiefCount, so a text too many fails to compile,
// but a missing one compiles and leaves a null pointer at the end.
constexpr std::array<const char*, people::kThiefCount> kBlurbs{
    "Grew up on the rooftops, and has never once used a front door.",
    "Can talk a way into any party, and leaves with the silverware.", "Has opened more safes than most banks own.",
    "Nobody has seen this one at work. That is rather the point."};

Frame ShopFrame(Object& shop, std::string name, std::string title, std::string backName) {
    const Frame frame = BuildFrame(shop, std::move(name), std::move(title), std::move(backName));
    BindBackKey(frame.back);
    CoinPill(frame.pills);
    return frame;
}

/// The buttons of the carousel that open the other two views.
struct CarouselParts {
    Button &select, &accessories, &skins;
};

// CharacterShop fills `characters` and `charactersprice` before it calls this, since the refresh
// below looks up the current thief in both, and at() throws for an index outside them.
CarouselParts BuildCarousel(CharacterSelection& shop, const Frame& frame) {
    Object& stage = Group(frame.content, "Arrows", kPreviewArea);
    Button& previous = IconButton(stage, "SelectPrevious", icons::kBack, At(kLeft, {16, 0}, {80, 80}));
    Button& next = IconButton(stage, "SelectNext", icons::kNext, At(anchors::kRight, {-16, 0}, {80, 80}));
    previous.onClick.Add(shop, &CharacterSelection::SelectPrevious);
    next.onClick.Add(shop, &CharacterSelection::SelectNext);
    shop.previousBtn = previous.Owner();
    shop.nextBtn = next.Owner();

    Object& panel = Panel(frame.content, "Thief", kPanelArea);
    Text& count = Muted(panel, "", TopBand(36, 30));
    Text& name = Title(panel, "", TopBand(70, 90, 24));
    name.fontSize = 68;
    Text& blurb = Label(panel, "", TopBand(176, 100, 56));

    Object& offer = Group(panel, "Offer");
    Text& shortfall = Label(offer, "", BottomBand(100, 64, 24));
    shortfall.color = theme::kAction;
    // Short of coins, a video pays part of the way.
    Object& video = Group(offer, "VideoOffer", BottomBand(168, theme::kTouchSize, 24));
    // The amount is spelled out here and does not follow kCoinsForVideo, so the two have to be
    // changed together. The right inset of 236 leaves room for the button's 220 and a gap of 16.
    Label(video, "Watch Rewarded Video to earn 500 Coins", Inset(0, 0, 236, 0), Align::Left)
        .Owner()
        .Add<ConvertWatchVideoText>();
    Object& noVideo = NoVideoNotice(frame.root).root;
    VideoButton(video, "WatchVideoForCoins", "Watch", At(anchors::kRight, {0, 0}, {220, theme::kTouchSize}))
        .onClick.Add([&noVideo] {
            // The callback holds the reward, and a false result means that no video was shown,
            // which opens the notice instead.
            const bool shown = ShowVideoIfReady([] {
                // Checked again at payout, although the offer is hidden once the day is marked: a
                // second reward on the same day ends here without paying.
                if (DayMark::IsToday(kVideoDayKey)) return;
                DayMark::SetToday(kVideoDayKey);
                CoinWallet::Add(kCoinsForVideo);
                if (coinmanager::ins) coinmanager::ins->Showcoins();
            });
            if (!shown) noVideo.SetActive(true);
        });
    Button& buy = PrimaryButton(offer, "Check_status", "Hire", kActions, icons::kCoins);
    buy.onClick.Add(shop, &CharacterSelection::Check_status);
    // Despite its name this is the whole group, so the price, the shortfall and the video offer
    // appear and vanish together with the button.
    shop.buy_btn = offer;
    KeepUpdated(panel, [&] {
        const int price = shop.charactersprice.at(shop.currentIndex);
        const int missing = price - CoinWallet::Balance();
        count.text = fmt::format("Thief {} of {}", shop.currentIndex + 1, shop.characters.size());
        name.text = people::ThiefName(shop.currentIndex);
        blurb.text = kBlurbs.at(shop.currentIndex);
        LabelOf(buy).text = fmt::format("Hire for {}", price);
        // With a price of 800 and a balance of 650, 150 coins are missing: the button is dead and
        // the shortfall is spelled out. At a balance of exactly 800 nothing is missing and the
        // thief can be hired.
        buy.interactable = missing <= 0;
        video.SetActive(missing > 0 && !DayMark::IsToday(kVideoDayKey));
        shortfall.text =
            missing > 0
                ? fmt::format(
                      "You need {} more coins.\n{}", missing,
                      shop.characters.at(shop.currentIndex)->Require<characterproperties>().discriptionForUnlock)
                : "";
    });

    Object& owned = Group(panel, "Owned");
    shop.Select_btn = owned;
    Object& row = Row(owned, BottomBand(112, theme::kTouchSize, 24));
    return {PrimaryButton(owned, "Selectcharter", "Select", kActions, icons::kCheck),
            SecondaryButton(row, "Customization_click", "Accessories", kStretched, icons::kThief),
            SecondaryButton(row, "OpenSkins", "Skins", kStretched, icons::kMagic)};
}

void BuildAccessoryCard(CustomizationSelection& rack, Object& row, int index) {
    const char* name = people::AccessoryName(people::Accessory(int(rack.itemType) - 1), index);
    const CardParts card =
        Card(row, fmt::format("SelectItem:{}", index), name, AccessoryPicture(rack.itemType, index), kStretched);
    card.title.fontSize = 22;
    card.button.onClick.Add(rack, &CustomizationSelection::SelectItem, index);
    // Cards are built in index order, so Selectors, Items and Price all mean the same accessory by
    // the same index.
    rack.Selectors.push_back(card.current);
    Text& note = Label(card.button.Owner(), "", {kBottomLeft, kBottomRight, kTop, {0, -8}, {0, 32}});
    note.fontSize = 22;
    // `index` is copied because it ends with this call; the rack and the note are objects of the
    // screen and are held by reference.
    KeepUpdated(note.Owner(), [&, index] {
        const bool owned = rack.Owns(index);
        note.text = owned ? "Owned" : fmt::format("{} {}", icons::Inline(icons::kCoins), rack.Price.at(index));
        note.color = owned ? theme::kSuccess : theme::kAction;
    });
}

void BuildAccessoryActions(CustomizationSelection& rack) {
    Text& hint = Muted(*rack.Panel, "Tap one to try it on.", kActions);
    Object& offer = Row(*rack.Panel, kActions);
    Button& buy = PrimaryButton(offer, "BuyItem", "0", kStretched, icons::kCoins);
    Button& video = VideoButton(offer, "WatchRewardedVideoAd", "Free", kStretched);
    Button& equip = PrimaryButton(*rack.Panel, "EquipItem", "Wear", kActions);
    // These three click through the rack's own source.
    buy.feedback = video.feedback = equip.feedback = {};
    buy.onClick.Add(rack, &CustomizationSelection::BuyItem);
    video.onClick.Add(rack, &CustomizationSelection::WatchRewardedVideoAd);
    equip.onClick.Add(rack, &CustomizationSelection::EquipItem);
    rack.onEquipped.Add(rack, &CustomizationSelection::SaveSelectedItem);

    // The offer holds both ways to get the item, so the coin button and the video button are shown
    // and hidden as one.
    rack.BuyBtn = offer;
    rack.TextPrice = LabelOf(buy);
    rack.EquipBtn = equip.Owner().Require<Image>();
    rack.EquipBtn->shadow = 0;
    // Must be read while the button still has its ordinary look. The rack has two sprites for this
    // button, and the refresh below tells an equipped item from another only by which of them is
    // on it.
    rack.EquipSprite = rack.EquipBtn->sprite;
    rack.EquipedSprite = Sprite::Rounded(theme::kCorner, 4);
    KeepUpdated(*rack.Panel, [&] {
        const bool equipped = rack.EquipBtn->sprite == rack.EquipedSprite;
        // Two conditions for the text, one for the color: an equipped item that the selected thief
        // is not wearing still reads "Wear", but in the equipped color.
        LabelOf(equip).text = equipped && Wardrobe::SelectedWearsAccessory() ? "Wearing" : "Wear";
        LabelOf(equip).color = equipped ? theme::kAction : theme::kPanel;
        // The hint fills the strip only while there is nothing to buy or wear.
        hint.Owner().SetActive(!offer.ActiveSelf() && !equip.Owner().ActiveSelf());
    });
}

CustomizationSelection& BuildRack(Object& panel, const CustomizableItems& fittings, Button& tab) {
    // One string does three jobs: it names the group, serves as the rack's key and finds the price
    // list in the tuning data. A kind whose key has no list there has no prices for its cards.
    const char* key = Wardrobe::KindKey(fittings.itemType);
    auto& rack = Group(panel, key).Add<CustomizationSelection>();
    rack.itemType = fittings.itemType;
    rack.key = key;
    rack.Price = tuning::Numbers(tuning::Progression()["shop"][key]);
    rack.Items = fittings.items;
    rack.ClickSound = rack.Owner().Add<AudioSource>();
    rack.ClickSound->clip = ClipOf(Sound::Button);

    // A caret points from the open tab at its cards.
    rack.Btn = Icon(Group(tab.Owner(), "Caret"), icons::kNone, At(kBottom, {0, -22}, {30, 30}), theme::kAction);
    rack.PressedSprite = Sprite::Icon(0xF0D7);
    tab.onClick.Add(rack, &CustomizationSelection::BtnPressed);

    rack.Panel = Group(rack.Owner(), "Panel");
    // The bottom inset of 156 has to hold the action strip and, above it, the notes that hang from
    // 8 to 40 units below the cards.
    Object& row = Row(*rack.Panel, Inset(24, 124, 24, 156), 12);
    for (int index = 0; index < int(rack.Items.size()); ++index) BuildAccessoryCard(rack, row, index);
    BuildAccessoryActions(rack);
    return rack;
}

void BuildAccessories(Object& view, const ShopPreview& preview, Button& open) {
    Object& panel = Panel(view, "Accessories", kPanelArea);
    const std::vector<Button*> tabs =
        Tabs(panel, TopBand(24, theme::kTouchSize, 24),
             {{"BtnPressed:Hats", "Hats"}, {"BtnPressed:Mask", "Masks"}, {"BtnPressed:Glasses", "Glasses"}});
    std::vector<CustomizationSelection*> racks;
    // Pairs tabs and fittings by position, so the tabs must keep the order of AddAllAccessories:
    // hats, masks, glasses.
    for (std::size_t kind = 0; kind < tabs.size(); ++kind)
        racks.push_back(&BuildRack(panel, preview.fittings[kind], *tabs[kind]));

    Text& notice = Badge(Group(view, "Notices", kPreviewArea), "Not enough coins", At(kTop, {0, -16}, {300, 56}),
                         Color::Hex(0xCE353B));
    // The group around the badge is what gets switched, and all the racks share it.
    notice.Owner().Parent()->SetActive(false);
    for (CustomizationSelection* rack : racks) {
        rack->NotEnoughCoins = notice.Owner().Parent();
        // Needs a second pass, since every rack must exist before any can list the others. The hat
        // rack, for instance, receives the panels and carets of masks and glasses, and the items
        // of both in one list.
        for (const CustomizationSelection* other : racks) {
            if (other == rack) continue;
            rack->OtherPanels.push_back(other->Panel);
            rack->OtherBtns.push_back(other->Btn);
            rack->OtherItems.insert(rack->OtherItems.end(), other->Items.begin(), other->Items.end());
        }
    }

    // The view opens on whatever is equipped.
    open.onClick.Add([tabs, racks] {
        // The handler copies both lists of pointers, as the local ones end with this function. A
        // stored kind that matches no rack opens the first tab. Otherwise the position of the rack
        // found is also that of its tab: glasses, at 2, press the third tab, and only then is the
        // stored item selected.
        const auto equipped = std::ranges::find(racks, ItemType(Prefs::GetInt(Wardrobe::kEquippedKind)),
                                                &CustomizationSelection::itemType);
        if (equipped == racks.end()) return tabs[0]->onClick.Invoke();
        tabs[equipped - racks.begin()]->onClick.Invoke();
        (*equipped)->SelectItem(Wardrobe::StoredIndex(Wardrobe::kEquippedIndex, (*equipped)->Items.size()));
    });
}

void BuildSkinRow(TestPlayerManager& skins, Object& panel, int thief, MaterialPtr material) {
    Object& row = Row(panel, Inset(24, 24, 24, 104));
    // The rows of all thieves lie in the same place, and only that of the selected character
    // shows, whichever thief the carousel is on. The callback sits on the panel, so hiding the row
    // does not touch it.
    KeepUpdated(panel, [&row, thief] { row.SetActive(Wardrobe::SelectedCharacter() == thief); });
    // Both lists grow by one entry per call, so a thief's number finds its entry in each. The
    // references are good for this call only, since the next thief's entry may move the lists; the
    // callbacks therefore capture neither.
    CharacterAttributes& attributes = skins._CharacterAttributes.emplace_back();
    attributes._CharacterMat = {std::move(material)};
    SkinsUI& buttons = skins._SkinsUI.emplace_back();
    for (int skin = 0; skin < people::kSkinsPerThief; ++skin) {
        attributes._CharacterTextures.push_back(people::PaletteTexture(people::Thief(thief, skin).palette));
        const TexturePtr picture = SkinPicture(thief, skin);
        // The button of the skin on show is hidden, which uncovers this card.
        Object& slot = Group(row, "Skin", kStretched);
        // Built first and filling the same slot, so that the button made next covers it. It is
        // disabled because it only shows a state.
        const CardParts worn = Card(slot, "Worn", "Wearing", picture, Fill(), CardState::Current);
        worn.button.SetEnabled(false);
        const CardParts card = Card(slot, fmt::format("UnlockSkinByVideo:{}", skin),
                                    skin == 0 ? "Classic" : fmt::format("Style {}", skin + 1), picture, Fill());
        // The card's lock layer is reused as a video sign: its tint is thinned to a quarter, and
        // its mark shrinks into the top right corner.
        card.lock.Require<Image>().color.a = 0.25f;
        card.lock.Child(0).Require<UiRect>().Place(At(kTopRight, {-6, -6}, {52, 52}));
        card.lock.FindDescendant("Icon")->Require<Image>().sprite = Sprite::Icon(icons::kVideo);
        card.button.onClick.Add(skins, &TestPlayerManager::UnlockSkinByVideo, skin);
        buttons._SkinsButtons.push_back(card.button.Owner());
        KeepUpdated(slot, [worn, card] { worn.button.Owner().SetActive(!card.button.Owner().ActiveSelf()); });
    }
}

void BuildSkins(const Frame& frame, const ShopPreview& preview) {
    auto& skins = frame.root.Add<TestPlayerManager>();
    skins._ChangePlayerButton = frame.back.Owner();
    Object& panel = Panel(frame.content, "Skins", kPanelArea);
    // The order of this loop sets the index of each thief's entries in the manager, and must match
    // that of `materials`.
    for (int thief = 0; thief < people::kThiefCount; ++thief)
        BuildSkinRow(skins, panel, thief, preview.materials[thief]);
    Muted(panel, "Watch a video to try a skin on. It lasts until you leave this page.", kActions);

    const DialogParts notice = NoVideoNotice(frame.root);
    skins._AdNotAvailable = notice.root;
    VideoButton(notice.buttons, "WatchAd", "Try again", kStretched).onClick.Add(skins, &TestPlayerManager::WatchAd);
}

// Closes one view before it opens the other, so that the two are not active together.
void LinkViews(Button& button, Object& from, Object& to) {
    button.onClick.Add(from, &Object::SetActive, false);
    button.onClick.Add(to, &Object::SetActive, true);
}

} // namespace

OnwardScreen<CharacterSelection> CharacterShop(Object& parent) {
    Object& root = Backdrop(parent, "CharacterShop");
    root.SetActive(false);
    Object& stage = Niche(Group(root, "Preview", kContentArea), kPreviewArea).Owner();
    const Frame carousel = ShopFrame(root, "SelectionPanel", "Your thief", "Back_Mainmenu");
    const Frame fitting = ShopFrame(root, "CustomizationPanel", "Accessories", "Customization_Back");
    const Frame skins = ShopFrame(root, "SkinPanel", "Skins", "CloseSkins");
    // The shop opens on the carousel; the other two views wait for their buttons.
    carousel.root.SetActive(true);
    const ShopPreview preview = BuildShopPreview(fitting.root);
    Picture(stage, preview.view, Fill());

    auto& shop = root.Add<CharacterSelection>();
    shop._characters = preview.root;
    shop.characters = preview.thieves;
    shop.charactersprice = tuning::Numbers(tuning::Progression()["shop"]["characters"]);
    const CarouselParts buttons = BuildCarousel(shop, carousel);
    buttons.select.onClick.Add(shop, &CharacterSelection::Selectcharter);
    carousel.back.onClick.Add(shop, &CharacterSelection::Back_Mainmenu);

    auto& views = root.Add<customizationsw>();
    views.Selection_Panel = carousel.root;
    views.Customization_Panel = fitting.root;
    views.topbar = fitting.back.Owner().Parent();
    views.Customization_Button = buttons.accessories.Owner();
    // Registered ahead of the handler that BuildAccessories adds to the same button, which chooses
    // a tab and an item in the view that this one opens.
    buttons.accessories.onClick.Add(views, &customizationsw::Customization_click);
    BuildAccessories(fitting.content, preview, buttons.accessories);
    // Registered ahead of the switch back to the carousel. It needs CustomizationSelection::ins to
    // be set, and it checks the outfit of the thief that the carousel is on.
    fitting.back.onClick.Add([&shop] {
        CustomizationSelection::ins->Offobjecton_Back();
        shop.characters.at(shop.currentIndex)->Require<CustomizationEquip>().checkItem();
    });
    fitting.back.onClick.Add(views, &customizationsw::Customization_Back);

    BuildSkins(skins, preview);
    LinkViews(buttons.skins, carousel.root, skins.root);
    LinkViews(skins.back, skins.root, carousel.root);
    return {shop, carousel.back, buttons.select};
}

} // namespace magpie::screens
