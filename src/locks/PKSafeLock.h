#pragma once

// The dial safe: listen for the hotspot with the stethoscope, and turn the dial to each number in turn.

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/math/Shapes.h"
#include "engine/ui/Gui.h"
#include "locks/LockKind.h"

namespace magpie {
class AudioSource;
class Camera;
} // namespace magpie

namespace magpie::PKToolkit {

class PKSafeLock : public LockKind {
public:
    PKSafeLock() { requiredTool = "safecracking tools"; }

    std::vector<Ref<Object>> objectsToHide;
    Ref<Camera> cameraObject;
    Ref<Object> stethoscope, hotspotObject, dial;
    float dialSpeed = 100;
    float hotspotRange = 0.05f;
    float hotspotFalloff = 0.1f;
    std::vector<int> sequence;
    int direction = 1; ///< 1: `DialLeft` counts next; -1: `DialRight`.
    float dialReset = 20;
    int lockState = 0; ///< 0 not started, 1 listening, 2 unlocking.
    bool randomHotspot = true;
    int requiredToolIndex = 0;
    AudioClipPtr soundTurn, soundClick, soundReset, soundUnlock;
    GuiSkin guiSkin;
    Rect abortRect{0, 0, 100, 50};
    std::string abortText = "Abort";
    float descriptionLift = 0; ///< Pixels between the description and the screen's bottom edge, such as a banner's.
    std::string descriptionMobile =
        "Move the stethoscope (Swipe right side of the screen) while turning the dial (Swipe left side of the "
        "screen) until you find the spot with the highest click sound. Then turn the dial either left or right until "
        "you hear a louder click, then turn the other way until you hear another click, and so on until the "
        "sequence is complete and the safe is unlocked.";
    float focus = 0;
    float dialTarget = 0;
    int sequenceIndex = 0;
    float dialResetCount = 0;
    bool touchStethoscope = false;
    int touchStethoscopeIndex = -1;
    bool touchDial = false;
    int touchDialIndex = -1;
    Vec3 hotspot{};
    std::string controlsType;
    bool lockCursorOnExit = false;

    /// Raised for each number that clicks, with the loudness at which it was heard.
    EventList<float> onClick;

    void SetRequiredToolIndex(int index) override { requiredToolIndex = index; }
    int RequiredToolIndex() const override { return requiredToolIndex; }

    void CheckTouch();
    void DialRight(float factor);
    void DialLeft(float factor);
    void DialRotate();
    void DialReset();
    void Unlock();
    void Exit();
    /// The overlay's button: leaves the safe shut.
    void Abort();
    /// The number under the mark.
    int DialNumber() const;
    /// How loud the listening source plays now.
    float Volume() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    Sequence UnlockSequence();
    void TestNumber();
    float DialMove(int index) const;

    Ref<AudioSource> audio_;
};

} // namespace magpie::PKToolkit
