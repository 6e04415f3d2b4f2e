#pragma once

#include "engine/core/Template.h"

namespace magpie::popups {

/// The popup manager with its dialogs, the timed offer and the loading overlay. A dialog's buttons are named
/// "DialogCancel" and "DialogConfirm".
Template Manager();

/// The overlay that covers a scene load, as a last child of `canvas`.
Object& LoadingOverlay(Object& canvas);

} // namespace magpie::popups
