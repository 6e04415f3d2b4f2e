#pragma once

// The pieces of a top-down level: the HUD's switch, the character's abilities and the spots of a level.

#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/math/Shapes.h"

#include <vector>

namespace magpie {

class Button;
class Collider;
class ParticleEmitter;
class Text;

/// Shows and hides the on-screen controls.
class UIManager : public Component {
public:
    /// The joystick's size while it shows.
    static constexpr float kJoystickScale = 1.5f;

    inline static Ref<UIManager> ins;

    std::vector<Ref<Object>> HUD;
    Ref<Object> pickButton;
    Ref<Object> Joystick;
    Ref<Object> JoystickKnob;
    float tempScale = 0;

    void HideControls();
    void ShoweControls();
    void SetJoystickScale(float scale);

    void OnCreate() override { ins = this; }
};

/// The character's figures.
class AnimateCharacter : public Component {
public:
    inline static Ref<AnimateCharacter> ins;

    Ref<Object> OriginalRigPlayer; ///< The figure whose animator plays, and that the shots turn.
    Ref<Object> AnimatedPlayer;
    Ref<Object> AnimCamera;

    void OnCreate() override { ins = this; }
    void OnEnable() override { ins = this; }
};

/// Offers the pick button while an item stands just in front of the character.
class DetectItem : public Component {
public:
    static constexpr const char* kItemTag = "TopDownPickItem";
    /// How far ahead items are found, whatever `lineOfSight` says.
    static constexpr float kReach = 2;

    float lineOfSight = 2;
    Ref<Object> PlayerMove;

    void OnUpdate() override;

private:
    bool offered_ = false;
};

/// A wall that the player blows up: a button lights the fuse, and a countdown runs to the blast.
class DestroyWall : public Component {
public:
    Ref<Object> player;
    Ref<Object> wall;
    Ref<Object> destroyWallBtn;
    std::vector<Ref<ParticleEmitter>> destructionParticles;
    Ref<Object> Particles;
    Ref<Object> finalPoint;
    int time = 3; ///< Seconds from the button to the blast.
    Ref<Text> timerText;
    AudioClipPtr tickSound, blastSound;

    void StartTime();

    void OnTriggerEnter(Collider& other) override;

private:
    void Blast();
};

/// A locked door that the player opens with a button.
class UnlockDoor : public Component {
public:
    static constexpr float kUnlockSeconds = 2;

    Ref<Object> player;
    Ref<Object> animatedDoor; ///< The hinge, which swings open.
    Ref<Object> UnlockDoorBtn;
    Ref<Object> finalPoint;
    Ref<Object> particles;
    float openYaw = 100;
    AudioClipPtr openSound;

    void UnlockingDoor();

    void OnTriggerEnter(Collider& other) override;
};

/// Shoots an enemy that the player touches on the screen: one hit kills.
class NewShootMechanics : public Component {
public:
    static constexpr const char* kCrateTag = "Crates";

    Vec2 screenPosition;
    Vec3 worldPosition;
    LayerMask layersToHit = layers::kRaycastDefault;
    float distance = 80;
    Ref<Object> RotatingPlayer;
    Ref<Button> EquipWeapon;
    float speed = 1;
    std::vector<Ref<Object>> weapons; ///< In the hand; the first shows at the start.
    Ref<Object> shootOrigin;
    bool isShootingTut = true;
    bool oneTimeKill = true;
    Ray ray;
    AudioClipPtr shotSound;
    Template tracer; ///< Made at `shootOrigin`, facing the target; it should destroy itself.

    /// Shows the next weapon in the hand.
    void NextWeapon();
    /// The shot at an enemy, wherever the touch came from.
    void ShootAt(Object& enemy);

    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    int weapon_ = 0;
};

/// Keeps the camera rig above the character.
class PlayerFollow : public Component {
public:
    Ref<Object> target;
    float smoothTime = 0.3f;
    Vec3 velocity{0};

    void OnLateUpdate() override;
};

/// Hurts the player at each touch.
class LaserDamage : public Component {
public:
    float damagee = 0.02f;
    AudioClipPtr zapSound;

    void OnTriggerEnter(Collider& other) override;
};

/// Switches a laser beam on and off in a fixed rhythm, so that there is a time to pass.
class LaserCycle : public Component {
public:
    Ref<Object> beam;
    float onSeconds = 1.4f;
    float offSeconds = 1.6f; ///< 0 keeps it on.
    float phase = 0;         ///< Seconds into the cycle at the start.

    bool On() const;
    /// Seconds until the beam next changes.
    float UntilChange() const;

    void OnUpdate() override;

private:
    float Clock() const;
};

/// The end of a level.
class FinishPointTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace magpie
