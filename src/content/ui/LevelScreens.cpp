/*
 * Builds two screens that game modes share: a grid of level cards and a dialog that reports how a
 * level stands. Both are assembled from the widget builders, switched off while they are being
 * built, and handed back as references to the parts that a mode wires up. The list keeps its
 * per-level parts in parallel vectors, while the dialog takes its icon, colour and sound from a
 * table indexed by `LevelNews`. Showing either is a matter of activating its `root`.
 */
#include "content/ui/LevelScreens.h"

#include "content/framework/Popups.h"
#include "content/sound/Sounds.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"

#include <array>

namespace magpie::ui {
namespace {

struct NewsLook {
    char32_t icon;
    Color color;
    Sound sound;
};

// One row for each `LevelNews`, in the order of the enumerators, because the value is used as the
// index. `Failed` is 2 and picks the warning sign with the failure sound. A new enumerator needs a
// row at the same place.
constexpr std::array<NewsLook, 5> kNewsLooks{{{icons::kBullseye, theme::kAction, Sound::Popup},
                                              {icons::kPause, theme::kInfo, Sound::Popup},
                                              {icons::kWarning, theme::kDanger, Sound::Failure},
                                              {icons::kFlag, theme::kSuccess, Sound::Success},
                                              {icons::kTrophy, theme::kAction, Sound::LevelUp}}};

} // namespace

LevelListParts LevelList(Object& parent, std::string name, std::string title, const std::vector<LevelCard>& cards,
                         Action back) {
    Object& root = Dimmer(parent, std::move(name), 0.45f);
    root.SetActive(false);
    // The list is hidden before `back` runs, so whatever `back` opens does not appear beneath it.
    // `back` may be empty; then the button only hides the list.
    Header(root, std::move(title), "Back").back->onClick.Add([&root, back = std::move(back)] {
        root.SetActive(false);
        if (back) back();
    });
    Object& content = Group(root, "Content", kContentArea);
    // The bottom inset of 76 keeps the grid clear of the play button, which is 72 high.
    Object& grid = ScrollGrid(content, Inset(0, 0, 0, theme::kTouchSize + 4), {224, 212}).content;
    Button& play =
        PrimaryButton(content, "OnSelectLevelBtn", "Play", At(kBottomRight, {0, 0}, theme::kButtonSize), icons::kPlay);

    // The four empty vectors are filled by the loop below. With no cards they stay empty and the
    // screen is still complete.
    LevelListParts parts{root, play, popups::LoadingOverlay(root), {}, {}, {}, {}};
    parts.loading.SetActive(false);
    for (int level = 0; level < std::ssize(cards); ++level) {
        // Names count from 0 and badges from 1: the first card is "OnSelectLevel:0" and shows 1.
        // Each card starts locked, and it is up to the mode to open it.
        const CardParts card = Card(grid, fmt::format("OnSelectLevel:{}", level), cards[level].title,
                                    cards[level].picture, {}, CardState::Locked);
        card.picture.fit = cards[level].fit;
        Badge(card.button.Owner(), std::to_string(level + 1), At(kTopLeft, {16, -16}, {52, 36}));
        // A dead button over the whole card keeps the tap from the live one below.
        Button& shield = Group(card.lock, "Locked", Inset(-8, -8, -8, -56)).Add<Button>();
        // The shield is a child of the lock, so switching the lock off also removes the shield and
        // makes the card tappable.
        shield.interactable = false;
        // These four vectors grow together, so index N means the same card in each. Skipping a
        // card in one of them would shift the rest.
        parts.buttons.push_back(&card.button);
        parts.levels.emplace_back(card.button.Owner());
        parts.locks.emplace_back(card.lock);
        parts.glows.emplace_back(card.current);
    }
    return parts;
}

LevelDialogParts LevelDialog(Object& parent, std::string name, LevelNews news, std::string title, std::string message) {
    const NewsLook& look = kNewsLooks[std::size_t(news)];
    const DialogParts dialog = Dialog(parent, std::move(name), std::move(title), {theme::kDialogWidth, 380});
    // Off before the sound and the animation are added, so that neither plays during building.
    // Both then start each time the root is activated.
    dialog.root.SetActive(false);
    Emblem(dialog.body, look.icon, At(kLeft, {8, 0}, {112, 112}), look.color);
    // The emblem ends at 8 + 112 = 120, which leaves a gap of 28 before the details.
    Object& body = Group(dialog.body, "Details", Inset(148, 0, 0, 0));

    auto& sting = dialog.root.Add<AudioSource>();
    sting.clip = ClipOf(look.sound);
    sting.playOnEnable = true;
    dialog.panel.Add<TweenAnimation>()
        .Define([](Object& panel) {
            // `From` makes 0.85 the starting scale, so the panel grows to its own size and
            // overshoots a little on the way. Real time keeps it moving when game time stands
            // still, as it may in a pause.
            return Tweens::Scale(panel, Vec3{0.85f}, 0.18f).From().SetEase(Ease::OutBack).SetRealTime();
        })
        .playOnEnable = true;
    // The message fills the whole of `body`, so anything a mode adds there shares its space.
    return {dialog.root, dialog.title, body, Label(body, std::move(message), Fill(), Align::Left), dialog.buttons};
}

} // namespace magpie::ui
