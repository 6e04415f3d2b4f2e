#include "engine/ui/UiInspector.h"

#include "engine/Ui.h"
#include "engine/core/Object.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/UiSnapshot.h"

#include <fmt/core.h>

namespace magpie::UiInspector {
namespace {

// In canvas units.
constexpr float kLeastTextSize = 20;
constexpr float kLeastTouchSize = 72;
constexpr float kSlack = 0.5f;

/// Calls `visit(node, text)` for each text that is drawn and not blank.
template <class Visit>
void ForEachText(const UiSnapshot& ui, Visit visit) {
    for (const auto& [node, graphic] : ui.Graphics())
        if (const auto* text = dynamic_cast<const Text*>(graphic); text && !text->text.empty()) visit(*node, *text);
}

const Button* LiveButton(const UiNode& node) {
    const Button* button = node.stopsTouches ? node.object->Get<Button>() : nullptr;
    return button && button->Enabled() && button->interactable ? button : nullptr;
}

Control Describe(const UiNode& node, const Rect& rect) {
    std::string words;
    for (const Text* text : node.object->GetAllInChildren<Text>())
        if (text->Enabled() && !text->text.empty()) words += (words.empty() ? "" : " ") + RichText{text->text}.Plain();
    return {node.object->name, words, rect, node.object};
}

/// All of a drag area if it is free, or else the free part nearest to its middle.
std::optional<Rect> FreePart(const UiSnapshot& ui, const UiNode& node) {
    const auto reaches = [&](Vec2 point) {
        const UiNode* target = ui.TargetAt(point);
        return target && ui.DragTargetFrom(*target) == &node;
    };
    const auto isFree = [&](const Rect& rect) {
        for (float y : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
            for (float x : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
                if (!reaches(rect.Min() + rect.Size() * Vec2{x, y})) return false;
        return true;
    };
    const Rect whole = node.VisibleRect();
    if (whole.Empty()) return {};
    if (isFree(whole)) return whole;
    // A wide area may be covered in many places, by a banner and a dialog at once: then a smaller free part is enough.
    for (const float cells : {3.f, 5.f})
        for (float y = 0; y < cells; ++y)
            for (float x = 0; x < cells; ++x) {
                const Vec2 cell{std::fmod(x + 1, cells), std::fmod(y + 1, cells)};
                const Vec2 corner = whole.Min() + whole.Size() * cell / cells;
                if (const Rect part = Rect::Between(corner, corner + whole.Size() / cells); isFree(part)) return part;
            }
    return {};
}

/// Whether some of `rect` is lost to the screen's edge or a clip, other than by being scrolled away.
bool CutOff(const UiNode& node, const Rect& rect) {
    Vec2 lost = rect.Size() - rect.Intersection(node.clip).Size();
    if (const ScrollView* view = node.object->GetInParent<ScrollView>()) lost[view->horizontal ? 0 : 1] = 0;
    return std::max(lost.x, lost.y) > 2 * Canvas::Scale();
}

/// Whether a graphic dims or covers the whole screen and takes its touches, as a dialog's backdrop does: what lies
/// behind it is out of the player's sight and reach.
bool Backdrop(const UiSnapshot::Drawn& drawn) {
    const UiNode& node = *drawn.node;
    if (!drawn.graphic->blocksTouches && !node.stopsTouches) return false;
    const Vec2 missing = UiBox::WholeScreen().ScreenRect().Size() - node.VisibleRect().Size();
    return missing.x < 1 && missing.y < 1;
}

/// Whether a graphic stands in another part of the text's own canvas: two parts of one control, such as a card's badge
/// and the veil over a locked card, are laid out together; what another canvas shows over it is that canvas's affair.
bool ElsewhereOnCanvas(const UiNode& text, const UiNode& graphic) {
    for (const Object* common = graphic.object; common; common = common->Parent())
        if (text.object->IsUnder(*common)) return common->Get<Canvas>() != nullptr;
    return false;
}

/// One line for each text in sight whose letters another text overlaps, or a solid graphic of another part of its
/// canvas covers, by more than a sliver.
void ReportOverlaps(const UiSnapshot& ui, std::vector<std::string>& problems) {
    constexpr float kSolid = 0.6f;
    const std::vector<UiSnapshot::Drawn> drawn = ui.Graphics();
    const float sliver = 2 * Canvas::Scale();
    std::size_t inSight = 0;
    for (std::size_t index = 0; index < drawn.size(); ++index)
        if (Backdrop(drawn[index])) inSight = index;
    // Lines set close together touch at their ascenders and descenders: a quarter of a line is no sliver.
    const auto overlaps = [sliver](const Rect& a, const Rect& b) {
        const Vec2 both = a.Intersection(b).Size();
        return std::min(both.x, both.y) > std::max(sliver, std::min(a.height, b.height) / 4);
    };
    for (std::size_t below = inSight; below < drawn.size(); ++below) {
        const auto* text = dynamic_cast<const Text*>(drawn[below].graphic);
        if (!text || text->text.empty()) continue;
        const UiNode& node = *drawn[below].node;
        const Rect letters = node.box.ToScreen(text->Typeset(node.box.size).bounds).Intersection(node.clip);
        if (letters.Empty()) continue;
        for (std::size_t above = below + 1; above < drawn.size(); ++above) {
            const UiNode& over = *drawn[above].node;
            if (&over == &node) continue;
            const auto* overText = dynamic_cast<const Text*>(drawn[above].graphic);
            Rect covering;
            if (overText) {
                if (overText->text.empty()) continue;
                covering = over.box.ToScreen(overText->Typeset(over.box.size).bounds).Intersection(over.clip);
            } else {
                if (!ElsewhereOnCanvas(node, over) || over.alpha * drawn[above].graphic->color.a < kSolid) continue;
                covering = over.VisibleRect();
            }
            if (!overlaps(letters, covering)) continue;
            problems.push_back(fmt::format("{}: \"{}\" is covered by {}{}", node.object->Path(),
                                           RichText{text->text}.Plain(), over.object->Path(),
                                           overText ? " \"" + RichText{overText->text}.Plain() + "\"" : ""));
            break;
        }
    }
}

} // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    ForEachText(UiSnapshot{}, [&](const UiNode& node, const Text& text) {
        const TextBlock& block = text.Typeset(node.box.size);
        const Rect rect = node.box.ToScreen(block.bounds);
        if (rect.Overlaps(node.clip))
            texts.push_back({RichText{text.text}.Plain(), rect, block.size * Length(node.box.yAxis)});
    });
    return texts;
}

