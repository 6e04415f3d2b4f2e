/*
 * Steers the player as two fingers would, one on the joystick and one on the look pad. Push and
 * Turn place or move the fingers, and Step runs the frame in which the game sees them, so a
 * movement needs both, over and over. HeadFor, AimAt and WalkTo are built from these. The fingers
 * stay down between calls: Push({}) lifts just the stick's, LetGo lifts both.
 */
#include "Pilot.h"

#include "Ads.h"
#include "Modes.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInspector.h"
#include "kits/touch/TouchControls.h"

namespace magpie::playtest {
namespace {

constexpr int kStickFinger = 1, kLookFinger = 2;
constexpr float kQuickestTurn = 6; ///< Degrees a frame: a brisk swipe.
constexpr int kFramesBetweenGlances = 12;

float PitchOf(Vec3 direction) { return Degrees(std::atan2(direction.y, Length(Flat(direction)))); }

// Empties `finger` while lifting it at its last place, so a second call does nothing.
void Lift(int id, std::optional<Vec2>& finger) {
    if (finger) InputFeed::TouchUp(id, *std::exchange(finger, std::nullopt));
}

} // namespace

Vec3 Pilot::Position() {
    // Kept, because finding it walks the scene.
    static Ref<Object> player;
    // Looked up again once the player is gone or switched off. With no player the position is the
    // origin.
    if (!player || !player->ActiveInHierarchy()) player = FindPlayer();
    return player ? player->Position() : Vec3{};
}

void Pilot::Step() {
    session_.Frame();
    if (afterStep) afterStep();
    // A glance taps one button at most, and none if an ad was dealt with.
    if (++frames_ % kFramesBetweenGlances != 0 || CloseAd(session_)) return;
    for (const auto& button : UiInspector::Buttons())
        if (std::ranges::count(dismiss, button.name) > 0) return session_.TapAt(button.rect.Center());
}

void Pilot::Wait(float seconds) {
    for (int left = RoundToInt(seconds * Session::kFramesPerSecond); left > 0; --left) Step();
}

void Pilot::LetGo() {
    Lift(kStickFinger, stickFinger_);
    Lift(kLookFinger, lookFinger_);
}

void Pilot::Push(Vec3 direction) {
    // The finger is lost to the stick when that was hidden or covered for a moment.
    framesUnanswered_ = stickFinger_ && stick_ && stick_->Value() == Vec2{0} ? framesUnanswered_ + 1 : 0;
    if (!stick_ || !stick_->ActiveAndEnabled()) stick_ = Object::FindComponent<Joystick>();
    // After five unanswered pushes in a row the finger is lifted. That also resets the count, so
    // the next push can put it down afresh.
    if (!stick_ || Length(direction) < 0.1f || framesUnanswered_ > 4) return Lift(kStickFinger, stickFinger_);

    const Camera* camera = Camera::Main();
    const Vec3 right = camera ? Normalized(Flat(camera->Owner().Right())) : kRight;
    // Forward is derived from the camera's right, which stays usable on the floor plane even when
    // the camera looks straight down.
    const Vec2 pull{glm::dot(direction, right), glm::dot(direction, glm::cross(right, kUp))};
    const Vec2 centre = stick_->Owner().Require<UiRect>().ScreenRect().Center();
    // A direction of length 0.5 pulls the stick half its radius; anything longer than 1 is cut to
    // the full radius.
    const Vec2 spot = centre + pull / std::max(Length(pull), 1.f) * stick_->radius * Canvas::Scale();
    // The finger goes down only while the stick is listed as a drag area; a finger already down is
    // moved without asking.
    if (!stickFinger_ &&
        !std::ranges::count(UiInspector::DragAreas(), Ref{stick_->Owner()}, &UiInspector::Control::object))
        return;
    (stickFinger_ ? InputFeed::TouchMove : InputFeed::TouchDown)(kStickFinger, spot);
    stickFinger_ = spot;
}

bool Pilot::GrabLookPad() {
    if (!pad_ || !pad_->ActiveAndEnabled()) pad_ = Object::FindComponent<LookPad>();
    if (!pad_) return false;
    for (const auto& area : UiInspector::DragAreas()) {
        if (area.object != pad_->Owner()) continue;
        padArea_ = area.object->Require<UiRect>().ScreenRect();
        lookFinger_ = area.rect.Center();
        InputFeed::TouchDown(kLookFinger, *lookFinger_);
        return true;
    }
    return false;
}

// The first call only puts the finger down; turning starts with a later one, once the pad is held.
// A finger about to leave the pad is lifted, and the next call starts a new stroke from the
// middle.
void Pilot::Turn(Vec2 degrees) {
    if (!lookFinger_) {
        if (Length(degrees) > 0.05f) GrabLookPad();
        return;
    }
    if (!pad_ || !pad_->Held()) return Lift(kLookFinger, lookFinger_);
    const Vec2 spot = *lookFinger_ + degrees / pad_->degreesPerUnit * Canvas::Scale();
    if (!padArea_.Contains(spot)) return Lift(kLookFinger, lookFinger_);
    InputFeed::TouchMove(kLookFinger, spot);
    lookFinger_ = spot;
}

// Covers half of what is left, up to the cap: 8 degrees left turn by 4, 20 by 6. Returns the angle
// from before this turn.
float Pilot::TurnTowards(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    const Vec3 facing = camera->Owner().Forward(), wanted = point - camera->Owner().Position();
    const Vec2 left{DeltaAngle(YawOf(facing), YawOf(wanted)), PitchOf(wanted) - PitchOf(facing)};
    Turn(MoveTowards(Vec2{0}, left * 0.5f, kQuickestTurn));
    return Length(left);
}

void Pilot::HeadFor(Vec3 point, Vec3 lookTowards, float pace) {
    Push(Normalized(Flat(point - Position())) * pace);
    const Vec3 way = Normalized(Flat(lookTowards - Position()));
    const Camera* camera = Camera::Main();
    if (!camera || way == Vec3{0}) return;
    constexpr float kWalkingPitch = -10;
    const Vec3 facing = camera->Owner().Forward();
    const Vec2 left{DeltaAngle(YawOf(facing), YawOf(way)), kWalkingPitch - PitchOf(facing)};
    // Gentler than aiming, and idle within 5 degrees, so the view does not twitch while walking:
    // 50 degrees left turn by 4.
    if (Length(left) > 5) Turn(MoveTowards(Vec2{0}, left * 0.08f, kQuickestTurn));
}

bool Pilot::AimAt(Vec3 point) {
    Push({});
    for (int frame = 0; frame < 3 * Session::kFramesPerSecond && !interrupted(); ++frame) {
        const bool there = TurnTowards(point) < 0.7f;
        Step();
        if (there) return true;
    }
    return false;
}

// Finds the path anew every ten steps, and gives up after 24 such legs in a row without progress.
bool Pilot::WalkTo(Vec3 goal, float reach) {
    constexpr int kFramesPerLeg = 10, kLegsUntilStuck = 24;
    float shortest = std::numeric_limits<float>::max();
    for (int idleLegs = 0; idleLegs < kLegsUntilStuck && !interrupted();) {
        const NavPath path = NavMesh::FindPath(Position(), goal);
        if (path.corners.empty()) break;
        // Progress means beating the shortest path so far by over 0.1 m, so pacing to and fro does
        // not count. From 8 m, 7.95 is still an idle leg. While time stands still, no leg counts
        // as idle.
        idleLegs = path.Length() < shortest - 0.1f || Time::Delta() == 0 ? 0 : idleLegs + 1;
        shortest = std::min(shortest, path.Length());

        auto corner = path.corners.begin();
        for (int frame = 0; frame < kFramesPerLeg; ++frame) {
            while (corner != path.corners.end() && Length(Flat(*corner - Position())) < 0.2f) ++corner;
            const bool arrived = Length(Flat(goal - Position())) <= reach;
            if (arrived || corner == path.corners.end()) {
                Push({});
                // With the corners used up, the walk succeeded only if the path led all the way to
                // the goal and not just part of it.
                return arrived || path.Complete();
            }
            HeadFor(*corner);
            Step();
        }
    }
    Push({});
    return false;
}

// Knows an offer by its shortcut F, not its name, and takes the last one listed. True means that
// it was tapped, not that anything came of it.
bool Pilot::TakeOffer() {
    const auto buttons = UiInspector::Buttons();
    const auto offer = std::find_if(buttons.rbegin(), buttons.rend(), [](const UiInspector::Control& control) {
        const Button* button = control.object ? control.object->Get<Button>() : nullptr;
        return button && button->shortcut == Key::F;
    });
    if (offer != buttons.rend()) session_.TapAt(offer->rect.Center());
    return offer != buttons.rend();
}

} // namespace magpie::playtest
