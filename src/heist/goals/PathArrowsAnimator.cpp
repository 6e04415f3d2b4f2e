/*
 * Runs an endless loop that tints the child sprites and turns them white again, then waits
 * `repeatDelay` before the next pulse.
 */
#include "heist/goals/PathArrowsAnimator.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "kits/tween/Tweens.h"

namespace magpie {

void PathArrowsAnimator::OnEnable() {
    // A loop left from an earlier enable would otherwise run beside the new one and double the
    // pulses.
    StopAllSequences();
    StartSequence(Loop());
}

Sequence PathArrowsAnimator::Loop() {
    for (;;) {
        Pulse();
        co_await Seconds(repeatDelay);
    }
}

void PathArrowsAnimator::Pulse() {
    const int count = Owner().ChildCount();
    for (int turn = 0; turn < count; ++turn) {
        const int i = isAscending ? turn : count - 1 - turn;
        SpriteRenderer& arrow = Owner().Child(i).Require<SpriteRenderer>();
        // The delay follows the child's index: at 0.1, child 3 starts after 0.3 seconds.
        const float delay = totalDelay * float(i);
        Tweens::Tint(arrow, endColor.WithAlpha(1), beforeTime).SetEase(Ease::Linear).SetDelay(delay);
        Tweens::Tint(arrow, colors::kWhite, afterTime).SetEase(Ease::Linear).SetDelay(delay + afterTime);
    }
}

} // namespace magpie
