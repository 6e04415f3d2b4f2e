#pragma once

// The plug-and-wire panel: put every plug into a correct slot without crossing wires.

#include "engine/audio/AudioClip.h"
#include "engine/core/EventList.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/ui/Gui.h"
#include "locks/LockKind.h"

namespace magpie {
class AudioSource;
class Camera;
class Text;
} // namespace magpie

namespace magpie::PKToolkit {

struct Plug {
    Ref<Object> connectsFrom; ///< The plug; its child "Wire" is the moving end, its parent the slot.
    Ref<Object> connectsTo;   ///< The fixed socket; its child "Wire" is the fixed end.
};

/// On every "Wire" object: glows in `wrongWireColor` while another wire's box overlaps its own.
class PKPanelWire : public Component {
public:
    std::string panelWireTag = "PKpanelWire";
    Color wrongWireColor = Color::Hex(0xE5484D);
    Color defaultWireColor;
    bool isIntersecting = false;

    /// Asks the physics which wire boxes overlap this one now, and shows it.
    void Refresh();

    void OnStart() override;

private:
    void Show();
};

/// On a plug: where the auto-complete puts it.
class PlugTargetSlots : public Component {
public:
    Ref<Object> targetSlot;
};

class PKPanelLock : public LockKind {
public:
    Ref<Camera> cameraObject;
    LayerMask hitLayer = layers::Mask(layers::kCloseUp);
    std::vector<Plug> plugs;
    std::vector<Ref<Object>> autoCompletePlugOrder;
    Ref<Object> currentSlot, previousSlot, currentPlug;
    Color colorSlotCorrect = Color::Hex(0x3DD68C), colorSlotWrong = Color::Hex(0xE5484D);
    bool success = false, failure = false, isMoving = false;
    Ref<Text> movesLeftValueText;
    int movesLeft = 10;
    inline static int requiredToolIndex = 0;
    AudioClipPtr soundPlugOut, soundPlugIn, soundUnlock, soundFail;
    bool lockCursorOnExit = false;
    EventList<> onPlugIn, onPlugOut, onSuccess, onFailure;
    std::string controlsType;

    std::string abortText = "Abort";
    Rect abortRect{0, 0, 100, 50}; ///< From the screen's top left.
    GuiSkin abortSkin;
    std::string movesLeftText = "Moves left: ";
    std::string description = "Click on a plug to pick it up, then click on an empty slot to plug it in.\nPut all the "
                              "plugs in the correct slots and don't let the wires intersect.";
    std::string descriptionMobile = "Tap on a plug to pick it up, then tap on an empty slot to plug it in.\nPut all "
                                    "the plugs in the correct slots and don't let the wires intersect.";

    void SetRequiredToolIndex(int index) override { requiredToolIndex = index; }
    int RequiredToolIndex() const override { return requiredToolIndex; }

    void UpdateWires();
    void CheckSuccess();
    void PlugOut();
    void PlugIn(Object& slot);
    Sequence MoveTo(Ref<Object> object, Vec3 target, float seconds);
    void Unlock();
    void Fail();
    void TimeUp() { Fail(); }
    void Exit();
    /// The overlay's button and the back key: leaves the panel shut, unless it has opened or failed.
    void Abort();
    Sequence AutoCompleteCoroutine();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnMessage(const Message& message) override;
    void OnGui() override;

private:
    Sequence PlugInSequence(Ref<Object> slot);
    Sequence UnlockSequence();
    Sequence FailSequence();

    Ref<AudioSource> audio_;
};

} // namespace magpie::PKToolkit