bool ShowsText(std::string_view part) {
    bool shown = false;
    ForEachText(UiSnapshot{}, [&](const UiNode& node, const Text& text) {
        if (shown || RichText{text.text}.Plain().find(part) == std::string::npos) return;
        shown = node.box.ToScreen(text.Typeset(node.box.size).bounds).Overlaps(node.clip);
    });
    return shown;
}

std::vector<Control> Buttons() {
    const UiSnapshot ui;
    std::vector<Control> buttons;
    for (const UiNode& node : ui.Nodes())
        if (LiveButton(node) && ui.Reachable(node)) buttons.push_back(Describe(node, node.VisibleRect()));
    return buttons;
}

std::optional<Control> FindButton(std::string_view name) {
    const UiSnapshot ui;
    const UiNode* node = ui.TopmostReachable([&](const UiNode& n) { return n.object->name == name && LiveButton(n); });
    if (!node) return {};
    return Describe(*node, node->VisibleRect());
}

std::vector<Control> DragAreas() {
    const UiSnapshot ui;
    std::vector<Control> areas;
    for (const UiNode& node : ui.Nodes())
        if (node.stopsTouches && ui.DragTargetFrom(node) == &node)
            if (const std::optional<Rect> part = FreePart(ui, node))
                areas.push_back({node.object->name, "", *part, node.object});
    return areas;
}

std::vector<std::string> Problems() {
    const UiSnapshot ui;
    std::vector<std::string> problems;
    const auto report = [&](const UiNode& node, const std::string& what) {
        problems.push_back(node.object->Path() + ": " + what);
    };
    ForEachText(ui, [&](const UiNode& node, const Text& text) {
        const TextBlock& block = text.Typeset(node.box.size);
        const float size = block.size * Length(node.box.yAxis) / Canvas::Scale();
        if (block.overflows) report(node, fmt::format("\"{}\" overflows its box", text.text));
        if (CutOff(node, node.box.ToScreen(block.bounds))) report(node, fmt::format("\"{}\" is cut off", text.text));
        if (size < kLeastTextSize - kSlack) report(node, fmt::format("\"{}\" is too small at {:.0f}", text.text, size));
    });
    for (const UiNode& node : ui.Nodes()) {
        if (!LiveButton(node) || !node.interactable || !node.touchable) continue;
        const Rect rect = node.box.ScreenRect();
        const Vec2 size = rect.Size() / Canvas::Scale();
        if (std::min(size.x, size.y) < kLeastTouchSize - kSlack)
            report(node, fmt::format("the button is too small at {:.0f}x{:.0f}", size.x, size.y));
        if (CutOff(node, rect)) report(node, "the button is cut off");
    }
    ReportOverlaps(ui, problems);
    return problems;
}

} // namespace magpie::UiInspector
