#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

namespace magpie {

class AudioSource;
class CharacterController;

/// What the first- and third-person characters share: momentum, gravity, the jump and the sound of their feet.
/// It needs a `CharacterController` on its object, which game code may carry elsewhere at any time.
class WalkingCharacter : public Component {
public:
    float walkSpeed = 3.2f;
    float runSpeed = 6;
    float acceleration = 28;
    float jumpHeight = 0.8f;
    float gravity = 20;

    std::vector<AudioClipPtr> footstepSounds; ///< Played in turn.
    AudioClipPtr jumpSound;
    AudioClipPtr landSound;
    float footstepVolume = 0.5f;

    bool IsGrounded() const { return airTime_ < kGrace; }
    /// How fast it really moves over the ground: 0 when it pushes against a wall.
    float GroundSpeed() const { return groundSpeed_; }
    /// Jumps now, or on landing if that is within a moment.
    void Jump() { jumpWish_ = kGrace; }

    void OnCreate() override;
    void OnDisable() override;

protected:
    /// Moves for this frame, approaching the level velocity `wanted`.
    void Walk(Vec3 wanted);
    float VerticalSpeed() const { return verticalSpeed_; }
    /// Counts footfalls: each whole number is one. It wraps at 2, after a left and a right.
    float StridePhase() const { return stridePhase_; }

private:
    /// Seconds by which a jump may be too early or too late.
    static constexpr float kGrace = 0.12f;

    void Stride(float distance);
    void Play(const AudioClipPtr& clip, float volume = 1);

    Ref<CharacterController> controller_;
    Ref<AudioSource> feet_;
    Vec3 velocity_;
    float verticalSpeed_ = 0;
    float groundSpeed_ = 0;
    float airTime_ = 0;
    float jumpWish_ = 0;
    float stridePhase_ = 0.5f;
    std::size_t footfalls_ = 0;
};

} // namespace magpie
