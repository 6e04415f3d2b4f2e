#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"

#include <bitset>
#include <vector>

namespace magpie {
class Collider;
class Component;
class ViewCone;
} // namespace magpie

namespace magpie::playtest {

/// The near future, cut into slots of game time. Slot 0 begins now.
inline constexpr int kSlots = 192;
inline constexpr int kFramesPerSlot = 15;
inline constexpr float kSlotSeconds = kFramesPerSlot / 60.f;
using SlotSet = std::bitset<kSlots>;

/// Watches a level's cones, dogs and lasers as a patient thief would, and foretells when a spot will be dangerous.
/// A patrol is foretold from its route; whatever else moves, from the rhythm that it has shown so far.
class Hazards {
public:
    /// Call it every frame.
    void Observe();
    /// Looks ahead from this moment; `DangerAt` answers from that look.
    void Foretell();
    /// The slots in which someone standing at `feet` would be seen or hurt. `caution` scales the safety margins.
    SlotSet DangerAt(Vec3 feet, float caution) const;
    /// Whether something has left the course that was foretold for it.
    bool Surprised() const;
    /// Whether any hazard comes within `distance` of the point.
    bool Near(Vec3 point, float distance) const;

private:
    struct Pose {
        Vec3 position; ///< A cone's eye; the middle of a beam.
        Quat rotation = kNoRotation;
        bool on = true;

        bool Resembles(const Pose& other, float metres, float degrees) const;
    };

    struct Hazard {
        Ref<Component> source;
        Ref<ViewCone> cone; ///< Empty for a beam or a dog.
        Ref<Collider> beam;
        std::vector<Pose> history;
        std::vector<Pose> future;  ///< One for each slot.
        std::vector<Pose> unknown; ///< While it has shown no rhythm: every pose that it may take at any time.
        Bounds reach;
        bool alerted = false; ///< It follows the player with its eyes.

        Pose Now() const;
        /// In frames; 0 when there is none yet.
        int Period() const;
        void Foretell();
        bool Threatens(const Pose& pose, Vec3 feet, float caution) const;
    };

    void Discover();

    std::vector<Hazard> hazards_;
    int frame_ = 0;
    int foretoldAt_ = 0;
};

} // namespace magpie::playtest
