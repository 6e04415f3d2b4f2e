#pragma once

// The pin-and-cylinder lock: find the sweet spot with the pick, then turn the cylinder.

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/Layers.h"
#include "engine/math/Shapes.h"
#include "engine/ui/Gui.h"
#include "locks/LockKind.h"

namespace magpie {
class AudioSource;
class Camera;
class ClipPlayer;
} // namespace magpie

namespace magpie::PKToolkit {

class PKLock : public LockKind {
public:
    PKLock() { requiredTool = "lockpicks"; }

    /// The layer of the on-lock "unLockButton"; locks stand on the close-up layer.
    static constexpr LayerMask kPKlayer = layers::Mask(layers::kCloseUp);

    Ref<Camera> mCamera;
    Ref<Object> VideoBtn;
    float unlockSpeed = 1;
    Ref<Object> unlockingSuccessText, unlockingSuccessProgressText, tutorialText, tutorialImage;
    inline static int requiredToolIndex = 0;
    Ref<Object> unLockButtonImage, unLockButtonImageGreen;
    Ref<ClipPlayer> lockButtonImageAnimation;
    EventList<> SuccessCalls, FailCalls;
    /// Raised when a pick has broken and the next one is in place.
    EventList<> onPickBroken;
    Ref<Object> lockpick;
    float lockPickLeverRotationSpeed = 0.25f;
    float lockpickHealth = 100;
    float breakSpeed = 1;
    float rotateRange = 90;
    float sweetspot = 0;
    float sweetspotRange = 20;
    float sweetspotFalloff = 10;
    float delayAfterBreak = 1;
    float jitter = 1;
    bool randomSweetspot = true;
    AudioClipPtr soundTurn, soundStuck, soundBreak, soundUnlock, soundFail;
    float lockpickHealthCount = 0;
    int lockState = 0; ///< 0 intro, 1 picking, 2 breaking, 3 unlocked.
    bool touchLockpick = false;
    int touchLockpickIndex = -1;
    bool touchUnlock = false;
    int touchUnlockIndex = -1;
    int angleFix = 360;
    float unlockProgress = 0;
    std::string controlsType;
    LayerMask layerMask = 256;
    Ref<Object> dummyLockPick;
    bool lockClick1 = false, lockClick2 = false, lockClick3 = false;
    float rotatePivot = 3;
    bool UnlockNow = false; ///< The knob was pressed: the cylinder turns by itself until it opens or binds.
    bool isAdAvailable = false;

    std::string abortText = "Abort";
    Rect abortRect{0, 0, 100, 50}; ///< From the screen's top left.
    GuiSkin abortSkin;
    std::string pickHealthText = "Bobbypin Health: ";
    std::string picksLeftText = "Bobbypins Left: ";
    std::string description = "Swipe or press Q and E to move the pick. Hold D or the arrow key, or press the lock's "
                              "button, to turn the cylinder.";
    std::string descriptionMobile = "Swipe with one finger to move the pick. Hold a second finger still, or tap the "
                                    "lock's button, to turn the cylinder.";

    void SetRequiredToolIndex(int index) override { requiredToolIndex = index; }
    int RequiredToolIndex() const override { return requiredToolIndex; }

    void UnlockDoorCall();
    void UnlockDoor();
    void TimeUp();
    void Exit();
    /// The overlay's button and the back key: leaves the lock shut, while a pick is in it.
    void Abort();
    /// Kept without a caller: no lock scene of this game outlines its display pick.
    void OutLineDummyLock();
    void DisabeleImage();
    void RotateCylinder();
    void CheckPickSound();
    void UnlockProgress();
    void BreakProgress();

    /// The pick's angle as the zones read it, in [-180, 180).
    float PickAngle() const;
    /// Picks left of the required tool, 0 without an inventory.
    int PicksLeft() const;
    float UnlockLength() const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    Sequence BreakSequence();
    Sequence UnlockSequence();
    Sequence RewardedSequence();
    Sequence FailSequence();
    void UnlockNowStep();
    void LetGoOfKnob();
    void RegisterTouches();
    void TryUnlockButton(Vec2 screen);
    void MovePick(float degrees);
    void PlayLoop(const AudioClipPtr& clip);
    void PlayButtonImage(bool forwards);

    Ref<AudioSource> audio_;
    Ref<ClipPlayer> animation_;
};

} // namespace magpie::PKToolkit
