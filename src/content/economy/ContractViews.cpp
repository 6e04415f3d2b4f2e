/*
 * Builds the views of a contract: the board of cards, the briefing and the target drawer of a
 * level. The builders lay out widgets, hand them to a logic component on the view's root object
 * and connect the buttons to its methods. Most texts and pictures start empty here. Card data
 * comes from the tuning's "cards", and BoardContract turns a card's location into the contract
 * itself.
 */
#include "content/economy/EconomyObjects.h"
#include "content/economy/ScreenParts.h"
#include "content/economy/Tuning.h"
#include "framework/scenes/SceneHooks.h"
#include "kits/markers/HudMarkers.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/UiTweens.h"

namespace magpie::screens {
namespace {

using namespace ui;
using namespace parts;

// The colours stand in the order of the enum's values, 0 to 2. A fourth difficulty without a
// colour of its own would make at() throw std::out_of_range.
Color ColorOf(Difficulty difficulty) {
    return std::array{theme::kSuccess, theme::kAction, Color::Hex(0xFF8085)}.at(std::size_t(difficulty));
}

Text& BriefingText(Object& parent, const Placement& at, float size) {
    Text& text = Label(parent, "", at, Align::Left);
    text.fontSize = size;
    text.verticalAlign = VerticalAlign::Top;
    return text;
}

// The veil has the same inset as the niche in BuildCard, so the two must be changed together. It
// is built after the picture and the badge in order to cover them.
void BuildLock(ContractUIElement& card) {
    Object& veil = Plate(card.Owner(), "Lock", Inset(8, 8, 8, 274), theme::kNight.WithAlpha(0.8f));
    Emblem(veil, icons::kLock, At(kCenter, {0, 22}, {72, 72}), theme::kMuted);
    Heading(veil, "Level", At(kCenter, {-46, -40}, {130, 36}), Align::Right);
    card.requiredLevelText = Heading(veil, "", At(kCenter, {60, -40}, {64, 36}), Align::Left);
    card.LockImage = veil;
}

// The face is 350 by 424. The niche runs from 8 to 150 below the top (424 less 274), the title
// from 156 to 196, and the description from 198 down to 54 above the bottom, where the two amounts
// stand. Moving one band means moving its neighbours.
ContractUIElement& BuildCard(Object& row, int number, const Json& data) {
    Object& face = Plate(row, fmt::format("OnClickMission:{}", number), Sized(350, 424));
    auto& card = face.Add<ContractUIElement>();
    // The contract is looked up again by location and the first match wins, so a location should
    // stand on one card only. The level comes from this card's own record.
    card.contract = BoardContract(data["location"].Int());
    card.ReqiredLevel = data["level"].Int();

    Object& niche = Niche(face, Inset(8, 8, 8, 274)).Owner();
    card.roundedImage = Picture(niche, {}, Fill(2));
    card.difficulty = Badge(niche, "", At(kTopLeft, {10, -10}, {100, 32}), ColorOf(card.contract->difficulty));
    card.contractImage = Picture(face, {}, At(kTopRight, {-12, -152}, {44, 44}));
    Heading(face, card.contract->location, {kTopLeft, kTopRight, kTopLeft, {18, -156}, {-76, 40}}, Align::Left)
        .fontSize = 28;
    card.description = BriefingText(face, Inset(18, 198, 14, 54), 22);
    card.cash = Amount(face, icons::kDollar, kSilver, At(kBottomLeft, {14, 10}, {150, 40}));
    card.xP = Amount(face, icons::kChart, theme::kInfo, At(kBottomRight, {-14, 10}, {110, 40}));
    BuildLock(card);
    // ContractBoard requires a Button on this same object to wire the press.
    Clickable(face);
    return card;
}

} // namespace

ContractUIManager& ContractBriefing(Object& parent, const Placement& at) {
    Object& panel = Panel(parent, "Briefing", at);
    auto& briefing = panel.Add<ContractUIManager>();
    briefing.contractImage = Picture(Niche(panel, Region({0, 0}, {0.36f, 1}, 16)).Owner(), {}, Fill(8));

    Object& page = Group(panel, "Page", Region({0.35f, 0}, {1, 1}, 20));
    Text& place = Heading(page, "", {kTopLeft, kTopRight, kTopLeft, {}, {-120, 44}}, Align::Left);
    briefing.difficultyText = Badge(page, "", At(kTopRight, {0, -4}, {110, 36}));
    briefing.contractDiscriptionText = BriefingText(page, Inset(0, 54, 0, 72), theme::kBodySize);
    // The return type is spelled out because a lambda would otherwise deduce a plain Text and
    // return a copy, not the widget on the page. Each box is half the page wide: from 0 to 0.5 for
    // silver, from 0.5 to 1 for experience.
    const auto reward = [&](const char* caption, char32_t icon, Color color, float from) -> Text& {
        Object& box = Group(page, caption, {{from, 0}, {from + 0.5f, 0}, kBottom, {}, {0, 68}});
        Muted(box, caption, TopBand(0, 28), Align::Left);
        return Amount(box, icon, color, BottomBand(0, 40));
    };
    briefing.cashRewardText = reward("Silver", icons::kDollar, kSilver, 0);
    briefing.xpRewardText = reward("Experience", icons::kChart, theme::kInfo, 0.5f);
    // This runs after the function has returned. It may capture by reference because `place` and
    // `briefing` are themselves references to objects of the scene; a local value captured this
    // way would dangle.
    KeepUpdated(panel, [&] {
        if (!briefing.contract) return;
        place.text = briefing.contract->location;
        // The badge hands out its text, while the coloured plate is the Image on the text's
        // parent.
        briefing.difficultyText->Owner().Parent()->Require<Image>().color = ColorOf(briefing.contract->difficulty);
    });
    return briefing;
}

OnwardScreen<ContractPanel> ContractBoard(Object& parent, std::string backName, std::string nextName) {
    const Frame frame = BuildFrame(parent, "ContractPanel", "Contracts", std::move(backName));
    ExperienceBar(frame.pills, Sized(300, 58));
    SilverPill(frame.pills);
    auto& board = frame.root.Add<ContractPanel>();

    const ScrollParts list = ScrollList(frame.content, Inset(-14, 0, -14, kFooter - 4), true);
    for (const Json& data : tuning::Contracts()["cards"].Required().Items()) {
        // Taken before the card is added, so numbers start at 1: the first card is
        // "OnClickMission:1" and passes 1 to the panel, though it is entry 0 of `Contracts`.
        const int number = int(board.Contracts.size()) + 1;
        ContractUIElement& card = BuildCard(list.content, number, data);
        card.Owner().Require<Button>().onClick.Add(board, &ContractPanel::OnClickMission, number);
        board.Contracts.push_back(card);
    }
    board.selector = SelectionRim(frame.content);
    board.selector->SetActive(false);
    Button& next = OnwardButton(frame, std::move(nextName), "Take the job", icons::kPlay);
    board.nextButton = next.Owner();
    return {board, frame.back, next};
}

InfoPanel& ContractTarget(Object& hud, Object& parent) {
    // High on the left, clear of the first play's word on the stick below it.
    constexpr Vec2 kShown{16, 104}, kAside{-124, 104};
    // Shown, the drawer spans 16 to 220. Set aside, it starts at -124, so the niche of 120 ends at
    // -4, off the screen, while the button at the drawer's right end, which reaches to 80, can
    // still bring it back.
    Object& drawer = Group(hud, "ContractTarget", At(kLeft, kShown, {204, 120}));
    auto& info = drawer.Add<InfoPanel>();
    // Must agree with the drawer's starting place, which is `kShown`.
    info.onScreen = true;
    const auto slideTo = [](Vec2 offset) {
        // The offset is captured by value, since the inner function is used after `slideTo` has
        // returned.
        return [offset](Object& moved) { return Tweens::AnchoredMove(moved.Require<UiRect>(), offset, 0.3f); };
    };
    info.tweenAnimation = drawer.Add<TweenAnimation>().Define(slideTo(kShown), "1").Define(slideTo(kAside), "2");
    drawer.Add<ZNGS::OnEvent>().start.Add(info, &InfoPanel::SetItemImage);

    Object& niche = Niche(drawer, At(kLeft, {0, 0}, {120, 120})).Owner();
    niche.name = "ActiveImageScalePanel";
    info.itemImage = Picture(niche, {}, Fill(4));
    Clickable(niche).onClick.Add(info, &InfoPanel::ActiveImageScalePanel);
    IconButton(drawer, "ChangeInfoPanelState", icons::kTarget, At(anchors::kRight, {0, 0}, Vec2{theme::kTouchSize}))
        .onClick.Add(info, &InfoPanel::ChangeInfoPanelState);

    const DialogParts dialog = Dialog(parent, "ImageScalePanel", "Your target", {480, 540});
    dialog.root.SetActive(false);
    info.imageScalePanel = dialog.root;
    info.itemScaleImage = Picture(Niche(dialog.body, Fill()).Owner(), {}, Fill(4));
    Button& close = AddDismiss(dialog, "DisableImageScalePanel", "Got it");
    close.onClick.Add(info, &InfoPanel::DisableImageScalePanel);
    // A second call on the same button: closing the enlargement also turns the HUD markers back
    // on.
    close.onClick.Add([] { HudMarkers::visible = true; });
    return info;
}

} // namespace magpie::screens
