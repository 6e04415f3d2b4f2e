#pragma once

#include "framework/panels/PanelBehaviour.h"

namespace magpie {

class Button;
class Image;
class Text;

/// A dialog with a title, a message, a cancel button and an optional second button. Either button closes it.
class GenericPanel : public PanelBehaviour {
public:
    Ref<Button> positivebtn, negativebtn;
    Ref<Text> positiveText, negativeText, titleText, descriptionText;

    void Show(const std::string& title, const std::string& message, const std::string& cancelButtonText,
              Action onCancel = {}, bool btn1 = false, Action btn1Event = {}, const std::string& btn1Text = {});
    void Deactivate() override;
    /// Shows a rewarded video when one is available.
    /// Kept without a caller: no panel of this game offers a video through the generic panel.
    void watchAd();
    /// The reward of `watchAd`: none.
    void Reward() {}
};

/// An offer with a countdown bar in place of a cancel button. When the bar runs out it closes and asks for an
/// interstitial.
class TimedBaseGenericPanel : public GenericPanel {
public:
    Ref<Image> filbar;
    float duration = 0; ///< Seconds of real time.

    void Show(const std::string& title, const std::string& message, const std::string& cancelButtonText,
              Action onCancel, bool btn1, Action btn1Event, const std::string& btn1Text, float seconds);
    void Reward();

private:
    Sequence Countdown();
};

} // namespace magpie
