#pragma once

// The time bomb: cut the wire of the right colour before the clock runs out.

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Gui.h"
#include "locks/LockKind.h"

namespace magpie {
class AudioSource;
}

namespace magpie::PKToolkit {

class PKBombLock : public LockKind {
public:
    PKBombLock() { requiredTool = "bomb defusal set"; }

    Ref<Object> cameraObject, cutterObject, timerObject, beeperObject;
    std::vector<Ref<Object>> wires;
    Ref<Object> currentWire;
    int winWiresCount = 1, failWiresCount = 1, timerWiresCount = 1;
    int cutsToWin = 1, cutsToFail = 1;
    float timerSpeedChange = 1.1f;
    float timeLeft = 99;
    float timerSpeed = 1;
    std::vector<Color> wireColors;
    float beeperCount = 1;
    Shader highlightShader = Shader::SelfLit;
    Shader tempShader = Shader::Lit;
    float rotateSpeed = 300;
    float rotateFailSpeed = 3;
    float rotateFailTime = 1;
    float wireCutTime = 1;
    float wireCutTimeCount = 0;
    bool isCuttingWire = false;
    int minutes = 0, seconds = 0;
    bool success = false, failure = false;
    int requiredToolIndex = 0;
    AudioClipPtr soundCut, soundBeep, soundFail, soundUnlock;
    GuiSkin overlaySkin;
    Rect abortRect{0, 0, 100, 50}; ///< From the screen's top left.
    std::string abortText = "Abort";
    float descriptionLift = 0; ///< Pixels between the description and the screen's bottom edge, such as a banner's.
    std::string description = "Click on a wire to cut it. Choose the correct color to disarm the bomb and be careful "
                              "not to cut \nthe wrong wire. Hold the Middle Mouse Button to rotate the bomb and get "
                              "a better view of the wires.";
    std::string descriptionMobile; ///< Shown instead of `description` while fingers are in use, when set.
    bool lockCursorOnExit = false;

    void SetRequiredToolIndex(int index) override { requiredToolIndex = index; }
    int RequiredToolIndex() const override { return requiredToolIndex; }

    template <class T>
    static void RandomizeBuiltinArray(std::vector<T>& items);
    static void RandomizeBuiltinArrayColor(std::vector<Color>& colours) { RandomizeBuiltinArray(colours); }
    void ShowCutter();
    void HideCutter(float delay);
    void HighlightObject(Ref<Object> target, float delay);
    void Fail();
    void Unlock();
    void Exit();
    /// The overlay's button and the back key: walks away from the bomb, which stays armed and shut.
    void Abort();
    /// Whether the bomb was shaken within the last half second.
    bool Shaken() const { return shakenAt_ >= 0 && Time::Now() - shakenAt_ < 0.5f; }
    /// The clock as shown.
    std::string ClockText() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    Sequence FailSequence();
    Sequence UnlockSequence();
    void Cut(Object& wire);
    void ShowClock(const std::string& text) const;
    static void SetShader(Object& target, Shader shader);

    Ref<AudioSource> audio_;
    float shakenAt_ = -1;
};

template <class T>
void PKBombLock::RandomizeBuiltinArray(std::vector<T>& items) {
    // Each entry is swapped with one before it, so every entry leaves its place.
    for (int i = int(items.size()) - 1; i >= 1; --i)
        std::swap(items[std::size_t(i)], items[std::size_t(Random().Range(0, i))]);
}

} // namespace magpie::PKToolkit
