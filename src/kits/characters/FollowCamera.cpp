#include "kits/characters/FollowCamera.h"

#include "engine/Core.h"
#include "engine/physics/Physics.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "kits/touch/TouchInput.h"

namespace magpie {
namespace {

/// Wider than the near plane's corners, and narrower than a character.
constexpr float kClearance = 0.2f;
constexpr float kTeleport = 4;
constexpr float kEaseOut = 5;
constexpr float kHeightEase = 10;

/// How far to each side of its way the camera looks for the edges of what stands in it. Whatever both of those ways
/// miss, a lamp post, a trunk or a sign, is less than about a metre wide.
constexpr float kPostWidth = 0.8f;

QueryFilter SceneryFilter(const Object& followed) { return {Physics::kScenery.mask, Triggers::Ignore, &followed}; }

/// Whether a post, a tree or a sign stands alone in the way, which hides the figure only for a moment. A wall, or the
/// edge of one, also blocks the ways beside, or stands where the camera would be.
bool OnlyAPostBetween(Vec3 from, Vec3 offset, const Object& followed) {
    const Vec3 side = Normalized(glm::cross(kUp, offset)) * kPostWidth;
    const float length = Length(offset);
    if (side == Vec3{0} || !Physics::OverlapSphere(from + offset, kClearance, SceneryFilter(followed)).empty())
        return false;
    // Each way beside starts where the camera could see from its own start, and not beyond a wall.
    return std::ranges::none_of(std::array{side, -side}, [&](Vec3 shift) {
        return Physics::SphereCast({from, shift}, kClearance, kPostWidth, SceneryFilter(followed)) ||
               Physics::SphereCast({from + shift, offset}, kClearance, length, SceneryFilter(followed));
    });
}

/// How much of the way from `from` by `offset` is free; past a post when `pastPosts`.
float FreeShare(Vec3 from, Vec3 offset, const Object& followed, bool pastPosts = true) {
    const float length = Length(offset);
    const auto hit = Physics::SphereCast({from, offset}, kClearance, length, SceneryFilter(followed));
    if (!hit || length <= 0 || (pastPosts && OnlyAPostBetween(from, offset, followed))) return 1;
    // It stops just short, because a cast that went on from a touching start would not see that wall.
    return Clamp01((hit->distance - 0.03f) / length);
}

/// Closer than this behind the shoulder, the head fills the view; from this far the whole figure shows.
constexpr float kCrowded = 1;
constexpr float kRoomy = 1.8f;
/// The headings tried, either way round from the one in use, and how fast the view turns and rises towards room.
constexpr float kHeadingStep = 30;
constexpr float kSwingSpeed = 140;
constexpr float kLiftSpeed = 90;
/// Slower than this, in metres a second, the figure stands; and the seconds for which a walk or a look still counts.
constexpr float kStill = 0.3f;
constexpr float kSettle = 0.6f;
constexpr float kPatience = 2;
/// Less of the way to the shoulder than this free, the other shoulder is looked over, changing at this many
/// shoulder widths a second.
constexpr float kShoulderRoom = 0.6f;
constexpr float kShoulderSwap = 3;

} // namespace

const Object* FollowCamera::Followed() const {
    if (target && target->ActiveInHierarchy()) return target.Get();
    const ThirdPersonCharacter* character = ThirdPersonCharacter::ins.Get();
    return character && character->ActiveAndEnabled() ? &character->Owner() : target.Get();
}

void FollowCamera::OnLateUpdate() {
    const Object* followed = Followed();
    if (!followed) return;

    const Vec3 feet = followed->Position();
    const bool snap = !lastFeet_ || Distance(feet, *lastFeet_) > kTeleport;
    lastFeet_ = feet;
    if (snap) {
        yaw_ = YawOf(followed->Forward());
        pitch_ = restPitch;
        feetHeight_ = feet.y;
    } else if (Time::Delta() > 0) {
        const Vec2 turn = TouchInput::Look() * sensitivity;
        yaw_ = Repeat(Steer(yaw_, *followed) + turn.x, 360);
        pitch_ = std::clamp(pitch_ - turn.y, minPitch, maxPitch);
        feetHeight_ = Lerp(feet.y, feetHeight_, std::exp(-kHeightEase * Time::Delta()));
    }
    if (snap) {
        lift_ = 0;
        side_ = 1;
    }
    if (Time::Delta() > 0) {
        sinceLooked_ = TouchInput::Look() != Vec2{0} ? 0 : sinceLooked_ + Time::Delta();
        sinceMoved_ = Distance(feet, lastPlace_) > kStill * Time::Delta() ? 0 : sinceMoved_ + Time::Delta();
        lastPlace_ = feet;
    }
    MakeRoom(*followed);
    ChooseShoulder(*followed);
    Place(*followed, snap ? 1 : 1 - std::exp(-kEaseOut * Time::Delta()));
}

Vec3 FollowCamera::Chest(const Object& followed) const { return followed.Position() + kUp * height * 0.75f; }

Vec3 FollowCamera::Pivot(const Object& followed, float yaw, float pitch, float side) const {
    const Vec3 feet = followed.Position();
    return Vec3{feet.x, feetHeight_ + height, feet.z} + Euler(pitch, yaw, 0) * kRight * shoulder * side;
}

void FollowCamera::ChooseShoulder(const Object& followed) {
    if (shoulder <= 0 || Time::Delta() <= 0) return;
    // With a wall at the shoulder the boom would start in the figure's chest; the other shoulder has room.
    const Vec3 chest = Chest(followed);
    const float pitch = ViewPitch();
    const auto room = [&](float side) {
        return FreeShare(chest, Pivot(followed, yaw_, pitch, side) - chest, followed);
    };
    // The left is tried only when the right is short of room, as it seldom is.
    const float right = room(1);
    const float wanted = right >= kShoulderRoom || right >= room(-1) ? 1.f : -1.f;
    side_ = MoveTowards(side_, wanted, kShoulderSwap * Time::Delta());
}

float FollowCamera::FreeBoom(const Object& followed, float yaw, float pitch, bool strict) const {
    const Vec3 chest = Chest(followed);
    const Vec3 toShoulder = Pivot(followed, yaw, pitch, side_) - chest;
    const Vec3 from = chest + toShoulder * FreeShare(chest, toShoulder, followed, !strict);
    return distance * FreeShare(from, Euler(pitch, yaw, 0) * kForward * -distance, followed, !strict);
}

void FollowCamera::MakeRoom(const Object& followed) {
    const float step = Time::Delta();
    if (step <= 0 || !makesRoom) return;
    // A figure that walks into a corner pushes the view round. Where the player has turned it, it stays for a while,
    // so that nothing is kept from sight or from aim, and then comes round to the figure again.
    const bool pushed = sinceLooked_ > kPatience || (sinceMoved_ < kSettle && sinceLooked_ > kSettle);
    const float want = std::min(kRoomy, distance), crowded = std::min(kCrowded, distance);
    const float pitch = ViewPitch();
    const float here = FreeBoom(followed, yaw_, pitch);
    // Once it has begun to swing it goes on until there is room to spare, so that it does not stop at the edge.
    swinging_ = pushed && (here < crowded || (swinging_ && here < want));
    if (!swinging_) {
        // With room again at the plain pitch, the view settles back down.
        if (lift_ > 0 && FreeBoom(followed, yaw_, pitch_) >= want) lift_ = MoveTowards(lift_, 0, kLiftSpeed * step);
        return;
    }
    // The nearest heading either way round with room behind it, or else the one with the most.
    float best = yaw_, bestFree = here;
    for (float turn = kHeadingStep; turn <= 180 && bestFree < want; turn += kHeadingStep)
        for (const float heading : {yaw_ + turn, yaw_ - turn})
            if (const float free = FreeBoom(followed, heading, pitch, true); free > bestFree + 0.05f)
                best = heading, bestFree = free;
    yaw_ = Repeat(MoveTowardsAngle(yaw_, best, kSwingSpeed * step), 360);
    // Nowhere round about: over the head, looking down.
    if (bestFree < crowded) lift_ = MoveTowards(lift_, maxPitch - pitch_, kLiftSpeed * step);
}

void FollowCamera::Place(const Object& followed, float ease) {
    const auto extend = [&](Vec3 from, Vec3 offset, float& share) {
        const float free = FreeShare(from, offset, followed);
        share = std::min(free, Lerp(share, free, ease));
        return from + offset * share;
    };
    // The boom starts inside the figure, the one place that is sure to be clear of walls.
    const float pitch = ViewPitch();
    const Quat rotation = Euler(pitch, yaw_, 0);
    const Vec3 chest = Chest(followed);
    const Vec3 pivot = Pivot(followed, yaw_, pitch, side_);
    Owner().SetPosition(extend(extend(chest, pivot - chest, sideShare_), rotation * kForward * -distance, backShare_));
    Owner().SetRotation(rotation);
}

} // namespace magpie
