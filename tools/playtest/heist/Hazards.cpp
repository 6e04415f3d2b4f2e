#include "heist/Hazards.h"

#include "engine/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "heist/watchers/Animal_AI.h"
#include "heist/watchers/EnemyController.h"
#include "heist/watchers/Laser.h"
#include "heist/watchers/ViewCone.h"
#include "kits/waypoints/WaypointWalker.h"

namespace magpie::playtest {
namespace {

constexpr int kRemembered = 60 * 60; ///< Frames.
constexpr float kBodyRadius = 0.35f;
constexpr float kMargin = 0.45f;

/// Whether the eye has a clear line to the spot, or to one just beside it.
bool InSight(const ViewCone& cone, Vec3 eye, Vec3 feet, float margin) {
    const Vec3 aside = Normalized(glm::cross(kUp, feet - eye)) * margin;
    return std::ranges::any_of(std::array{feet, feet + aside, feet - aside},
                               [&](Vec3 spot) { return cone.ClearLine(eye, spot); });
}

} // namespace

bool Hazards::Pose::Resembles(const Pose& other, float metres, float degrees) const {
    return on == other.on && Distance(position, other.position) <= metres && Angle(rotation, other.rotation) <= degrees;
}

Hazards::Pose Hazards::Hazard::Now() const {
    if (!source) return {.on = false};
    const Object& object = source->Owner();
    if (cone) return {cone->Eye(), Euler(0, cone->Heading(), 0), cone->ActiveAndEnabled()};
    if (beam) return {object.Position(), object.Rotation(), beam->ActiveAndEnabled()};
    const auto& dog = static_cast<const Animal_AI&>(*source);
    return {dog.initialPos, kNoRotation, dog.ActiveAndEnabled() && !dog.kill};
}

void Hazards::Discover() {
    const auto add = [this](Component& source, Ref<ViewCone> cone, Ref<Collider> beam) {
        if (std::ranges::count(hazards_, Ref{source}, &Hazard::source) == 0) hazards_.push_back({source, cone, beam});
    };
    for (ViewCone* cone : Object::FindComponents<ViewCone>(Search::IncludeInactive)) add(*cone, cone, nullptr);
    for (Animal_AI* dog : Object::FindComponents<Animal_AI>()) add(*dog, nullptr, nullptr);
    for (Collider* collider : Object::FindComponents<Collider>(Search::IncludeInactive))
        if (collider->isTrigger && (collider->Owner().tag == "Laser" || collider->Owner().Get<Laser>()))
            add(*collider, nullptr, collider);
}

void Hazards::Observe() {
    if (Time::Delta() <= 0) return;
    if (frame_++ % 600 == 0) Discover();
    for (Hazard& hazard : hazards_) {
        if (hazard.history.size() >= 2 * kRemembered)
            hazard.history.erase(hazard.history.begin(), hazard.history.begin() + kRemembered);
        hazard.history.push_back(hazard.Now());
    }
}

int Hazards::Hazard::Period() const {
    const int count = int(history.size());
    const auto checkedFor = [&](int period) { return std::min(std::max(period, 6 * 60), count - period - 2); };
    const auto repeats = [&](int period, bool exactly) {
        for (int i = count - 2; i > count - 2 - checkedFor(period); --i) {
            const auto matches = [&](int shift) {
                return history[std::size_t(i)].Resembles(history[std::size_t(i - period + shift)], 0.01f, 0.2f);
            };
            if (!matches(0) && (exactly || period <= 20 || !(matches(-1) || matches(1)))) return false;
        }
        return true;
    };
    // A rhythm counts once all of it has been seen again. Switching may be a frame early or late.
    for (int period = 1; 2 * period + 2 < count; ++period) {
        // Slow motion would pass for standing still from one frame to the next.
        if (!repeats(period, false) ||
            (period <= 20 &&
             !history.back().Resembles(history[std::size_t(count - 1 - checkedFor(period))], 0.01f, 0.2f)))
            continue;
        // A frame short of the true rhythm passes with that leeway too, but puts each switch a frame early, and a
        // beam that goes dark a frame later than foretold catches the thief who steps in on time.
        if (period > 20 && !repeats(period, true) && 2 * period + 4 < count && repeats(period + 1, true))
            return period + 1;
        return period;
    }
    return 0;
}

void Hazards::Hazard::Foretell() {
    const Pose now = Now();
    future.assign(kSlots, now);
    unknown.clear();
    reach = {};
    if (!source) return;
    const auto* guard = source->Owner().GetInParent<EnemyController>();
    const auto* walker = source->Owner().GetInParent<WaypointWalker>();
    alerted = guard && guard->onDetectionArea && !guard->DisableLookAt;

    if (walker && walker->Enabled()) {
        // One who has stopped for the player stands for three seconds more at the most.
        const int firstMoving = walker->IsPaused() ? 2 * 60 / kFramesPerSlot : 1;
        WaypointWalker::Progress walk = walker->Now();
        const float eyeHeight = now.position.y - walk.position.y;
        for (int slot = firstMoving; slot < kSlots; ++slot) {
            for (int frame = 0; frame < kFramesPerSlot; ++frame) walker->Advance(walk, 1 / 60.f);
            future[std::size_t(slot)] = {walk.position + kUp * eyeHeight, Euler(0, walk.yaw, 0), now.on};
        }
    } else if (const int period = Period(); period > 0) {
        for (int slot = 1; slot < kSlots; ++slot)
            future[std::size_t(slot)] =
                history[history.size() - 1 - std::size_t(period) + std::size_t(slot * kFramesPerSlot % period)];
    } else {
        for (const Pose& pose : history)
            if (pose.on &&
                std::ranges::none_of(unknown, [&](const Pose& kept) { return kept.Resembles(pose, 0.3f, 8); }))
                unknown.push_back(pose);
    }

    const float radius = cone   ? cone->range
                         : beam ? Length(beam->WorldBounds().Size())
                                : float(static_cast<const Animal_AI&>(*source).range);
    for (const auto* poses : {&future, &unknown})
        for (const Pose& pose : *poses)
            if (pose.on) reach.Include(Bounds::Around(pose.position, Vec3{2 * (radius + 2)}));
}

void Hazards::Foretell() {
    if (frame_ == 0) Discover();
    foretoldAt_ = frame_;
    for (Hazard& hazard : hazards_) hazard.Foretell();
}

bool Hazards::Hazard::Threatens(const Pose& pose, Vec3 feet, float caution) const {
    if (!pose.on) return false;
    const float margin = kMargin * caution;
    if (beam) {
        // Carried back to where the beam lies now, so that its collider can answer.
        const Object& object = beam->Owner();
        return std::ranges::any_of(std::array{0.3f, 0.9f, 1.5f}, [&](float height) {
            const Vec3 point = object.Position() + object.Rotation() * glm::conjugate(pose.rotation) *
                                                       (feet + kUp * height - pose.position);
            return Distance(beam->ClosestPoint(point), point) < kBodyRadius + 0.1f + margin / 2;
        });
    }
    const Vec3 offset = Flat(feet - pose.position);
    const float distance = Length(offset);
    if (!cone) return distance < float(static_cast<const Animal_AI&>(*source).range) + margin;
    if (distance > cone->range + margin) return false;
    const float offAxis = Angle(pose.rotation * kForward, offset);
    return alerted || distance < 0.6f + margin || offAxis < cone->angle / 2 + Degrees(margin / distance);
}

SlotSet Hazards::DangerAt(Vec3 feet, float caution) const {
    SlotSet danger;
    for (const Hazard& hazard : hazards_) {
        if (!hazard.source || !hazard.reach.Contains(feet)) continue;
        // Casting is the cost, so one answer serves for as long as the eye stays put.
        std::optional<Vec3> castFrom;
        bool inSight = true;
        const auto strikes = [&](const Pose& pose) {
            if (!hazard.Threatens(pose, feet, caution)) return false;
            if (hazard.cone && (!castFrom || Distance(*castFrom, pose.position) > 0.3f))
                inSight = InSight(*hazard.cone, *(castFrom = pose.position), feet, kMargin * caution);
            return inSight;
        };
        if (std::ranges::any_of(hazard.unknown, strikes)) return danger.set();

        bool struck = false;
        SlotSet mine;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const Pose &pose = hazard.future[slot], &before = hazard.future[slot - (slot > 0)];
            const bool moved = slot == 0 || pose.position != before.position || pose.rotation != before.rotation ||
                               pose.on != before.on;
            if (moved) struck = strikes(pose);
            if (struck) mine.set(slot);
        }
        // A beam still catches in the frame that it goes dark, before it is seen to be dark.
        danger |= hazard.beam ? mine | mine << 1 : mine;
    }
    // A slot lasts from its own sample to the next, and nobody is quite on time.
    danger |= danger >> 1;
    return caution > 0.5f ? danger | danger << 1 | danger >> 1 : danger;
}

bool Hazards::Surprised() const {
    const int elapsed = frame_ - foretoldAt_, slot = elapsed / kFramesPerSlot;
    if (slot + 1 >= kSlots) return true;
    if (elapsed % kFramesPerSlot != 0) return false;
    return std::ranges::any_of(hazards_, [&](const Hazard& hazard) {
        if (hazard.future.empty()) return true;
        return hazard.unknown.empty() && !hazard.Now().Resembles(hazard.future[std::size_t(slot)], 0.4f, 12);
    });
}

bool Hazards::Near(Vec3 point, float distance) const {
    return std::ranges::any_of(hazards_, [&](const Hazard& hazard) {
        return !hazard.reach.Empty() && Distance(hazard.reach.ClosestPoint(point), point) <= distance;
    });
}

} // namespace magpie::playtest
