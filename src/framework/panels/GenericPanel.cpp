/*
 * Fills in and opens a dialog, wires its buttons for that one showing, and closes it before
 * running the chosen action. The timed dialog builds on the same `Show`, then hides the cancel
 * button and starts a countdown. When time runs out, the countdown invokes the hidden button's
 * click, so a time-out takes the same path as a cancel.
 */
#include "framework/panels/GenericPanel.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "framework/AdHooks.h"
#include "framework/events/EventHandler.h"
#include "framework/panels/CashGift.h"

#include <limits>

namespace magpie {
namespace {

constexpr float kCountdownStep = 0.02f;

} // namespace

void GenericPanel::Show(const std::string& title, const std::string& message, const std::string& cancelButtonText,
                        Action onCancel, bool btn1, Action btn1Event, const std::string& btn1Text) {
    // Listeners from the showing before would otherwise run their old actions along with the new
    // ones.
    positivebtn->onClick.Remove(*this);
    negativebtn->onClick.Remove(*this);
    negativebtn->Owner().SetActive(true);
    positivebtn->Owner().SetActive(btn1);
    // Over any dialog that is open already.
    Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    Activate();
    titleText->text = title;
    descriptionText->text = message;
    negativeText->text = cancelButtonText;
    if (btn1) positiveText->text = btn1Text;

    negativebtn->onClick.Add(*this, [this, onCancel] {
        // Closes first, so that a dialog opened by `onCancel` is not affected by this closing.
        // Without an action the dialog closes with no button sound.
        Deactivate();
        if (!onCancel) return;
        EventHandler::ButtonSound.Send();
        onCancel();
    });
    if (!btn1 || !btn1Event) return;
    positivebtn->onClick.Add(*this, [this, btn1Event] {
        EventHandler::ButtonSound.Send();
        Deactivate();
        btn1Event();
    });
}

void GenericPanel::Deactivate() {
    PanelBehaviour::Deactivate();
    positivebtn->Owner().SetActive(false);
    negativebtn->Owner().SetActive(false);
}

void GenericPanel::watchAd() {
    auto* ads = Object::FindComponent<IAdFacade>();
    if (!ads || !ads->PopupVideoAvailable()) return;
    // The video may outlast the panel, so the callback holds a `Ref` and checks it.
    ads->ShowPopupVideo(" ", [panel = Ref{*this}] {
        if (panel) panel->Reward();
    });
}

void TimedBaseGenericPanel::Show(const std::string& title, const std::string& message,
                                 const std::string& cancelButtonText, Action onCancel, bool btn1, Action btn1Event,
                                 const std::string& btn1Text, float seconds) {
    GenericPanel::Show(title, message, cancelButtonText, std::move(onCancel), btn1, std::move(btn1Event), btn1Text);
    // Only hidden: the listener that `GenericPanel::Show` added stays, and `Countdown` relies on
    // it.
    negativebtn->Owner().SetActive(false);
    duration = seconds;
    // A countdown still running from an earlier offer would close this one too soon.
    StopAllSequences();
    StartSequence(Countdown());
}

void TimedBaseGenericPanel::Reward() { PayCashGift(); }

Sequence TimedBaseGenericPanel::Countdown() {
    // With a duration of zero or less the loop is skipped, so nothing is divided by zero and the
    // offer ends at once.
    for (float elapsed = 0; elapsed < duration;) {
        // At a quarter spent the bar is 0.75 full and coloured (0.5, 1, 0), at half (1, 1, 0), and
        // at three quarters (1, 0.5, 0).
        const float spent = elapsed / duration;
        filbar->fillAmount = 1 - spent;
        // By way of yellow, since a straight blend of green and red is a muddy brown.
        filbar->color = {Clamp01(2 * spent), Clamp01(2 - 2 * spent), 0, 1};
        // A wait can last longer than the step asked for, as it ends on a frame. Adding the
        // measured time keeps the countdown from running slow.
        const float stepBegan = Time::RealNow();
        co_await RealSeconds(kCountdownStep);
        elapsed += Time::RealNow() - stepBegan;
    }
    filbar->fillAmount = 1;
    // Runs the cancel listener, which closes the dialog and calls `onCancel` if there is one,
    // before the interstitial is asked for.
    negativebtn->onClick.Invoke();
    if (auto* ads = Object::FindComponent<IInterstitialSource>()) ads->ShowPopupInterstitial("Default");
}

} // namespace magpie
