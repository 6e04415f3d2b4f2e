/*
 * Slides, scales and fades a panel between a waiting pose and a shown pose. `OnStart` fetches the
 * components, then `Init` records where the panel was laid out, computes both poses and hides it.
 * `showPanel` and `hidePanel` set `messageState` and start a single tween through `TweenTo`, whose
 * end calls the matching finish method. Those methods run the caller's callback first and check
 * `messageState` afterwards, since the callback may already have started another move.
 */
#include "framework/messages/KAVUIAnimator.h"

#include "engine/Ui.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "kits/tween/Tweens.h"

namespace magpie {
namespace {

constexpr float kFinishEffectSeconds = 5;

/// In the order of `PlacementLocation`.
constexpr Vec2 kScreenAnchors[] = {anchors::kTop,    anchors::kTopLeft,    anchors::kTopRight,
                                   anchors::kLeft,   anchors::kRight,      anchors::kCenter,
                                   anchors::kBottom, anchors::kBottomLeft, anchors::kBottomRight};

/// The centre of a panel that stands just inside the screen.
Vec2 Inside(PlacementLocation placement, Vec2 size) {
    // Anchor 0 puts the centre half a size from the edge, anchor 1 half a size before the far
    // edge: a width of 200 on a screen of 1000 gives 100 and 900. `none` must be handled before,
    // as `Place` does.
    return size / 2.f + kScreenAnchors[int(placement)] * (Vec2{Screen::Size()} - size);
}

/// The centre of one that waits just beyond the edge: above or below, for a corner.
Vec2 Outside(PlacementLocation placement, Vec2 size) {
    // Maps anchors from 0..1 to -1..1, the direction away from the middle. An anchor of 0.5 gives
    // 0, hence no shift on that axis.
    Vec2 outward = kScreenAnchors[int(placement)] * 2.f - 1.f;
    if (outward.y != 0) outward.x = 0;
    return Inside(placement, size) + outward * size;
}

} // namespace

void KAVUIAnimator::OnStart() {
    imageRect = Owner().Require<UiRect>();
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    Init();
}

void KAVUIAnimator::Init() {
    // Kept as a fraction of the screen so that `Place` can repeat its work at another size. It
    // must be read before `resetPanel` moves the panel away.
    home_ = imageRect->ScreenPosition() / Vec2{Screen::Size()};
    Place();
    resetPanel();
}

void KAVUIAnimator::Place() {
    const Vec2 here = home_ * Vec2{Screen::Size()};
    // The size is scaled by the canvas to match the screen positions it is combined with.
    const Vec2 size = imageRect->ResolvedSize() * Canvas::Scale();
    initialPosition = initialPlacement == PlacementLocation::none ? here : Outside(initialPlacement, size);
    finalPosition = finalPlacement == PlacementLocation::none ? here : Inside(finalPlacement, size);
    // The offsets are fractions of the screen and shift only the shown pose: 0.1 on a width of
    // 1920 is 192.
    finalPosition += Vec2{xOffset, yOffset} * Vec2{Screen::Size()};
    placedFor_ = Screen::Size();
}

// A panel that is not idle is left where it stands; the tween that follows in `showPanel` or
// `hidePanel` carries it to the new place.
void KAVUIAnimator::FollowTheScreen() {
    if (placedFor_ == Screen::Size()) return;
    Place();
    // Hidden, it may wait where the old screen ended and the new one shows it.
    if (messageState == KAVMessageState::idle) imageRect->SetScreenPosition(initialPosition);
}

void KAVUIAnimator::resetPanel() {
    // Comes first, so that a running tween cannot write over the values set below.
    StopTweens();
    messageState = KAVMessageState::idle;
    imageRect->SetScreenPosition(initialPosition);
    Owner().SetLocalScale(Vec3{initialScale});
    canvasGroup->alpha = startAlpha;
    Owner().SetActive(false);
}

void KAVUIAnimator::showPanel(ShowAnimationType endAnimType, Action inFinishCallback) {
    FollowTheScreen();
    Owner().SetActive(true);
    currentShowAnim = endAnimType;
    messageState = KAVMessageState::animatingIn;
    tweenInCallBack = std::move(inFinishCallback);
    TweenTo(finalPosition, endScale, endAlpha, [this] { tweenInFinishCallBack(); });
}

void KAVUIAnimator::hidePanel(Action outFinishCallback) {
    FollowTheScreen();
    tweenOutCallBack = std::move(outFinishCallback);
    messageState = KAVMessageState::animatingOut;
    TweenTo(initialPosition, initialScale, startAlpha, [this] { tweenOutFinishCallBack(); });
}

void KAVUIAnimator::tweenInFinishCallBack() {
    // Runs a copy, because the callback may call `showPanel` and replace `tweenInCallBack` while
    // it is still running. An empty one is skipped.
    if (const Action callback = tweenInCallBack) callback();
    // The callback may have hidden the panel again.
    if (messageState != KAVMessageState::animatingIn) return;
    messageState = KAVMessageState::showing;
    switch (currentShowAnim) {
    case ShowAnimationType::shake:
        Tweens::ShakeRotation(Owner(), {{0, 0, 20}, 50, 20, true}, kFinishEffectSeconds);
        break;
    case ShowAnimationType::scale:
        Tweens::ShakeScale(Owner(), {{0.1f, 0.1f, 0}, 5, 0, false}, kFinishEffectSeconds);
        break;
    case ShowAnimationType::position:
        Tweens::ShakePosition(Owner(), {{10, 10, 0}, 5, 0, false}, kFinishEffectSeconds);
        break;
    case ShowAnimationType::none: break;
    }
}

void KAVUIAnimator::tweenOutFinishCallBack() {
    // Called while the panel is still active, and from a copy, since a nested `hidePanel` would
    // replace the member.
    if (const Action callback = tweenOutCallBack) callback();
    // The callback may have shown the next message.
    if (messageState != KAVMessageState::animatingOut) return;
    messageState = KAVMessageState::idle;
    Owner().SetActive(false);
}

void KAVUIAnimator::TweenTo(Vec2 position, float scale, float alpha, Action arrived) {
    // Must precede the reads below: completing a shake first keeps a shaken position or scale from
    // becoming the starting point.
    StopTweens();
    const Vec2 fromPosition = imageRect->ScreenPosition();
    // The x scale stands for all three axes, as the panel is scaled uniformly.
    const float fromScale = Owner().LocalScale().x;
    const float fromAlpha = canvasGroup->alpha;
    // The start values are captured by copy, so a move that interrupts another continues from
    // where the panel was.
    const auto step = [=, this](float t) {
        imageRect->SetScreenPosition(glm::round(Lerp(fromPosition, position, t)));
        Owner().SetLocalScale(Vec3{Lerp(fromScale, scale, t)});
        canvasGroup->alpha = Lerp(fromAlpha, alpha, t);
    };
    Tweens::Number(*this, 0, 1, transitionDuration, step).SetRealTime().OnComplete(std::move(arrived));
}

// The move is registered on this component and the finish effects on its owner, so the two can be
// ended in different ways.
void KAVUIAnimator::StopTweens() {
    Tweens::Kill(*this);
    // A finish effect is completed rather than dropped, which brings the panel back to rest.
    Tweens::Kill(Owner(), true);
}

} // namespace magpie
