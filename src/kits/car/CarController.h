#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace magpie {

class AudioSource;
class RigidBody;
class Vehicle;

/// An arcade car on the `RigidBody` and `Vehicle` of its object. It holds still without a driver, steers no harder
/// than its tyres can take, and rights itself when it has overturned.
class CarController : public Component {
public:
    /// The car whose controls were shown last.
    inline static Ref<CarController> activePlayerVehicle;

    float topSpeed = 20; ///< Metres a second.
    float reverseSpeed = 7;
    float acceleration = 8;
    float braking = 16;
    float maxSteerAngle = 36;
    AudioClipPtr engineSound; ///< A loop at idle; its pitch follows the revs.
    AudioClipPtr startSound;
    AudioClipPtr crashSound;
    float engineVolume = 0.5f;

    bool canControl = true;

    /// Both from -1 to 1, and in force until the next call. Throttle against the way it rolls brakes, then reverses.
    void Drive(float throttle, float steering);
    void StartEngine();
    void KillEngine();
    /// Metres a second; negative in reverse.
    float Speed() const;
    /// Takes all its speed away at once.
    void Stop();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void WorkPedals(float throttle);
    void Steer(float steering);
    void RecoverWhenStranded();

    Ref<RigidBody> body_;
    Ref<Vehicle> vehicle_;
    Ref<AudioSource> motor_;
    Ref<AudioSource> effects_;
    float throttle_ = 0;
    float steering_ = 0;
    float wheelTurn_ = 0;
    float strandedTime_ = 0;
    bool engineRunning_ = false;
};

} // namespace magpie
