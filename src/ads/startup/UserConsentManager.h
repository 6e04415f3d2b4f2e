#pragma once

#include "engine/core/EventList.h"

namespace magpie {

class Slider;

/// The terms screen with its loading bar. In any scene but the first it only shows the logo and serves the buttons.
class UserConsentManager final : public Component {
public:
    /// Wire the main panel's Play action to this: it is raised when the bar is full.
    EventList<> MainPanel;
    Ref<Object> TermsPanel, LanguagePanel, Background, logo;
    Ref<Slider> loader;
    bool userConsent = false;

    void OnClickYes() { Answer(true); }
    void OnClickNo() { Answer(false); }
    void OnClickPrivatePolicy();
    void LoadNextScene();
    void showOpenAdd() {}

    void OnStart() override;

private:
    void Answer(bool agreed);
    Sequence Load();
};

} // namespace magpie
