#pragma once

// The things that open in a level. The scene decides when.

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/render/Material.h"

namespace magpie {

class Animator;
class AudioSource;
class BoxCollider;

/// A board or cabinet whose animator opens it by the bool "Open".
class BoardUnlocker : public Component {
public:
    Ref<Animator> boardAnimator;

    void OpenBoard();
    void CloseBoard();
    /// Kept without a caller: a door operation that no mission of this game asks for.
    void HideFile() {}

    void OnStart() override;
};

/// A door that opens by enabling its animator, and is remembered as unlocked.
class DoorUnlocker : public Component {
public:
    Ref<Animator> doorAnimator;
    std::string doorName; ///< A preference key.

    void UnLockDoor();
    void PlayDoorAnimation();

    void OnStart() override;
};

/// A door that plays its clip and its sound as soon as it starts.
class DoorHandler : public Component {
public:
    Ref<AudioSource> audioSource;
    AudioClipPtr doorSound;

    void OpenDoor();

    void OnStart() override;
};

/// A gate that rises for whatever enters its trigger, and stays up once the player has passed.
class AutoGate : public Component {
public:
    bool isAutoGate = true;
    Ref<Object> gateObject; ///< When empty, its first child.
    bool PlayerEnterd = false;

    /// Kept without a caller: a door operation that no mission of this game asks for.
    void DisableGate() { isAutoGate = false; }
    void EnableGate() { SlideTo(3); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SlideTo(float height);
};

/// The door of a parked car, behind which lies a contract's target.
class CarDoorHandler : public Component {
public:
    void OpenDoor();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Offer(bool offered);
};

/// Offers the lock-pick button while a "door" is straight ahead.
class DetectDoor : public Component {
public:
    bool hitTarget = false; ///< While set, it does not look.
    float distance = 2;

    /// Stops looking for five seconds.
    void Reset();

    void OnUpdate() override;
};

/// A security camera that can be put out of action.
class SecurityCamerasHandler : public Component {
public:
    Ref<Animator> cameraAnimator;
    Ref<BoxCollider> cameraBoxCollider;
    std::string cameraName; ///< A preference key: at 1 the camera starts broken.
    MaterialPtr cameraDamagedMaterial;
    EventList<> OnCameraDestroy;

    void DamageCamera();

    void OnStart() override;
};

} // namespace magpie
