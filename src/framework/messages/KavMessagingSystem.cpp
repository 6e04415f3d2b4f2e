/*
 * Registers the message panels below its object by name, and routes requests to show or hide them.
 * A show request looks its panel up, may be refused when that panel is busy, and otherwise hands
 * over the wording and the answer; the panel then runs by itself. The fallback variant first swaps
 * a busy panel for an idle one of the same type. Names are found only after `OnStart`, which fills
 * the list.
 */
#include "framework/messages/KavMessagingSystem.h"

#include "engine/Core.h"

namespace magpie {

void KavMessagingSystem::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

void KavMessagingSystem::OnStart() {
    masterCanvas = Owner();
    // Takes in panels whose objects are switched off too, since a panel missing from the list
    // cannot be reached by name.
    for (KAVUIPanel* panel : Owner().GetAllInChildren<KAVUIPanel>(Search::IncludeInactive)) {
        const std::string& name = panel->Owner().name;
        // `Find` returns the first match, so a second panel of the same name could never be shown
        // or hidden.
        if (Find(name)) throw std::invalid_argument{"Two message panels are named \"" + name + "\""};
        KAVUIPanelDictionary.emplace_back(name, panel);
    }
}

void KavMessagingSystem::showPanel(std::string_view messageObjectNameKey, ValueSource replaceFunc, Wording header,
                                   Wording content, int turnOffTime, ShowAnimationType animType, Answer actionCallBack,
                                   int priority, bool /*blockTouches*/) {
    KAVUIPanel* panel = Find(messageObjectNameKey);
    if (!panel) return;
    // A busy panel refuses a request whose number is above its own. With 0 on the panel, a request
    // of 0 replaces the message and one of 1 is dropped. An idle panel takes any request.
    if (panel->messageState != KAVMessageState::idle && panel->currentlyShowingMessagePriority < priority) return;
    panel->initMessageWithParameters(std::move(replaceFunc), priority, std::move(header), std::move(content),
                                     turnOffTime, animType, {}, {}, std::move(actionCallBack));
}

bool KavMessagingSystem::showPanelWithFallBack(std::string_view messageObjectNameKey, ValueSource replaceFunc,
                                               Wording header, Wording content, int turnOffTime,
                                               ShowAnimationType animType, Answer actionCallBack, int priority,
                                               bool blockTouches) {
    const KAVUIPanel* panel = checkPanelAndReturnFallBack(messageObjectNameKey);
    if (!panel) return false;
    // Uses the name of the chosen panel, which may differ from the key. Names are unique, so
    // `showPanel` finds the same panel again, and as it is idle the priority cannot refuse it.
    showPanel(panel->Owner().name, std::move(replaceFunc), std::move(header), std::move(content), turnOffTime, animType,
              std::move(actionCallBack), priority, blockTouches);
    return true;
}

KAVUIPanel* KavMessagingSystem::checkPanelAndReturnFallBack(std::string_view key) const {
    KAVUIPanel* panel = Find(key);
    // An unknown name gives null without a search for a substitute, because the type to look for
    // is read from the named panel. A busy panel gives an idle one of its type, or null when there
    // is none.
    return !panel || panel->messageState == KAVMessageState::idle ? panel : getFreePanelOfType(panel->messageType);
}

KAVUIPanel* KavMessagingSystem::getFreePanelOfType(KAVUIMessageType type) const {
    for (const auto& [name, panel] : KAVUIPanelDictionary)
        if (panel->messageType == type && panel->messageState == KAVMessageState::idle) return panel.Get();
    return nullptr;
}

void KavMessagingSystem::hidePanel(std::string_view panelName, Action tweenOutFinishCallBack) {
    // For an unknown name the callback is dropped without being called.
    if (KAVUIPanel* panel = Find(panelName)) panel->hidePanel(std::move(tweenOutFinishCallBack));
}

void KavMessagingSystem::forceResetAllPanels() {
    for (const auto& [name, panel] : KAVUIPanelDictionary) panel->resetPanel();
}

void KavMessagingSystem::testFunc() {
    const auto timeOfDay = [] { return DateTime::Now().Format("%H:%M:%S"); };
    const auto headCount = [] { return std::to_string(Random().Range(0, 5)); };
    showPanel("Panel_Ok_Cross", timeOfDay, "Time Left %=", {}, KAVUIMessage::kNoTurnOff);
    // This wording has no "%=", so the value source does not change what is shown.
    showPanel("Panel_SideMessageLeftMiddle", timeOfDay, "Kill 10 Enemies", {}, 3);
    showPanel("Panel_SideMessageRightMiddle", headCount, "Kiss %= people", {}, 5);
    timeStamp = DateTime::Now();
}

KAVUIPanel* KavMessagingSystem::Find(std::string_view name) const {
    for (const auto& [key, panel] : KAVUIPanelDictionary)
        if (key == name) return panel.Get();
    return nullptr;
}

void KavMessagingTest::onclickbtn() {
    // Static, so the answer can use the name without a capture and after this call has returned.
    static constexpr const char* kOfferPanel = "EdgeMessageBottomWithButton";
    // Takes OK and close alike: the flag is ignored and the offer is hidden by its name.
    const auto answered = [](bool) {
        Log::Error("In Call Back");
        KavMessagingSystem::instance->hidePanel(kOfferPanel);
    };
    KavMessagingSystem& messages = *KavMessagingSystem::instance;
    messages.showPanel("OnScreenMessageMid", {}, "Taking Damage!", {}, 1);
    messages.showPanelWithFallBack(kOfferPanel, {}, "Low Health , Watch Ad !", {}, 5, ShowAnimationType::shake,
                                   answered);
}

} // namespace magpie
