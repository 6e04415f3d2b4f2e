#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"

#include <vector>

namespace magpie {

class Text;
class UiRect;

/// Signs on the HUD that stand over targets in the world, or at the screen's edge on the side where a target lies.
class HudMarkers final : public Component {
public:
    struct Marker {
        Ref<Object> target;
        bool shown = true;
        Vec3 worldOffset{0, 0.6f, 0};

        Ref<UiRect> view;   ///< Anchored at the screen's centre. Active while the marker shows.
        Ref<Object> arrow;  ///< Points up when not turned. Active while the target is out of view.
        Ref<Text> distance; ///< In whole metres. On a child of the view, below it.
    };

    /// The scene's markers, from the moment they are built.
    inline static Ref<HudMarkers> instance;
    /// Switches all markers. It is set again whenever a scene's markers are built.
    inline static bool visible = true;
    inline static const ResetEachRun reset{visible};

    /// Points that entry of the scene's list at `target` and shows it. Without such an entry nothing happens.
    static void Point(int index, Ref<Object> target);
    static void Hide(int index);

    HudMarkers();

    std::vector<Marker> markers;
    Ref<Object> player;       ///< Distances count from here, or else from the camera.
    Vec2 edgeMargin{90, 140}; ///< Canvas units that markers keep from the sides, and from the top and bottom.

    void OnLateUpdate() override;
};

} // namespace magpie
