#include "LockBot.h"

#include "Commands.h"
#include "Pilot.h"
#include "engine/Core.h"
#include "engine/device/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/WorldText.h"
#include "locks/PKBombLock.h"
#include "locks/PKContainer.h"
#include "locks/PKLock.h"
#include "locks/PKPanelLock.h"
#include "locks/PKSafeLock.h"
#include "locks/PanelHints.h"

#include <algorithm>

namespace magpie::playtest {
namespace {

using namespace PKToolkit;

constexpr int kFirstFinger = 1, kSecondFinger = 2;
/// Long enough for any lock: a safe's three numbers at worst take a few turns of the dial.
constexpr float kPatience = 120;

PKToolkit::LockKind* OpenLock() { return Object::FindComponent<PKToolkit::LockKind>(); }

Vec2 ScreenOf(const Camera& camera, Vec3 point) { return Vec2(camera.WorldToScreen(point)); }

/// One finger, or the mouse, that stays down across frames.
class Finger {
public:
    Finger(Hands hands, int id) : id_(hands == Hands::Touch ? id : Input::kMouseTouch) {}
    ~Finger() { Up(); }

    void Down(Vec2 at) {
        Up();
        InputFeed::TouchDown(id_, at_ = at);
        down_ = true;
    }
    void MoveBy(Vec2 by) { InputFeed::TouchMove(id_, at_ += by); }
    void Up() {
        if (down_) InputFeed::TouchUp(id_, at_);
        down_ = false;
    }
    bool IsDown() const { return down_; }

private:
    int id_;
    Vec2 at_{};
    bool down_ = false;
};

void Press(Session& session, Hands hands, Vec2 at) {
    Finger finger{hands, kFirstFinger};
    finger.Down(at);
    session.Frame();
    finger.Up();
    session.Frame();
}

bool Gone(const Ref<PKToolkit::LockKind>& lock) { return !lock; }

// The pin lock: sweep the pick until the lock shows it in the spot, then turn the cylinder.

void SolvePin(Session& session, Ref<PKLock> lock, Hands hands) {
    while (lock) {
        if (lock->lockState != 1 || (lock->lockpick && !lock->lockpick->ActiveSelf())) {
            session.Frame();
            continue;
        }
        const auto inSpot = [&] { return lock && lock->unLockButtonImage && lock->unLockButtonImage->ActiveSelf(); };
        Finger pick{hands, kFirstFinger};
        if (hands == Hands::Touch) pick.Down({640, 330});
        // From one end of the pick's travel to the other, until the spot shows.
        for (const float sweep : {-1.f, 1.f}) {
            for (int step = 0; step < 200 && lock && !inSpot(); ++step) {
                if (hands == Hands::Touch) {
                    pick.MoveBy({sweep * 4, 0});
                    session.Frame();
                } else {
                    session.HoldKey(sweep > 0 ? Key::E : Key::Q);
                }
                if (sweep < 0 && lock && lock->rotatePivot <= -89) break;
            }
            if (inSpot()) break;
        }
        if (!lock) return;
        // A little further in, away from the edge of the spot.
        for (int step = 0; step < 3 && inSpot(); ++step) {
            if (hands == Hands::Touch) {
                pick.MoveBy({4, 0});
                session.Frame();
            } else {
                session.HoldKey(Key::E);
            }
        }
        Finger cylinder{hands, kSecondFinger};
        if (hands == Hands::Touch) {
            cylinder.Down({300, 330});
            session.RunUntil([&] { return !lock || lock->lockState != 1; }, 6);
        } else {
            InputFeed::KeyDown(Key::D);
            session.RunUntil([&] { return !lock || lock->lockState != 1; }, 6);
            InputFeed::KeyUp(Key::D);
        }
        cylinder.Up();
        pick.Up();
        session.RunUntil([&] { return !lock || lock->lockState == 1; }, 5);
    }
}

// The wire panel: follow the tutorial's arrows when it runs; otherwise plug each wire into the marked slot that
// lies in the same order as its socket, so that none cross.

Object* SlotUnder(const Object& panel, const Object& plug) {
    Object* slot = plug.Parent();
    return slot && slot != &panel ? slot : nullptr;
}

void TapSlot(Session& session, Hands hands, const PKPanelLock& panel, const Object& slot) {
    Press(session, hands, ScreenOf(*panel.cameraObject, slot.Position()));
    session.RunUntil([&] { return !panel.isMoving; }, 1);
    session.RunFor(0.3f);
}

void SolvePanel(Session& session, Ref<PKPanelLock> panel, Hands hands) {
    auto* hints = panel->Owner().Get<PanelLockUIHandler>();
    auto* tutorial = panel->Owner().Get<PKPanelLockTutorial>();
    session.RunFor(0.5f);
    while (panel && !panel->success && !panel->failure) {
        if (hints && hints->hintPanel && hints->hintPanel->ActiveInHierarchy()) {
            session.Tap("_OkButtonClick");
            session.RunFor(1.2f);
            continue;
        }
        if (tutorial && tutorial->MainTutorialObj && tutorial->MainTutorialObj->ActiveInHierarchy()) {
            const auto shown = std::ranges::find_if(tutorial->tutorialObjs,
                                                    [](const Ref<Object>& step) { return step && step->ActiveSelf(); });
            if (shown == tutorial->tutorialObjs.end()) {
                session.Frame();
                continue;
            }
            const std::size_t step = std::size_t(shown - tutorial->tutorialObjs.begin());
            const Ref<Object> slot = tutorial->slots[step];
            TapSlot(session, hands, *panel, *slot);
            session.RunUntil([&] { return !panel || !(*shown)->ActiveSelf(); }, 3);
            continue;
        }
        // Where each wire must go: sockets and marked slots, both from left to right on the screen.
        const Camera& camera = *panel->cameraObject;
        const auto leftToRight = [&](Object* a, Object* b) {
            return ScreenOf(camera, a->Position()).x < ScreenOf(camera, b->Position()).x;
        };
        std::vector<Object*> slots, marked;
        for (Object* child : panel->Owner().Children())
            if (child->tag == "PKslot") {
                slots.push_back(child);
                if (child->FindChild("CorrectSlot")) marked.push_back(child);
            }
        std::ranges::sort(marked, leftToRight);
        std::vector<std::pair<Object*, Object*>> plugs; // socket, plug
        for (const Plug& plug : panel->plugs) plugs.push_back({plug.connectsTo.Get(), plug.connectsFrom.Get()});
        std::ranges::sort(plugs, [&](const auto& a, const auto& b) { return leftToRight(a.first, b.first); });
        if (plugs.size() > marked.size()) return;
        const auto target = [&](std::size_t index) { return marked[index]; };
        const auto empty = [&](const Object* slot) { return !slot->FindChild("Plug"); };
        bool moved = false;
        for (std::size_t index = 0; index < plugs.size() && !moved; ++index) {
            Object* at = SlotUnder(panel->Owner(), *plugs[index].second);
            if (at == target(index) || !empty(target(index))) continue;
            TapSlot(session, hands, *panel, *at);
            TapSlot(session, hands, *panel, *target(index));
            moved = true;
        }
        if (moved) continue;
        // Each wire's place is taken by another: park one out of the way.
        for (std::size_t index = 0; index < plugs.size() && !moved; ++index) {
            Object* at = SlotUnder(panel->Owner(), *plugs[index].second);
            if (at == target(index)) continue;
            const auto spare = std::ranges::find_if(
                slots, [&](Object* slot) { return empty(slot) && std::ranges::find(marked, slot) == marked.end(); });
            if (spare == slots.end()) return;
            TapSlot(session, hands, *panel, *at);
            TapSlot(session, hands, *panel, **spare);
            moved = true;
        }
        if (!moved) session.RunFor(0.5f);
    }
    session.RunUntil([&] { return !panel; }, 4);
}

// The dial safe: find the loudest spot on the door, hold the stethoscope still there, and turn the dial until a
// click shows; then the other way.

bool ClickShown(const Object& safe) {
    const Object* badge = safe.FindDescendant("ClickBadge");
    return badge && badge->ActiveSelf();
}

void SolveSafe(Session& session, Ref<PKSafeLock> safe, Hands hands) {
    const Camera& camera = *safe->cameraObject;
    const Vec2 size = Vec2(Screen::Size());
    // The ear: on the right of the screen to begin with, then over the door in a grid.
    Finger ear{hands, kFirstFinger};
    const Vec2 start{size.x * 0.7f, size.y * 0.5f};
    Vec2 earAt = start;
    if (hands == Hands::Touch) {
        ear.Down(earAt);
        session.Frame();
    } else {
        InputFeed::MouseHover(earAt);
    }
    const auto moveEar = [&](Vec2 to) {
        const Vec2 step = (to - earAt) / 10.f;
        for (int i = 0; i < 10; ++i) {
            earAt += step;
            hands == Hands::Touch ? ear.MoveBy(step) : InputFeed::MouseHover(earAt);
            session.Frame();
        }
        session.RunFor(0.5f);
    };
    const Vec3 lowCorner = safe->Owner().ToWorld({-0.36f, -0.3f, 0.03f});
    const Vec3 highCorner = safe->Owner().ToWorld({0.36f, 0.3f, 0.03f});
    const Vec2 low = ScreenOf(camera, lowCorner), high = ScreenOf(camera, highCorner);
    Vec2 best = earAt;
    float loudest = -1;
    for (int row = 0; row < 7 && safe && loudest < 0.95f; ++row)
        for (int column = 0; column < 9 && safe && loudest < 0.95f; ++column) {
            const Vec2 at{Lerp(std::min(low.x, high.x), std::max(low.x, high.x), (float(column) + 0.5f) / 9),
                          Lerp(low.y, high.y, (float(row) + 0.5f) / 7)};
            moveEar(at);
            if (safe && safe->Volume() > loudest) loudest = safe->Volume(), best = at;
        }
    if (!safe) return;
    moveEar(best);

    // The dial: the first finger's turn to the left counts first; after each click the other way.
    float turn = -1;
    int strokesWithoutClick = 0;
    Finger dial{hands, kSecondFinger};
    while (safe && safe->lockState == 1) {
        bool clicked = false;
        if (hands == Hands::Touch) {
            Vec2 at{turn < 0 ? size.x * 0.26f : size.x * 0.04f, size.y * 0.45f};
            dial.Down(at);
            session.Frame();
            for (int step = 0; step < 60 && safe && !clicked; ++step) {
                // With two fingers down, a dial finger moving right turns the dial left.
                dial.MoveBy({-turn * 4, 0});
                session.Frame();
                clicked = safe && ClickShown(safe->Owner());
            }
            dial.Up();
            session.Frame();
        } else {
            InputFeed::KeyDown(turn < 0 ? Key::D : Key::A);
            for (int step = 0; step < 60 && safe && !clicked; ++step) {
                session.Frame();
                clicked = safe && ClickShown(safe->Owner());
            }
            InputFeed::KeyUp(turn < 0 ? Key::D : Key::A);
            session.Frame();
        }
        if (clicked) {
            turn = -turn;
            strokesWithoutClick = 0;
            session.RunUntil([&] { return !safe || !ClickShown(safe->Owner()); }, 1);
        } else if (++strokesWithoutClick > 8) {
            // Two turns without a click: the turn that counts is the other one.
            turn = -turn;
            strokesWithoutClick = 0;
        }
    }
    ear.Up();
    session.RunUntil([&] { return !safe; }, 4);
}

// The bomb: find the wire whose terminal reads SAFE, and hold a finger on its cutting mark.

void SolveBomb(Session& session, Ref<PKBombLock> bomb, Hands hands) {
    session.RunFor(0.3f);
    if (!bomb) return;
    const Camera& camera = bomb->cameraObject->Require<Camera>();
    Object* safeTerminal = nullptr;
    for (Object* child : bomb->Owner().Children())
        if (auto* label = child->Get<WorldText>(); label && label->text == "SAFE") safeTerminal = child;
    if (!safeTerminal) return;
    Object* wire = nullptr;
    float nearest = 1e9f;
    for (const Ref<Object>& each : bomb->wires) {
        Object* icon = each ? each->FindChild("IconCut") : nullptr;
        if (!icon) continue;
        const float apart = std::abs(icon->Position().x - safeTerminal->Position().x);
        if (apart < nearest) nearest = apart, wire = each.Get();
    }
    if (!wire) return;
    const Vec2 at = ScreenOf(camera, wire->FindChild("IconCut")->Position());
    if (hands == Hands::MouseAndKeys) {
        InputFeed::MouseHover(at);
        session.Frame();
    }
    Finger cutter{hands, kFirstFinger};
    cutter.Down(at);
    session.RunUntil([&] { return !bomb || bomb->success || bomb->failure; }, bomb->wireCutTime + 1);
    cutter.Up();
    session.RunUntil([&] { return !bomb; }, 4);
}

Json Unlock(Session& session, const Words& words) {
    const Hands hands = words.Choice(0, {"touch", "mouse"}) == 0 ? Hands::Touch : Hands::MouseAndKeys;
    // One that the player opened and left alone is taken over.
    if (LockOnScreen()) return Json::Record({{"opened", SolveLock(session, hands)}});
    if (!LockOffered()) throw CommandError("no lock is offered here");
    const bool opened = OpenOfferedLock(session, hands);
    return Json::Record({{"opened", opened}});
}

/// Walks up to the lock of a thing, as far as the place at which its button is offered.
Json LockSpot(Session& session, const Words& words) {
    const Object* thing = Object::Find(words.Text(0));
    if (!thing) throw CommandError("there is no active object {}", words.Text(0));
    const Object* lock = ShutLockOf(*thing);
    if (!lock) throw CommandError("{} has no shut lock", words.Text(0));
    Pilot pilot{session};
    const Vec3 spot = PlaceToUnlock(*lock, Pilot::Position());
    session.Within(60 * Session::kFramesPerSecond, [&] { pilot.WalkTo(spot, 0.3f); });
    pilot.LetGo();
    pilot.Wait(0.2f);
    if (!LockOffered()) throw CommandError("got no nearer than {:.1f} m", Distance(Flat(Pilot::Position()), spot));
    return {};
}

} // namespace

bool LockOnScreen() { return OpenLock() != nullptr; }

bool SolveLock(Session& session, Hands hands) {
    Ref<PKToolkit::LockKind> lock = OpenLock();
    if (!lock) return false;
    Ref<PKContainer> container = lock->lockParent ? lock->lockParent->Get<PKContainer>() : nullptr;
    const bool within = session.Within(std::int64_t(kPatience * Session::kFramesPerSecond), [&] {
        if (auto* pin = dynamic_cast<PKLock*>(lock.Get()))
            SolvePin(session, pin, hands);
        else if (auto* panel = dynamic_cast<PKPanelLock*>(lock.Get()))
            SolvePanel(session, panel, hands);
        else if (auto* safe = dynamic_cast<PKSafeLock*>(lock.Get()))
            SolveSafe(session, safe, hands);
        else if (auto* bomb = dynamic_cast<PKBombLock*>(lock.Get()))
            SolveBomb(session, bomb, hands);
        session.RunUntil([&] { return Gone(lock); }, 5);
    });
    InputFeed::ReleaseAll();
    session.Frame();
    return within && Gone(lock) && container && !container->locked;
}

Object* ShutLockOf(const Object& thing) {
    for (auto* container : thing.GetAllInChildren<PKContainer>(Search::IncludeInactive))
        if (container->locked) return &container->Owner();
    return nullptr;
}

std::vector<Object*> ShutLocks() {
    std::vector<Object*> shut;
    for (auto* container : Object::FindComponents<PKContainer>(Search::IncludeInactive))
        if (container->locked) shut.push_back(&container->Owner());
    return shut;
}

Vec3 PlaceToUnlock(const Object& lock, Vec3 from) {
    const auto* box = lock.Get<BoxCollider>();
    const Vec3 centre = box ? lock.ToWorld(box->center) : lock.Position();
    const Object* root = &lock;
    while (root->Parent()) root = root->Parent();
    Vec3 floor{centre.x, root->Position().y, centre.z};
    // A door's trigger reaches to both sides of it; stand on the side the player comes from, which is the one that
    // can be walked to: a room beside the door's other room may lie across the doorway's line.
    if (box && box->size.z > 2) {
        const Vec3 across = Flat(lock.Rotation() * kForward) * (box->size.z * 0.3f);
        const Vec3 near = glm::dot(from - floor, across) >= 0 ? floor + across : floor - across;
        const Vec3 far = 2.f * floor - near;
        const auto walkable = [from](Vec3 spot) {
            const NavPath path = NavMesh::FindPath(from, spot);
            return path.Complete() && Distance(Flat(path.corners.back()), Flat(spot)) <= 0.3f;
        };
        return walkable(near) || !walkable(far) ? near : far;
    }
    return floor;
}

bool LockOffered() {
    return std::ranges::any_of(Object::FindComponents<PKContainer>(),
                               [](const PKContainer* container) { return container->activatorDetected; });
}

bool OpenOfferedLock(Session& session, Hands hands) {
    if (!LockOffered()) return false;
    if (hands == Hands::Touch) {
        if (!session.TryTap("Interact")) return false;
    } else {
        session.HoldKey(Key::F);
    }
    if (!session.RunUntil(LockOnScreen, 1)) return false;
    return SolveLock(session, hands);
}

void AddLockCommands(CommandTable& table) { table.insert({{"unlock", Unlock}, {"lockspot", LockSpot}}); }

} // namespace magpie::playtest
