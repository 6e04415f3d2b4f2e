/*
 * Finds a panel's texts and buttons by name, wires the buttons to the stored answer and keeps the
 * shown wording filled in. A request stores its wording, value source and answer, then starts the
 * show animation. `OnUpdate` rewrites the texts while the panel arrives or stands. Hiding drops
 * the value source and the answer, so each request must bring its own.
 */
#include "framework/messages/KAVUIPanel.h"

#include "engine/Ui.h"
#include "engine/core/Object.h"
#include "framework/timing/CoroutineStatic.h"

namespace magpie {
namespace {

constexpr std::string_view kPlaceholder = "%=";

std::string LowerCase(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence the
    // cast.
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string FillIn(std::string wording, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "%=" is not
    // filled again and the loop ends. "Kiss %= people" with "3" gives "Kiss 3 people".
    for (auto at = wording.find(kPlaceholder); at != std::string::npos;
         at = wording.find(kPlaceholder, at + value.size()))
        wording.replace(at, kPlaceholder.size(), value);
    return wording;
}

} // namespace

void KAVUIMessage::OnStart() {
    for (Button* button : Owner().GetAllInChildren<Button>(Search::IncludeInactive)) {
        const std::string name = LowerCase(button->Owner().name);
        if (name == "ok") okButton = button;
        if (name == "close") closeButton = button;
    }
    for (Text* text : Owner().GetAllInChildren<Text>(Search::IncludeInactive)) {
        const std::string& name = text->Owner().name;
        if (name == "heading") headingText = text;
        if (name == "content") contentText = text;
        if (name == "ok") okButtonText = text;
        if (name == "close") closeButtonText = text;
    }
    KAVUIAnimator::OnStart();
}

void KAVUIMessage::Init() {
    KAVUIAnimator::Init();
    // Wires only the buttons found by now, so the search in `OnStart` has to come before this.
    if (okButton) okButton->onClick.Add(*this, &KAVUIMessage::okButtonPressed);
    if (closeButton) closeButton->onClick.Add(*this, &KAVUIMessage::closeButtonPressed);
}

void KAVUIMessage::hidePanel(Action outFinishCallback) {
    KAVUIAnimator::hidePanel(std::move(outFinishCallback));
    // With the answer gone, a second press while the panel leaves does not repeat it.
    replaceVarFunc = {};
    callBack = {};
}

void KAVUIMessage::initMessageWithParameters(ValueSource, int, Wording, Wording, int, ShowAnimationType animType,
                                             Action, Action, Answer returnAction) {
    callBack = std::move(returnAction);
    showPanel(animType, {});
}

void KAVUIMessage::Conclude(bool ok) {
    // Calls a copy, because the answer may itself hide this panel, which clears `callBack` while
    // the function is still running.
    if (const Answer answer = callBack) answer(ok);
    hidePanel({});
}

void KAVUIPanel::initMessageWithParameters(ValueSource getVarValue, int, Wording headingStr, Wording contentStr,
                                           int autoTurnOffTime, ShowAnimationType animType, Action, Action,
                                           Answer returnAction) {
    replaceVarFunc = std::move(getVarValue);
    headingStringCopy = std::move(headingStr);
    contentStringCopy = std::move(contentStr);
    callBack = std::move(returnAction);
    showPanel(animType, {});
    // A timer left from the message before would hide this one early: if a 3 second message is
    // replaced after 2 seconds, its timer would fire 1 second into the new one.
    StopSequence(turnOff_);
    if (autoTurnOffTime != kNoTurnOff)
        turnOff_ = ZNGS::CoroutineStatic::AfterWait(
            *this, [this] { hidePanel({}); }, float(autoTurnOffTime));
}

void KAVUIPanel::OnUpdate() {
    const std::string value = replaceVarFunc ? replaceVarFunc() : "";
    // In the other states the last text stays. `hidePanel` has dropped the value source by then,
    // and a refill would blank the placeholder.
    if (messageState != KAVMessageState::animatingIn && messageState != KAVMessageState::showing) return;
    if (headingStringCopy && headingText) headingText->text = headingString = FillIn(*headingStringCopy, value);
    if (contentStringCopy && contentText) contentText->text = contentString = FillIn(*contentStringCopy, value);
}

} // namespace magpie
