/*
 * Checks how raw key and touch events are handed out frame by frame, when they come too fast and
 * when focus is lost.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapOrKeyStrokeWithinOneFrameIsStillSeen) {
    // Press and release arrive before the same frame. The press is shown first, the release with
    // its movement one frame later, and then the touch is gone.
    InputFeed::KeyDown(Key::F);
    InputFeed::TouchDown(4, {10, 10});
    InputFeed::TouchUp(4, {12, 10});
    InputFeed::KeyUp(Key::F);
    Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::Pressed(Key::F));
    Frames();
    EXPECT_TRUE(Input::PointerReleased() && Input::Released(Key::F));
    EXPECT_EQ(Input::PointerDelta(), Vec2(2, 0));
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputFeed::KeyDown(Key::W);
    InputFeed::TouchDown(1, {10, 10});
    InputFeed::TouchDown(2, {90, 10});
    Frames();
    engine->SetFocus(false);
    Frames();
    EXPECT_FALSE(Input::Held(Key::W));
    // Both touches end as cancelled rather than lifted.
    EXPECT_EQ(std::ranges::count(Input::Touches(), TouchPhase::Canceled, &Touch::phase), 2);
}

} // namespace
} // namespace magpie
