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

/// How much of the way from `from` by `offset` is free.
float FreeShare(Vec3 from, Vec3 offset, const Object& followed) {
    const float length = Length(offset);
    const auto hit = Physics::SphereCast({from, offset}, kClearance, length, SceneryFilter(followed));
    if (!hit || length <= 0 || OnlyAPostBetween(from, offset, followed)) return 1;
    // It stops just short, because a cast that went on from a touching start would not see that wall.
    return Clamp01((hit->distance - 0.03f) / length);
}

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
    Place(*followed, snap ? 1 : 1 - std::exp(-kEaseOut * Time::Delta()));
}

void FollowCamera::Place(const Object& followed, float ease) {
    const auto extend = [&](Vec3 from, Vec3 offset, float& share) {
        const float free = FreeShare(from, offset, followed);
        share = std::min(free, Lerp(share, free, ease));
        return from + offset * share;
    };
    // The boom starts inside the figure, the one place that is sure to be clear of walls.
    const Quat rotation = Euler(pitch_, yaw_, 0);
    const Vec3 feet = followed.Position();
    const Vec3 chest = feet + kUp * height * 0.75f;
    const Vec3 pivot = Vec3{feet.x, feetHeight_ + height, feet.z} + rotation * kRight * shoulder;
    Owner().SetPosition(extend(extend(chest, pivot - chest, sideShare_), rotation * kForward * -distance, backShare_));
    Owner().SetRotation(rotation);
}

} // namespace magpie
