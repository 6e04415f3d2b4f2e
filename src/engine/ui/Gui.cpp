#include "engine/ui/Gui.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/core/System.h"

#include <map>

namespace magpie {
namespace {

/// Keeps an ordinary widget for each thing that is asked for, so that they are drawn, touched and inspected like any
/// other, and hides those that a frame did not ask for.
class GuiWidgets final : public System {
public:
    struct Widget {
        Ref<UiRect> rect;
        bool wanted = false;
        bool clicked = false;
    };

    GuiWidgets() : System(Phase::Present) {}

    /// The first widget of that kind and name that this frame has not used yet. `build` fills a new one.
    template <class Build>
    Widget& Take(std::string_view kind, std::string_view name, const Rect& area, Build build) {
        Key key{kind, name, 0};
        while (widgets_[key].wanted) ++std::get<int>(key);
        Widget& widget = widgets_[key];
        if (!widget.rect) {
            if (!canvas_) canvas_ = Object::Create("Gui").Add<Canvas>(Gui::kSortOrder).Owner();
            widget.rect = UiRect::Create(*canvas_, std::string(name));
            build(widget);
        }
        widget.wanted = true;
        widget.rect->Place({anchors::kTopLeft, anchors::kTopLeft, anchors::kTopLeft, {area.x, -area.y}, area.Size()});
        widget.rect->Owner().SetActive(true);
        return widget;
    }

    void Tick() override {
        // Nobody can ask during a halt, so the picture stays as it is.
        const bool frozen = Time::Halted();
        for (auto& [key, widget] : widgets_) {
            if (std::exchange(widget.wanted, false) || frozen) continue;
            widget.clicked = false;
            if (widget.rect) widget.rect->Owner().SetActive(false);
        }
    }

private:
    using Key = std::tuple<std::string, std::string, int>;

    std::map<Key, Widget> widgets_;
    Ref<Object> canvas_;
};

Text& Write(const GuiWidgets::Widget& widget, std::string_view content, const GuiSkin& skin) {
    Text& text = *widget.rect->Owner().GetInChildren<Text>();
    text.text = content;
    text.fontSize = skin.fontSize;
    text.color = skin.textColor;
    return text;
}

} // namespace

Vec2 Gui::Size() { return Canvas::Size(); }

void Gui::Label(Rect rect, std::string_view text, const GuiSkin& skin) {
    const auto build = [](GuiWidgets::Widget& widget) { widget.rect->Owner().Add<Text>(); };
    Write(PerRun<GuiWidgets>().Take("label", "Label", rect, build), text, skin).plate = skin.labelColor;
}

void Gui::Picture(Rect rect, const Sprite& sprite, Color tint) {
    const auto build = [](GuiWidgets::Widget& widget) { widget.rect->Owner().Add<Image>().fit = ImageFit::KeepAspect; };
    Image& image = PerRun<GuiWidgets>().Take("picture", "Picture", rect, build).rect->Owner().Require<Image>();
    image.sprite = sprite;
    image.color = tint;
}

bool Gui::Button(Rect rect, std::string_view text, const GuiSkin& skin, std::string_view name, bool backKey) {
    const auto build = [](GuiWidgets::Widget& widget) {
        Object& object = widget.rect->Owner();
        object.Add<Image>(Color{}, Sprite::Rounded(18)).shadow = 10;
        object.Add<magpie::Button>().onClick.Add([&widget] { widget.clicked = true; });
        UiRect::Create(object, "Label", {.size = {-16, -8}}).Owner().Add<Text>().font = Font::Title;
    };
    GuiWidgets::Widget& widget = PerRun<GuiWidgets>().Take("button", name.empty() ? text : name, rect, build);
    Object& object = widget.rect->Owner();
    object.Require<Image>().color = skin.buttonColor;
    object.Require<magpie::Button>().shortcut = backKey ? std::optional{Key::Escape} : std::nullopt;
    Write(widget, text, skin);
    return std::exchange(widget.clicked, false);
}

} // namespace magpie
