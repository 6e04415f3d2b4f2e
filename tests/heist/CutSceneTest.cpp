/*
 * Tests the small components that stage a cut scene: the choice of character, an orbiting object,
 * cameras that turn to a target, and delayed presses and switch-offs. Several of them act when
 * their object is switched on or off. The tests therefore build such objects inactive, fill in the
 * fields, and then switch the object to set the behaviour going.
 */
#include "heist/intro/CutScene.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using CutSceneTest = EngineTest;

TEST_F(CutSceneTest, TheChosenCharacterAloneShowsAndAStoredNumberWithoutOneShowsTheNearest) {
    for (int thief = 1; thief < Wardrobe::kCharacterCount; ++thief) Wardrobe::UnlockCharacter(thief);
    // With four characters, 7 has no entry and must show the last, number 3.
    for (const auto& [stored, shown] : {std::pair{2, 2}, {7, 3}}) {
        Prefs::SetInt(Wardrobe::kSelectedPlayer, stored);
        Object& cast = Object::Create("Cast");
        // Inactive while the list is filled, so the component first wakes with all four characters
        // in place.
        cast.SetActive(false);
        auto& choice = cast.Add<SelectCutSceneCharacter>();
        for (int number = 0; number < 4; ++number) choice.character.emplace_back(Object::Create("Thief"));
        cast.SetActive(true);
        for (int number = 0; number < 4; ++number)
            EXPECT_EQ(choice.character[std::size_t(number)]->ActiveSelf(), number == shown) << stored;
    }
}

TEST_F(CutSceneTest, AnOrbitKeepsItsDistanceAndTheCamerasLookAtTheirTargetsAsTheShotBeginsOrEnds) {
    Object& centre = Object::Create("Centre", {2, 0, 2});
    Object& moon = centre.AddChild("Moon", {0, 0, 5});
    moon.Add<RotateAroundParent>().rotateSpeed = 90;
    RunFor(1);
    EXPECT_NEAR(Distance(moon.Position(), centre.Position()), 5, 1e-3f);
    // The moon starts at (2, 0, 7) and a quarter turn takes it to (7, 0, 2). The tolerance is
    // wider than for the distance, because the angle depends on how the second divides into
    // frames.
    EXPECT_NEAR(moon.Position().x, 7, 0.1f);

    Object& camera = Object::Create("Camera");
    Object& target = Object::Create("Target", {10, 0, 0});
    Object& shot = Object::Create("Shot");
    shot.SetActive(false);
    auto& begin = shot.Add<RotateToFinalPoint>();
    begin.camera = camera, begin.target = target;
    shot.SetActive(true);
    EXPECT_NEAR(camera.Forward().x, 1, 1e-3f);
    // Joins a shot that is already on. Its camera turn comes when the shot is switched off, from
    // facing x to facing the target behind.
    auto& end = shot.Add<RotateCharacter>();
    end.camera = camera, end.target = Object::Create("Behind", {0, 0, -10});
    shot.SetActive(false);
    EXPECT_NEAR(camera.Forward().z, -1, 1e-3f);
}

TEST_F(CutSceneTest, TheNextButtonIsPressedAndAnObjectSwitchedOffThreeSecondsLater) {
    // Static because the listener is a plain function pointer and cannot capture. For the same
    // reason the count is reset by hand.
    static int presses;
    presses = 0;
    Object& scene = Object::Create("Scene");
    scene.SetActive(false);
    auto& next = Object::Create("Next").Add<Button>();
    next.onClick.Add(+[] { ++presses; });
    scene.Add<StartLevelOne>().next = next;
    auto& events = scene.Add<OnEnableOnDisable>();
    Object& prop = Object::Create("Prop");
    events.onEnable.Add([&events, prop = Ref{prop}] { events.DisableGO(prop); });
    scene.SetActive(true);
    // The checks at 2.9 and 3.1 seconds bracket the three-second delay from both sides.
    RunFor(2.9f);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(prop.ActiveSelf());
    RunFor(0.2f);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(prop.ActiveSelf());
}

} // namespace
} // namespace magpie
