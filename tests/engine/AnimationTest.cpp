/*
 * Tests animation from single easing functions and curves up to clips, the animator's state graph
 * and timelines. The fixture has a root with two children, and most clips slide the arm along X,
 * so one number tells how far playback has come. Events and callbacks append to the listener's
 * string, which shows their order and count together. Tolerances leave room for the length of a
 * frame.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Timeline.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

struct Listener : Component {
    void OnMessage(const Message& message) override { heard += message.name; }
    std::string heard;
};

/// Carries the object at `path` along X, at an even pace, for a second.
AnimationClip Slide(std::string name, float from, float to, Wrap wrap = Wrap::Once, std::string path = "Arm") {
    // The keys lie at 0 and 1 second, so X at half time is the middle of the two ends. With equal
    // ends the clip holds one place for its second.
    return AnimationClip(std::move(name), wrap)
        .Position(std::move(path), {{{0, {from, 0, 0}}, {1, {to, 0, 0}}}, Interpolation::Linear});
}

class AnimationTest : public EngineTest {
protected:
    float X() const { return arm.LocalPosition().x; }

    // Must stay ahead of the members below, which are initialised from it in the order of
    // declaration.
    Object& root = Object::Create("Root");
    Object& arm = root.AddChild("Arm");
    Object& leg = root.AddChild("Leg");
    Listener& listener = root.Add<Listener>();
};

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutJumps) {
    // OutBounce has to be the last value of the enum for the loop to reach every ease. An even
    // pace makes 0.001 a step, so 0.02 allows steep parts but no jump.
    for (int ease = 0; ease <= int(Ease::OutBounce); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.02f) << ease;
    // This ease is meant to run past 1 before it settles.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.01f);
}

TEST(Curves, SmoothCurvesPassTheirKeysAndNeverOvershoot) {
    // The steep rise followed by a flat stretch would push an ordinary smooth spline above 10. The
    // loop also starts before the first key and runs past the last.
    const Curve<float> curve{{0, 0}, {0.1f, 9}, {1, 10}, {2, 10}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 9);
    for (float t = -1; t < 3; t += 0.01f) ASSERT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f));
    EXPECT_EQ(curve.Evaluate(5), 10);
}

TEST_F(AnimationTest, RotationKeysMayExceedHalfATurn) {
    const auto spin = AnimationClip("Spin").Rotation("", {{{0, {0, 0, 0}}, {1, {0, 720, 0}}}, Interpolation::Linear});
    // 0.375 of 720 degrees is 270. Blending the two end rotations would give no turn at all, as
    // 720 degrees ends where 0 starts.
    spin.Pose(root, 0.375f);
    EXPECT_NEAR(root.LocalEuler().y, 270, 0.5f);
}

TEST_F(AnimationTest, ClipPlayerCanBeScrubbedStopsAtItsEndAndReverses) {
    auto& player = root.Add<ClipPlayer>().AddClip(Slide("Turn", 0, 10).Event(1, "end").Share());
    EXPECT_FALSE(player.Play("Missing"));
    player.Play();
    for (int frame = 0; frame < 100; ++frame) {
        // Time is put back to the middle before each frame, so X ends at most one frame past 5.
        player.SetClipTime("Turn", 0.5f);
        Frames();
    }
    EXPECT_NEAR(X(), 5, 0.2f);
    EXPECT_TRUE(player.IsPlaying("Turn"));
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(X(), 10);

    // Playing backwards starts at the end: a quarter second at speed -2 covers half the clip.
    player.SetSpeed("Turn", -2);
    player.Play();
    RunFor(0.25f);
    EXPECT_NEAR(X(), 5, 0.4f);
    RunFor(1);
    EXPECT_EQ(X(), 0);
    // The event at time 1 was heard on the way forward and is not repeated by the reverse run.
    EXPECT_EQ(listener.heard, "end");
}

TEST_F(AnimationTest, LoopingEventsFireOncePerPass) {
    root.Add<Animator>(
        AnimatorGraph::Playing(Slide("Go", 0, 1, Wrap::Loop).Event(0, "a").Event(0.5f, "b").Event(1, "c").Share()));
    // Two full passes give abc twice, and the third has passed only the event at 0. The events at
    // 0 and 1 meet at the seam, yet each fires once.
    RunFor(2.25f);
    EXPECT_EQ(listener.heard, "abcabca");
}

TEST_F(AnimationTest, TriggerIsTakenOnceAndTheStateFadesInAndBackToRest) {
    AnimatorGraph graph;
    graph.Base().State("Rest").State("Hit", Slide("Hit", 10, 10).Share());
    graph.Base().FromAny("Hit", {when::Triggered("hit")}, 0.5f).AtEnd("Hit", "Rest");
    auto& animator = root.Add<Animator>(graph.Share());
    animator.SetTrigger("hit");
    // Half of the 0.5 second fade has passed, so X is half way from rest to 10.
    RunFor(0.25f);
    EXPECT_NEAR(X(), 5, 0.6f);
    EXPECT_EQ(animator.GetFloat("hit"), 0);
    RunFor(1.25f);
    EXPECT_EQ(X(), 0);

    animator.Play("Hit");
    animator.SetBool("unread", true);
    // Disabling the component keeps its state and parameters, whereas deactivating the object
    // below sends it back to Rest.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    Frames();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(animator.GetFloat("unread"), 1);
    root.SetActive(false);
    root.SetActive(true);
    Frames();
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimationTest, BlendsFollowTheirParameterAndLayersKeepToTheirMask) {
    AnimatorGraph graph;
    graph.Base().Blend("Move", "speed",
                       {{0, Slide("A", 0, 0).Share()}, {1, Slide("B", 4, 4).Share()}, {2, Slide("C", 20, 20).Share()}});
    graph.AddLayer("Arm", 0).State("Raise", Slide("Raise", 100, 100).Position("Leg", {{0, {7, 0, 0}}}).Share());
    auto& animator = root.Add<Animator>(graph.Share());
    // Values outside the range take the nearest end. 1.25 lies a quarter of the way from 4 to 20,
    // which gives 8.
    for (const auto& [speed, x] : {std::pair{-1.f, 0.f}, {0.5f, 2.f}, {1.25f, 8.f}, {9.f, 20.f}}) {
        animator.SetFloat("speed", speed);
        Frames();
        EXPECT_FLOAT_EQ(X(), x);
    }
    // The layer counted for nothing at weight 0. Half weight moves X from 20 half way to 100,
    // which is 60, while the leg is outside the mask and ignores its key.
    animator.SetLayerWeight(1, 0.5f);
    Frames();
    EXPECT_FLOAT_EQ(X(), 60);
    EXPECT_EQ(leg.LocalPosition().x, 0);
}

TEST_F(AnimationTest, SkippingATimelineStillMakesEveryCallInOrder) {
    auto& timeline = root.Add<Timeline>();
    // The calls are added out of order on purpose: time decides which comes first.
    timeline.Call(3, [&] { listener.heard += "2"; }).Call(0, [&] { listener.heard += "1"; });
    timeline.Activate(leg, 1, 2).PlayClip(root, Slide("Go", 0, 10).Share(), 1).LastUntil(9);
    timeline.onFinished.Add([&] { listener.heard += "!"; });
    RunFor(0.5f);
    EXPECT_FALSE(leg.ActiveSelf());
    RunFor(1);
    EXPECT_TRUE(leg.ActiveSelf());
    EXPECT_NEAR(X(), 5, 0.2f);
    // The jump from 1.5 passes the second call, the end of the leg's active span and the end of
    // the clip. All must take effect as if played.
    timeline.SkipTo(9);
    Frames(3);
    EXPECT_FALSE(leg.ActiveSelf());
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(listener.heard, "12!");
}

} // namespace
} // namespace magpie
