/*
 * Runs tweens on one box and checks the position, scale, rotation or text they leave after
 * simulated time. The fixture makes a new box for each test and offers a linear slide along x, so
 * expected values are plain proportions of the time run. A test builds a tween or sequence, lets
 * RunFor advance the engine, then reads the box. The last test reaches the same tweens through a
 * component that builds them from stored functions.
 */
#include "kits/tween/TweenAnimation.h"
#include "kits/tween/Tweens.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return box.LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::LocalMove(box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }

    Object& box = Object::Create("Box");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    int completions = 0;
    const Tween tween = Slide(10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    // The box moves while the delay still runs. At 1 s the slide is half done: 6 + (10 - 6) * 0.5
    // = 8. A start read at creation would give 5.
    box.SetLocalPosition({6, 0, 0});
    RunFor(0.75f);
    EXPECT_NEAR(X(), 8, 0.1f);
    RunFor(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.Alive());
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhilePaused) {
    Time::SetScale(0);
    Frames();
    Slide(10, 0.2f);
    Tweens::Scale(box, Vec3{2}, 0.2f).SetRealTime();
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box.LocalScale(), Vec3{2});
}

TEST_F(TweenTest, DiesWithItsTargetAndAfterAFault) {
    const Tween orphan = Slide(10, 0.2f).OnComplete([] { FAIL(); });
    box.Destroy();
    const Tween faulty = Tweens::Number(Object::Create("Other"), 0, 1, 1, [](float) { throw std::runtime_error("x"); });
    expectedFaults = 1;
    RunFor(0.5f);
    EXPECT_FALSE(orphan.Alive());
    EXPECT_FALSE(faulty.Alive());
}

TEST_F(TweenTest, SequenceRunsInOrderAndCanEndInALongYoyo) {
    std::vector<float> seen;
    Tweens::Sequence(box)
        .Append(Slide(4, 0.3f))
        .Join(Tweens::Scale(box, Vec3{3}, 0.1f))
        .AppendCall([&] { seen.push_back(X()); })
        .Insert(0.5f, Slide(8, 1).SetLoops(10000, LoopType::Yoyo));
    RunFor(0.2f);
    EXPECT_EQ(box.LocalScale(), Vec3{3});
    // At 1.25 s the inserted slide has run 0.75 s: 4 + 4 * 0.75 = 7. One second later it is 0.75 s
    // into its way back: 8 - 3 = 5.
    RunFor(1.05f);
    EXPECT_NEAR(X(), 7, 0.15f);
    RunFor(1);
    EXPECT_NEAR(X(), 5, 0.15f);
    EXPECT_EQ(seen, std::vector{4.f});
}

TEST_F(TweenTest, LoopedSequenceRepeatsItsCallsAndKillCanComplete) {
    int calls = 0;
    Tweens::Sequence(box).AppendCall([&] { ++calls; }).Append(Slide(1, 0.1f)).AppendCall([&] { ++calls; }).SetLoops(3);
    RunFor(1);
    EXPECT_EQ(calls, 6);

    Slide(5, 10).SetId("slide");
    // The flag makes the kill finish the slide first, so X is 5 at once although ten seconds were
    // due.
    Tweens::Kill("slide", true);
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(Tweens::Of(box).empty());
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndAtRest) {
    Tweens::ShakePosition(box, {.strength = {2, 0, 0}}, 1);
    float widest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        Frames();
        widest = std::max(widest, std::abs(X()));
        EXPECT_EQ(box.LocalPosition().y, 0);
    }
    EXPECT_GT(widest, 0.5f);
    EXPECT_LE(widest, 2);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RotationTakesTheShorterWay) {
    box.SetEulerAngles({0, 350, 0});
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 370, read as 10. The
    // long way would pass 190.
    Tweens::Rotate(box, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(box.EulerAngles().y, 10, 1);
}

TEST_F(TweenTest, TypingKeepsCharactersAndTagsWhole) {
    std::vector<std::string> shown;
    Tweens::Type(box, "é<b>x</b>", 0.5f, [&](const std::string& text) {
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    });
    RunFor(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "é", "é<b>x</b>"}));
}

TEST_F(TweenTest, ConfiguredTweensRestartWithoutDriftAndPlayBackwards) {
    auto& animation = box.Add<TweenAnimation>();
    animation.Define([](Object& o) { return Tweens::PunchScale(o, {}, 0.3f); }, "punch");
    animation.Define([this](Object&) { return Slide(3, 0.2f); }, "slide");
    // Each restart interrupts a 0.3 s punch after 0.1 s. Ending at exactly 1 shows that no restart
    // took the stretched scale for its base.
    for (int i = 0; i < 3; ++i) {
        animation.Restart("punch");
        RunFor(0.1f);
        EXPECT_GT(box.LocalScale().x, 1.1f);
    }
    RunFor(0.5f);
    EXPECT_EQ(box.LocalScale(), Vec3{1});
    EXPECT_EQ(X(), 0);

    animation.PlayForward("slide");
    RunFor(0.5f);
    EXPECT_EQ(X(), 3);
    animation.PlayBackwards("slide");
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(animation.IsPlaying());
}

} // namespace
} // namespace magpie
