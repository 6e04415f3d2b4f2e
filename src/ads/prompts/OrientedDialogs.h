#pragma once

// Dialogs that come in one layout for each way of holding the device. All layouts start switched off.

#include "engine/core/Component.h"

namespace magpie {

/// Asks the player to connect, or to leave.
class NoInternetDialog final : public Component {
public:
    Ref<Object> landscape, portrait;

    void retry();
    void quite();
    void OpenWifiSettings();

    void OnEnable() override;
};

/// The tracking prompt, whose answer lets the analytics start.
class ATTDialog final : public Component {
public:
    Ref<Object> portrait, landscape;

    void OKClicked();
    void AuthorizationTrackingReceived(int status);

    void OnStart() override;
};

/// The explanation that goes with the tracking prompt.
class CustomATT final : public Component {
public:
    Ref<Object> portait, landscape;

    void OnStart() override;
};

/// Picks one of four rate-us dialogs, by the orientation and the configured type.
class RateUsOrientationManager final : public Component {
public:
    Ref<Object> LandscapeDialogType1, PortraitDialogType1, LandscapeDialogType2, PortraitDialogType2;

    void OnEnable() override;
};

} // namespace magpie
