#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

/// The root of a tree of UI, as large as the screen. Later siblings draw over earlier ones, children over parents.
///
/// A canvas is never smaller than 1280 by 720 units: on other shapes of screen it grows along one side. One that
/// stands below another canvas only gives its branch a sort order of its own, which raises it above a dimmer.
/// Disabling a canvas hides its branch.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Screen pixels to one canvas unit.
    static float Scale();
    /// The screen, in canvas units.
    static Vec2 Size();

    /// Whether that object is active and no canvas above it is disabled.
    static bool Shows(const Object& object);

    int sortOrder; ///< Higher ones draw later and are touched first.

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or disarms a whole branch of UI.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< False: its controls still stop touches, but do not answer.
    bool blocksTouches = true; ///< False: touches pass through the branch.
};

/// Hides whatever lies outside this object's rectangle, from the eye and from touches.
class UiClip final : public Component {};

} // namespace magpie
