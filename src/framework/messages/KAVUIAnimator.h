#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

class CanvasGroup;
class UiRect;

enum class KAVMessageState { animatingIn, animatingOut, showing, idle };
enum class PlacementLocation {
    Top,
    TopLeft,
    TopRight,
    MiddleLeft,
    MiddleRight,
    Middle,
    Bottom,
    BottomLeft,
    BottomRight,
    none
};
/// What a panel does once it has arrived.
enum class ShowAnimationType { shake, scale, position, none };

/// Slides, scales and fades a panel between a hidden and a shown place, in real time. The panel has a centred pivot,
/// and is active when its scene starts; it then hides itself.
class KAVUIAnimator : public Component {
public:
    PlacementLocation initialPlacement = PlacementLocation::none;
    PlacementLocation finalPlacement = PlacementLocation::none;
    float xOffset = 0, yOffset = 0; ///< Of the shown place, as fractions of the screen.
    float initialScale = 1, endScale = 1;
    float startAlpha = 1, endAlpha = 1;
    float transitionDuration = 1;

    ShowAnimationType currentShowAnim = ShowAnimationType::none;
    KAVMessageState messageState = KAVMessageState::idle;
    Vec2 initialPosition{}, finalPosition{}; ///< Screen pixels.

    void OnStart() override;
    /// Works out both places, and resets the panel.
    virtual void Init();
    virtual void resetPanel();
    virtual void hidePanel(Action outFinishCallback);
    virtual void showPanel(ShowAnimationType endAnimType, Action inFinishCallback);
    virtual void tweenInFinishCallBack();
    virtual void tweenOutFinishCallBack();

private:
    /// Works out both places for the screen as it is now.
    void Place();
    /// Places the panel afresh when the screen has changed its size since.
    void FollowTheScreen();
    void TweenTo(Vec2 position, float scale, float alpha, Action arrived);
    void StopTweens();

    Ref<UiRect> imageRect;
    Ref<CanvasGroup> canvasGroup;
    Action tweenInCallBack, tweenOutCallBack;
    Vec2 home_{};       ///< Where the panel stood when it started, as a share of the screen.
    IVec2 placedFor_{}; ///< The screen that the places were worked out for.
};

} // namespace magpie
