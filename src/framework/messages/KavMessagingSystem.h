#pragma once

#include "engine/device/DateTime.h"
#include "framework/messages/KAVUIPanel.h"

#include <vector>

namespace magpie {

/// Shows the message panels below it by their object names. It outlives scenes, and is ready once it has started.
class KavMessagingSystem : public Component {
public:
    using ValueSource = KAVUIMessage::ValueSource;
    using Wording = KAVUIMessage::Wording;
    using Answer = KAVUIMessage::Answer;

    inline static Ref<KavMessagingSystem> instance;

    Ref<Object> masterCanvas;
    std::vector<std::pair<std::string, Ref<KAVUIPanel>>> KAVUIPanelDictionary; ///< In the order found.
    DateTime timeStamp;                                                        ///< Of the last `testFunc`.

    /// Does nothing for an unknown name, or a busy panel of a lower priority. `turnOffTime` is whole seconds, or
    /// `KAVUIMessage::kNoTurnOff`. `blockTouches` has no effect.
    void showPanel(std::string_view messageObjectNameKey, ValueSource replaceFunc, Wording header, Wording content,
                   int turnOffTime, ShowAnimationType animType = ShowAnimationType::none, Answer actionCallBack = {},
                   int priority = 0, bool blockTouches = false);
    /// When that panel is busy, uses an idle one of its kind. False when no panel was found.
    bool showPanelWithFallBack(std::string_view messageObjectNameKey, ValueSource replaceFunc, Wording header,
                               Wording content, int turnOffTime, ShowAnimationType animType = ShowAnimationType::none,
                               Answer actionCallBack = {}, int priority = 0, bool blockTouches = false);
    KAVUIPanel* checkPanelAndReturnFallBack(std::string_view key) const;
    KAVUIPanel* getFreePanelOfType(KAVUIMessageType type) const;
    void hidePanel(std::string_view panelName, Action tweenOutFinishCallBack = {});
    /// Kept without a caller: an operation of the message registry that no screen of this game needs.
    void forceResetAllPanels();
    /// Has no effect.
    /// Kept without a caller: an operation of the message registry that no screen of this game needs.
    void forceHideAllPanels() {}
    /// Shows three sample messages.
    /// Kept without a caller: the registry's demonstration, which no scene of this game carries.
    void testFunc();

    void OnCreate() override;
    void OnStart() override;

private:
    KAVUIPanel* Find(std::string_view name) const;
};

/// A demonstration for a button: shows two messages.
class KavMessagingTest : public Component {
public:
    /// Kept without a caller: the registry's demonstration, which no scene of this game carries.
    void onclickbtn();
};

} // namespace magpie
