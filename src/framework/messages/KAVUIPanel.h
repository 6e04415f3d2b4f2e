#pragma once

#include "framework/messages/KAVUIAnimator.h"

#include <optional>

namespace magpie {

class Button;
class Text;

enum class KAVUIMessageType { panelMessage, edgeMessageWithButton, edgeMessage, onScreenMessage, none };

/// An animated panel with texts and buttons. It finds them below itself by their names: the buttons "ok" and "close"
/// in any case, and the texts "heading", "content", "ok" and "close".
class KAVUIMessage : public KAVUIAnimator {
public:
    /// Gives what stands for "%=" in the texts.
    using ValueSource = std::function<std::string()>;
    /// Hears true for OK and false for close.
    using Answer = std::function<void(bool)>;
    /// Without a value, the panel's text is left as it is.
    using Wording = std::optional<std::string>;
    static constexpr int kNoTurnOff = -1;

    KAVUIMessageType messageType = KAVUIMessageType::none;
    /// While busy, the panel only takes requests up to this priority.
    int currentlyShowingMessagePriority = 0;

    Answer callBack;
    ValueSource replaceVarFunc;
    Ref<Text> headingText, contentText, okButtonText, closeButtonText;
    Ref<Button> okButton, closeButton;
    Wording headingStringCopy = "", contentStringCopy = ""; ///< As passed in.
    std::string headingString, contentString;               ///< As last shown.

    void OnStart() override;
    void Init() override;
    void hidePanel(Action outFinishCallback) override;
    virtual void initMessageWithParameters(ValueSource getVarValue, int priority, Wording headingStr,
                                           Wording contentStr, int autoTurnOffTime, ShowAnimationType animType,
                                           Action tweenInComplete, Action tweenOutComplete, Answer returnAction);
    virtual void okButtonPressed() { Conclude(true); }
    virtual void closeButtonPressed() { Conclude(false); }

private:
    void Conclude(bool ok);
};

/// A message that keeps its placeholder up to date, and can hide itself after some seconds of game time.
class KAVUIPanel : public KAVUIMessage {
public:
    void initMessageWithParameters(ValueSource getVarValue, int priority, Wording headingStr, Wording contentStr,
                                   int autoTurnOffTime, ShowAnimationType animType, Action tweenInComplete,
                                   Action tweenOutComplete, Answer returnAction) override;
    void OnUpdate() override;

private:
    SequenceId turnOff_ = SequenceId::None;
};

} // namespace magpie
