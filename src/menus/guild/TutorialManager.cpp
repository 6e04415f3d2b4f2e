#include "menus/guild/TutorialManager.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiSnapshot.h"
#include "framework/save/DataPersistSystem.h"
#include "kits/tween/UiTweens.h"

namespace magpie::DevArchitecture {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kSettleSeconds = 0.3f;
constexpr float kPulseSeconds = 1.2f;
constexpr int kPulses = 10000;
constexpr float kSwollen = 1.2f;
/// How often a step whose button is covered looks again.
constexpr float kCoverPollSeconds = 0.25f;

/// What the ring around the copy and a hair of room take beyond its edge, in canvas units.
constexpr float kEdgeRoom = 16;
/// Around the words of the note that names the step, and between the note and the swollen copy; canvas units.
constexpr float kNotePadding = 32;
constexpr float kNoteGap = 12;

/// `scale`, held to what keeps a copy of `place` within the screen: a button near an edge swells only into the room
/// that it has, so its ring is never cut off.
Vec3 WithinScreen(const Rect& place, Vec3 scale) {
    const Vec2 screen{Screen::Size()};
    const float room = kEdgeRoom * Canvas::Scale();
    const auto fit = [room](float wanted, float from, float length, float size) {
        if (length <= 0) return wanted;
        const float space = std::min(from, size - (from + length)) - room;
        return std::clamp(wanted, std::min(wanted, 1.0f), std::max(1 + 2 * space / length, 1.0f));
    };
    return {fit(scale.x, place.x, place.width, screen.x), fit(scale.y, place.y, place.height, screen.y), scale.z};
}

/// Whether a note at `spot` would hide a button other than `target` that the player can see now.
bool HidesAButton(const Rect& spot, const Button& target) {
    for (const Button* button : Object::FindComponents<Button>())
        if (button != &target && button->Owner().Require<UiRect>().ScreenRect().Overlaps(spot)) return true;
    return false;
}

/// The note beside the copy: above it, else below, else to its left or right, the first place that the screen has
/// room for and that hides no other button, so that it names the step without hiding the rest of the screen. When
/// every place hides something, it goes above where the screen has room, else below.
void PlaceNote(Object& note, const Text& words, const Button& target, const Rect& place, Vec3 swollen) {
    // A step that is explained in the dialogue instead has no words here, and no empty plate either.
    note.SetActive(!words.text.empty());
    UiRect& rect = note.Require<UiRect>();
    const float scale = Canvas::Scale();
    const Vec2 screen{Screen::Size()};
    const float height = rect.ResolvedSize().y;
    const float width = std::min(words.PreferredSize().x + 2 * kNotePadding, screen.x / scale - 2 * kEdgeRoom);
    rect.size.x += width - rect.ResolvedSize().x;
    const Vec2 half = Vec2{width, height} * scale / 2.0f;
    const float gap = kNoteGap * scale;
    const float reach = place.height * (swollen.y - 1) / 2 + gap;
    const float sideReach = place.width * (swollen.x - 1) / 2 + gap;
    const float room = kEdgeRoom * scale;
    const float x = std::clamp(place.Center().x, half.x + room, std::max(screen.x - half.x - room, half.x + room));
    const Vec2 above{x, place.y + place.height + reach + half.y};
    const Vec2 below{x, place.y - reach - half.y};
    const Vec2 left{place.x - sideReach - half.x, place.Center().y};
    const Vec2 right{place.x + place.width + sideReach + half.x, place.Center().y};
    const auto fits = [&](Vec2 centre) {
        const Rect spot = Rect::Between(centre - half, centre + half);
        return spot.x >= room && spot.y >= room && spot.x + spot.width <= screen.x - room &&
               spot.y + spot.height <= screen.y - room && !HidesAButton(spot, target);
    };
    Vec2 centre = above.y + half.y <= screen.y - room ? above : below;
    for (const Vec2 spot : {above, below, left, right})
        if (fits(spot)) {
            centre = spot;
            break;
        }
    rect.SetScreenPosition(rect.ScreenPosition() + centre - rect.ScreenRect().Center());
}

/// The player may have moved on to another screen during the wait; the step is then offered next time.
bool StillShown(const Ref<Button>& target) { return target && target->Owner().ActiveInHierarchy(); }

bool Within(const Object* object, const Object& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

/// Whether something that is not the highlighter's lies over the middle of the target, such as a dialog opened on
/// its screen: a copy flown over it would point at a button that the player cannot see, under a dialog that the
/// overlay then keeps from being closed.
bool Covered(const Button& target, const Object& highlighter) {
    const UiSnapshot ui;
    const std::vector<UiNode>& nodes = ui.Nodes();
    const auto own = std::ranges::find(nodes, &target.Owner(), &UiNode::object);
    if (own == nodes.end() || own->VisibleRect().Empty()) return true;
    const Vec2 middle = own->VisibleRect().Center();
    return std::any_of(std::next(own), nodes.end(), [&](const UiNode& node) {
        return node.stopsTouches && node.touchable && node.clip.Contains(middle) && node.box.Contains(middle) &&
               !Within(node.object, highlighter) && !Within(node.object, target.Owner());
    });
}

} // namespace

bool TutorialManager::Recorded(const std::string& step) { return DataPersistSystem::Instance().Contains(step); }

bool TutorialManager::Done(const std::string& step) {
    int record = 0;
    DataPersistSystem::Instance().CanGet(step, record);
    return record == 1;
}

void TutorialManager::OnCreate() {
    if (instance)
        Owner().Destroy();
    else
        instance = this;
    if (Owner().Parent()) Owner().SetParent(nullptr);
    Owner().name = "TutorialManager";
}

void TutorialManager::PlayTutorial(const std::string& name, UiRect& targetTransform, float /*scaleValue*/,
                                   const std::string& message) {
    Announce(message);
    StartSequence(FixedPulse(name, targetTransform.Owner().Require<Button>(), message));
}

void TutorialManager::PlayTutorial(const std::string& name, UiRect& targetTransform, float fromScale, float toScale,
                                   const std::string& message) {
    Announce(message);
    const Motion motion{1, {kSwollen, fromScale, 1}, {kSwollen, toScale, 1}};
    StartSequence(StretchedPulse(name, targetTransform.Owner().Require<Button>(), message, motion));
}

void TutorialManager::HighlightButton(const std::string& stepName, Button& target, const std::string& message) {
    PlayTutorial(stepName, target.Owner().Require<UiRect>(), 1, message);
}

void TutorialManager::ShowTutorialText() { tutorialText->Owner().SetActive(true); }

void TutorialManager::Dismiss() {
    tutorialPanel->SetActive(false);
    if (tutorialDialoguePanel) tutorialDialoguePanel->SetActive(false);
    shown_ = {};
}

void TutorialManager::OnLateUpdate() {
    if (!shown_ || !tutorialPanel->ActiveSelf()) return;
    // A button gone from the screen, by a key or a timer, leaves the copy pointing at nothing: its step waits for
    // its next turn.
    if (!StillShown(shown_)) return Dismiss();
    // Laid out in pixels, the copy would stay where the target was on the screen before, perhaps beyond its edge.
    if (Screen::Size() != laidOutFor_) Settle(*shown_, motion_, 0);
}

TutorialManager::Way TutorialManager::Look(const Ref<Button>& target, bool& explained) {
    const Way way = !StillShown(target) ? Way::Gone : Covered(*target, Owner()) ? Way::Covered : Way::Open;
    // The explanation of a step that waits must not stand over the dialog that it waits for; it comes back with the
    // highlight.
    if (way == Way::Covered && tutorialDialoguePanel && tutorialDialoguePanel->ActiveSelf()) {
        tutorialDialoguePanel->SetActive(false);
        explained = true;
    }
    return way;
}

void TutorialManager::Announce(const std::string& message) {
    tutorialText->text = message;
    // The explanation of an earlier step must not stand beside this one.
    if (tutorialDialoguePanel) tutorialDialoguePanel->SetActive(false);
}

Sequence TutorialManager::FixedPulse(std::string name, Ref<Button> target, std::string message) {
    co_await Seconds(kWaitSeconds);
    bool explained = false;
    for (Way way = Look(target, explained); way != Way::Open; way = Look(target, explained)) {
        if (way == Way::Gone) co_return;
        co_await Seconds(kCoverPollSeconds);
    }
    Button& copy = Highlight(*target, message, {1.5f, Vec3{1}, {kSwollen, kSwollen, 1}});
    if (explained) tutorialDialoguePanel->SetActive(true);
    target->onClick.Add(*this, &TutorialManager::Complete, name);
    copy.onClick.Add(*target, [target] { target->onClick.Invoke(); });
}

Sequence TutorialManager::StretchedPulse(std::string name, Ref<Button> target, std::string message, Motion motion) {
    target->interactable = false;
    co_await Seconds(kWaitSeconds);
    if (target) target->interactable = true;
    bool explained = false;
    for (Way way = Look(target, explained); way != Way::Open; way = Look(target, explained)) {
        if (way == Way::Gone) co_return;
        co_await Seconds(kCoverPollSeconds);
    }
    Button& copy = Highlight(*target, message, motion);
    if (explained) tutorialDialoguePanel->SetActive(true);
    copy.onClick.Add(*target, [this, name, target] {
        Complete(name);
        target->onClick.Invoke();
        Log::Info("Tutorial Name :{}", name);
    });
}

Button& TutorialManager::Highlight(Button& target, const std::string& message, const Motion& motion) {
    tutorialText->text = message;
    tutorialText->Owner().SetActive(false);

    Object& copy = tutorialImage->Owner();
    copy.name = target.Owner().name;
    tutorialImage->sprite = target.Owner().Require<Image>().sprite;
    Dress(target, motion);
    copy.Require<UiRect>().SetOffset({});
    Settle(target, motion, motion.flight);
    tutorialPanel->SetActive(true);
    shown_ = target;
    motion_ = motion;

    Button& button = copy.Require<Button>();
    button.onClick.Clear();
    return button;
}

void TutorialManager::Settle(const Button& target, const Motion& motion, float flight) {
    const UiRect& place = target.Owner().Require<UiRect>();
    Object& copy = tutorialImage->Owner();
    UiRect& rect = copy.Require<UiRect>();
    rect.size = place.ResolvedSize();
    const Rect screenPlace = place.ScreenRect();
    const Vec3 rest = WithinScreen(screenPlace, motion.rest);
    const Vec3 swollen = WithinScreen(screenPlace, motion.swollen);
    copy.SetLocalScale(rest);
    if (Object* note = tutorialText->Owner().Parent()) PlaceNote(*note, *tutorialText, target, screenPlace, swollen);
    laidOutFor_ = Screen::Size();

    Tweens::Kill(copy);
    auto pulse = Tweens::Sequence(copy);
    if (flight > 0) {
        pulse.Append(Tweens::ScreenMove(rect, screenPlace.Center(), flight));
    } else {
        rect.SetScreenPosition(rect.ScreenPosition() + screenPlace.Center() - rect.ScreenRect().Center());
    }
    pulse.AppendCall([this] { ShowTutorialText(); })
        .Append(Tweens::Scale(copy, rest, kSettleSeconds))
        .Append(Tweens::Scale(copy, swollen, kPulseSeconds).SetEase(Ease::Linear).SetLoops(kPulses, LoopType::Yoyo));
}

void TutorialManager::Dress(const Button& target, const Motion& motion) {
    if (!glow) {
        glow = tutorialImage->color;
        glowTint = tutorialImage->bottomTint;
    }
    const bool even = motion.rest.x == motion.rest.y && motion.swollen.x == motion.swollen.y;
    const Image& face = target.Owner().Require<Image>();
    tutorialImage->color = even ? face.color : *glow;
    tutorialImage->bottomTint = even ? face.bottomTint : glowTint;
    const Text* words = even ? target.Owner().GetInChildren<Text>() : nullptr;
    if (tutorialLabel) {
        tutorialLabel->Owner().SetActive(words);
        if (words) {
            tutorialLabel->text = words->text;
            tutorialLabel->color = words->color;
            tutorialLabel->fontSize = words->fontSize;
        }
    }
    const Ref<Object> icon = even ? target.Owner().FindDescendant("Icon") : Ref<Object>{};
    if (tutorialIcon) {
        tutorialIcon->Owner().SetActive(bool(icon));
        if (icon) {
            const Image& picture = icon->Require<Image>();
            tutorialIcon->sprite = picture.sprite;
            tutorialIcon->color = picture.color;
        }
    }
}

void TutorialManager::Complete(const std::string& name) {
    Dismiss();
    DataPersistSystem::Instance().Add(name, 1);
}

} // namespace magpie::DevArchitecture
