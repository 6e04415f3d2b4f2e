#include "kits/car/CarController.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Vehicle.h"

namespace magpie {
namespace {

constexpr float kCrawl = 0.6f;                ///< Metres a second below which the car counts as standing.
constexpr float kCoasting = 3;                ///< Metres a second squared, lost with no pedal down.
constexpr float kCornering = 13;              ///< The sideways acceleration at full lock.
constexpr float kWheelbase = 2.7f;            ///< Of a usual car: it only scales the steering.
constexpr float kSteerIn = 4, kSteerBack = 7; ///< Full locks a second.
constexpr float kStrandedLimit = 1.5f;
constexpr float kAudibleCrash = 2.5f;
constexpr float kGears = 3;

} // namespace

void CarController::Drive(float throttle, float steering) {
    throttle_ = std::clamp(throttle, -1.f, 1.f);
    steering_ = std::clamp(steering, -1.f, 1.f);
}

void CarController::StartEngine() {
    if (!std::exchange(engineRunning_, true) && effects_) effects_->PlayOneShot(startSound);
}

void CarController::KillEngine() { engineRunning_ = false; }

float CarController::Speed() const { return vehicle_ ? vehicle_->ForwardSpeed() : 0; }

void CarController::Stop() {
    if (body_) body_->velocity = body_->angularVelocity = {};
}

void CarController::OnCreate() {
    body_ = Owner().Require<RigidBody>();
    vehicle_ = Owner().Require<Vehicle>();
    // Slippery panels glance off walls, and a low weight keeps the wheels down.
    body_->friction = 0.05f;
    body_->centerOfMassOffset = {0, -0.45f, 0};

    motor_ = Owner().Add<AudioSource>();
    motor_->loop = true;
    effects_ = Owner().Add<AudioSource>();
}

void CarController::OnPhysicsStep() {
    const bool driven = canControl && engineRunning_;
    WorkPedals(driven ? throttle_ : 0);
    Steer(driven ? steering_ : 0);
    RecoverWhenStranded();
}

void CarController::WorkPedals(float throttle) {
    const float speed = Speed();
    float push = 0, brake = 0;
    if (std::abs(throttle) < 0.05f) {
        brake = std::abs(speed) < kCrawl || !canControl ? braking : kCoasting;
    } else if (throttle * speed < 0 && std::abs(speed) > kCrawl) {
        brake = braking * std::abs(throttle);
    } else {
        const float share = speed / (throttle > 0 ? topSpeed : reverseSpeed);
        push = throttle * acceleration * (1 - share * share);
    }
    vehicle_->motorForce = push * body_->mass;
    vehicle_->brakeForce = brake * body_->mass;
}

void CarController::Steer(float steering) {
    const float rate = steering * wheelTurn_ > 0 && std::abs(steering) > std::abs(wheelTurn_) ? kSteerIn : kSteerBack;
    wheelTurn_ = MoveTowards(wheelTurn_, steering, rate * Time::Delta());
    const float safeAngle = Degrees(std::atan2(kWheelbase * kCornering, Speed() * Speed()));
    vehicle_->steerAngle = wheelTurn_ * std::min(maxSteerAngle, safeAngle);
}

void CarController::RecoverWhenStranded() {
    const bool offItsWheels = Owner().Up().y < 0.6f || vehicle_->WheelsOnGround() < 2;
    const bool stranded = offItsWheels && !body_->isKinematic && Length(body_->velocity) < 2;
    strandedTime_ = stranded ? strandedTime_ + Time::Delta() : 0;
    if (strandedTime_ < kStrandedLimit) return;

    strandedTime_ = 0;
    Stop();
    // One that is upright hangs on something by its belly, and needs a shove the way the driver wants to go.
    if (Owner().Up().y > 0.6f) body_->velocity = Flat(Owner().Forward()) * (throttle_ < 0 ? -4.f : 4.f);
    Owner().SetEulerAngles({0, YawOf(Owner().Forward()), 0});
    Owner().SetPosition(Owner().Position() + kUp * 0.5f);
}

void CarController::OnUpdate() {
    if (!engineRunning_ || Time::Delta() <= 0) return motor_->Pause();
    motor_->clip = engineSound;
    if (!motor_->IsPlaying()) motor_->Play();

    // The note climbs through each gear and drops at the change.
    const float share = std::min(std::abs(Speed()) / topSpeed, 0.99f);
    const float load = canControl ? std::abs(throttle_) : 0;
    const float pitch = 0.9f + 0.6f * Repeat(share * kGears, 1) + 0.6f * share + 0.15f * load;
    motor_->pitch = MoveTowards(motor_->pitch, pitch, 3 * Time::Delta());
    motor_->volume = MoveTowards(motor_->volume, engineVolume * (0.7f + 0.3f * load), 2 * Time::Delta());
}

void CarController::OnCollisionEnter(const Collision& collision) {
    const float impact = std::abs(glm::dot(collision.relativeVelocity, collision.normal));
    if (impact > kAudibleCrash) effects_->PlayOneShot(crashSound, Clamp01(impact / 12));
}

} // namespace magpie
