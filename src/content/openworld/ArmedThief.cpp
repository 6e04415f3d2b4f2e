/*
 * Builds one numbered thief from the root down: body and collider, eyes with camera and listener,
 * arms and pistol, then the shooter components. Each shot reaches the arms' animator through the
 * gun's onFire event. The gun gets its projectile later, in ArmThief.
 */
#include "content/openworld/ArmedThief.h"

#include "content/art/people/HeldProps.h"
#include "content/art/people/Person.h"
#include "content/sound/Sounds.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/shooter/Gun.h"
#include "kits/shooter/Movement.h"
#include "kits/shooter/ShooterCharacter.h"

namespace magpie::content {
namespace {

constexpr float kEyeHeight = 1.62f;

/// The pistol in the right hand; the bullet is the gun's own business.
Gun& HoldPistol(const people::Person& arms) {
    Object& pistol = people::AddHeldProp(*arms.rightHand, people::HeldProp::Pistol);
    auto& gun = pistol.Add<Gun>();
    gun.muzzle = pistol.FindChild("Tip");
    gun.fireSound = ClipOf(Sound::Gunshot);
    // Captures the animator by value, since the arms are a local of BuildArmedThief, gone by the
    // time a shot is fired.
    gun.onFire.Add([animator = arms.animator] {
        if (animator) animator->SetTrigger("Fire");
    });
    return gun;
}

} // namespace

Object& BuildArmedThief(Object& parent, int number) {
    Object& thief = parent.AddChild(people::ThiefName(number));
    thief.SetActive(false);
    thief.tag = "Player";
    auto& body = thief.Add<RigidBody>();
    body.mass = 70;
    // Centred at 0.9 and 1.8 tall, the capsule spans heights 0 to 1.8, so the thief's origin is at
    // his feet.
    thief.Add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0});

    Object& eyes = thief.AddChild("Eyes", {0, kEyeHeight, 0});
    eyes.tag = Camera::kMainTag;
    eyes.Add<Camera>().fieldOfView = 62;
    eyes.Add<AudioListener>();
    const people::Person arms = people::BuildFirstPersonArms(eyes, people::Thief(number));
    // The arms hold the pistol level whenever they show: they show only while it is drawn.
    arms.Always("Aim");
    HoldPistol(arms);
    arms.animator->Owner().SetActive(false);
    // Comes after the eyes, arms and pistol are attached, since the recursion reaches only
    // children that already exist.
    thief.SetLayerRecursively(layers::kPlayer);

    thief.Add<ShooterCharacter>().camera = eyes;
    auto& movement = thief.Add<Movement>();
    movement.audioClipWalking = ClipOf(Sound::Footsteps);
    movement.audioClipRunning = ClipOf(Sound::RunningSteps);
    return thief;
}

} // namespace magpie::content
