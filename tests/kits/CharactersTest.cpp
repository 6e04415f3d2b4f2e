/*
 * Checks walking characters on a floor: a first-person controller, a third-person character with
 * its follow camera, and a waypoint walker. A test picks its setup by calling FirstPerson or
 * ThirdPerson, which fit out the same player object, so a test calls one of them at most. Input
 * arrives through Hold for keys and Swipe for the look pad. The camera tests then put blocks
 * around the figure and look at where the camera ends up.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "kits/characters/FirstPersonController.h"
#include "kits/characters/FollowCamera.h"
#include "kits/characters/ThirdPersonCharacter.h"
#include "kits/touch/TouchControls.h"
#include "kits/waypoints/WaypointWalker.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class CharactersTest : public EngineTest {
protected:
    CharactersTest() { Floor(); }

    // The capsule and the eye camera are in place before the controller is added. Tests reach that
    // camera through the controller's camera field.
    FirstPersonController& FirstPerson() {
        player.Add<CharacterController>();
        player.AddChild("Eyes", {0, 1.65f, 0}).Add<Camera>();
        return player.Add<FirstPersonController>();
    }
    ThirdPersonCharacter& ThirdPerson() {
        player.Add<CharacterController>();
        AnimatorGraph graph;
        graph.Base().State("Stand");
        // This layer has index 1 and starts at weight 0. The torch test reads its weight to see
        // whether the torch pose is in use.
        graph.AddLayer("", 0).State("HoldTorch");
        player.Add<Animator>(graph.Share());
        Assemble([&] {
            player.Add<ThirdPersonUserControl>();
            player.Add<ThirdPersonCharacter>();
        });
        rig.tag = Camera::kMainTag;
        rig.Add<Camera>();
        rig.Add<FollowCamera>();
        return player.Require<ThirdPersonCharacter>();
    }
    // No frame runs after the release, so a check straight after Hold still sees the character as
    // it was in the last frame with the key down.
    void Hold(Key key, float seconds) {
        InputFeed::KeyDown(key);
        RunFor(seconds);
        InputFeed::KeyUp(key);
    }
    /// Drags the look pad far enough to ask for that many degrees.
    void Swipe(Vec2 degrees) {
        const Vec2 start{600, 300};
        InputFeed::TouchDown(1, start);
        // Press, move and release each get a frame of their own. The release repeats the position
        // of the move, so it adds no further turn.
        Frames();
        InputFeed::TouchMove(1, start + degrees / pad.degreesPerUnit);
        Frames();
        InputFeed::TouchUp(1, start + degrees / pad.degreesPerUnit);
        Frames();
    }

    LookPad& pad = UiRect::Create(Object::Create("Canvas").Add<Canvas>().Owner(), "LookPad").Owner().Add<LookPad>();
    Object& player = Object::Create("Player");
    Object& rig = Object::Create("Camera");
};

TEST_F(CharactersTest, FirstPersonWalksWhereItFacesWithFootstepsAndRunsByItself) {
    FirstPersonController& controller = FirstPerson();
    controller.footstepSounds = {AudioClip::Make("step", 1, [](std::span<float>) {})};
    player.SetEulerAngles({0, 90, 0});
    Frames(10);
    EXPECT_FALSE(player.Require<AudioSource>().IsPlaying());
    Hold(Key::W, 2);
    EXPECT_TRUE(player.Require<AudioSource>().IsPlaying());
    // Gives the walker time to come to rest before the distance is measured. Facing 90 degrees is
    // along x, so two seconds of W should end at twice the walking speed on that axis.
    RunFor(0.3f);
    EXPECT_LT(Distance(player.Position(), Vec3{2 * controller.walkSpeed, 0, 0}), 0.1f);

    // W is up by now, so the speed reached below comes from Run alone.
    controller.Run(true);
    RunFor(0.5f);
    EXPECT_NEAR(controller.GroundSpeed(), controller.runSpeed, 0.01f);
}

TEST_F(CharactersTest, TheViewGlidesUpStairs) {
    FirstPersonController& controller = FirstPerson();
    const float top = Stairs({0, 0, 1}, 12);
    Frames(2);
    InputFeed::KeyDown(Key::W);
    for (int i = 0; i < 120; ++i) {
        const float before = controller.camera->Position().y;
        Frames();
        // The eye may change height by -0.015 to 0.055 in a frame. The base is read anew each
        // frame, so a sudden hop fails at the frame where it happens instead of averaging out.
        EXPECT_NEAR(controller.camera->Position().y, before + 0.02f, 0.035f) << "frame " << i;
    }
    EXPECT_NEAR(player.Position().y, top, 0.01f);
}

TEST_F(CharactersTest, AJumpReachesItsHeightAndCannotBeRepeatedInTheAir) {
    FirstPersonController& controller = FirstPerson();
    Frames(2);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        // The calls at frames 3 and 15 come while the player is in the air. If either counted, the
        // peak would rise above the jump height or the player would not be down again by frame 60.
        if (i == 0 || i == 3 || i == 15) controller.Jump();
        Frames();
        highest = std::max(highest, player.Position().y);
    }
    EXPECT_NEAR(highest, controller.jumpHeight, 0.01f);
    EXPECT_NEAR(player.Position().y, 0, 0.003f);
}

TEST_F(CharactersTest, ACaughtPlayersCameraIsLeftAloneUntilTheRevive) {
    FirstPersonController& controller = FirstPerson();
    controller.isCaught = true;
    controller.camera->SetEulerAngles({0, 180, 0});
    Swipe({40, 0});
    EXPECT_LT(controller.camera->Forward().z, -0.99f);
    controller.isCaught = false;
    Swipe({40, 20});
    // Neither the forced half turn nor the swipe made while caught may linger: the view ends 40
    // degrees round and 20 up from the player's own heading. Looking up is a negative pitch.
    EXPECT_LT(Angle(controller.camera->Rotation(), Euler(-20, 40, 0)), 0.1f);
}

TEST_F(CharactersTest, ThirdPersonGoesTheCamerasWayAndRunsOnlyWhenTold) {
    ThirdPersonCharacter& character = ThirdPerson();
    int swipes = 0;
    character.onSwipe.Add([&] { ++swipes; });
    player.SetEulerAngles({0, 30, 0});
    Swipe({60, 0});
    EXPECT_EQ(swipes, 1);
    // The camera looks along 30 + 60 = 90 degrees, so its right-hand side is 180, straight south.
    // The figure must turn there and not to its own right.
    Hold(Key::D, 1);
    EXPECT_LT(player.Forward().z, -0.99f);
    EXPECT_NEAR(character.GroundSpeed(), character.walkSpeed, 0.01f);
    EXPECT_NEAR(character.animator->GetFloat("Forward"), 0.5f, 0.01f);

    character.run = true;
    // No key is down, so the run must carry on along the southward heading. That is why x stays
    // near 0.
    RunFor(1);
    EXPECT_NEAR(character.GroundSpeed(), character.runSpeed, 0.01f);
    EXPECT_NEAR(character.animator->GetFloat("Forward"), 1, 0.01f);
    EXPECT_NEAR(player.Position().x, 0, 0.01f);
}

TEST_F(CharactersTest, TheTorchShowsLateAndEndsOffAfterADoublePress) {
    ThirdPersonCharacter& character = ThirdPerson();
    character.torchobj = player.AddChild("Torch");
    character.torchobj->SetActive(false);
    character.Torch();
    EXPECT_EQ(character.animator->LayerWeight(1), 1);
    RunFor(0.3f);
    character.Torch();
    // The second press comes before the torch object has appeared. The two-second wait shows that
    // the appearance due from the first press does not arrive late.
    EXPECT_FALSE(RunUntil([&] { return character.torchobj->ActiveSelf(); }, 2));
    EXPECT_EQ(character.animator->LayerWeight(1), 0);

    character.Torch();
    // The object is still hidden after 0.4 seconds and visible after 0.6, while the animator
    // parameter is already set at the earlier moment.
    RunFor(0.4f);
    EXPECT_EQ(character.animator->GetFloat("torch"), 1);
    EXPECT_FALSE(character.torchobj->ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(character.torchobj->ActiveSelf());
}

TEST_F(CharactersTest, TheFollowCameraStaysInsideASmallRoom) {
    ThirdPerson();
    // Each pass adds two walls, one across x and one across z, so two passes close the room.
    for (const float side : {-2.f, 2.f}) {
        Block({side, 1.3f, 0}, {0.05f, 2.6f, 4});
        Block({0, 1.3f, side}, {4, 2.6f, 0.05f});
    }
    Block({0, 2.5f, 0}, {4, 0.05f, 4});
    for (const Key key : {Key::S, Key::D, Key::W, Key::A, Key::S}) {
        Swipe({35, key == Key::W ? 60 : -25});
        InputFeed::KeyDown(key);
        for (int i = 0; i < 90; ++i) {
            // Jumps at frames 0, 40 and 80 push the figure towards the low ceiling while the
            // camera is being turned and walked about.
            if (i % 40 == 0) player.Require<ThirdPersonCharacter>().Jump();
            Frames();
            // The box lies 0.175 inside the faces of the walls and the ceiling, so the camera must
            // keep that much clearance. The assertion ends the test at the first frame outside it.
            ASSERT_TRUE(Bounds({-1.8f, 0.1f, -1.8f}, {1.8f, 2.3f, 1.8f}).Contains(rig.Position()));
        }
        InputFeed::KeyUp(key);
    }
}

TEST_F(CharactersTest, TheFollowCameraLooksPastAPostButDrawsInBeforeAWall) {
    ThirdPerson();
    // Right behind the shoulder that the camera looks over, which is where the boom starts.
    Object& post = Block({0.5f, 1.5f, -0.4f}, {0.28f, 3, 0.28f});
    Frames(5);
    EXPECT_LT(rig.Position().z, -2.8f);

    // The post goes away first, so that the wall alone decides where the camera stands.
    post.SetActive(false);
    Block({0, 1.5f, -1.5f}, {4, 3, 0.1f});
    Frames(5);
    EXPECT_GT(rig.Position().z, -1.5f);
}

TEST_F(CharactersTest, TheFollowCameraKeepsTheWholeFigureInViewWhenItIsBackedIntoACorner) {
    ThirdPerson();
    // A kitchen's corner behind the figure, on either side, under a low ceiling. Walking back into it squeezes the
    // camera between the figure and the walls.
    for (const float side : {0.7f, -0.7f}) {
        SCOPED_TRACE(side);
        player.SetPosition({0, 0, 0});
        // The player has just been moved back from the previous corner. Snapping keeps the
        // camera's old position from carrying over into this pass.
        rig.Require<FollowCamera>().Snap();
        Frames(2);
        Object& back = Block({0, 1.35f, -1.6f}, {12, 2.7f, 0.1f});
        Object& beside = Block({side, 1.35f, 0}, {0.1f, 2.7f, 12});
        Object& ceiling = Block({0, 2.75f, 0}, {12, 0.1f, 12});
        Hold(Key::S, 1.5f);
        RunFor(1.5f);
        const Vec3 head = player.Position() + kUp * 1.6f;
        EXPECT_GT(Distance(rig.Position(), head), 1.2f);
        // A clear line from the camera to the head, with the player itself left out, means that no
        // wall hides the figure.
        EXPECT_FALSE(Physics::Linecast(rig.Position(), head, {Physics::kScenery.mask, Triggers::Ignore, &player}));
        // On the room's side of all three.
        EXPECT_LT(rig.Position().y, 2.7f);
        EXPECT_GT(rig.Position().z, -1.6f);
        // Multiplying by the sign mirrors the left corner onto the right one: with side -0.7, an x
        // of -0.3 becomes 0.3 and is compared with 0.7.
        EXPECT_LT(rig.Position().x * std::copysign(1.f, side), std::abs(side));
        for (Object* wall : {&back, &beside, &ceiling}) wall->Destroy();
    }
}

TEST_F(CharactersTest, AWalkerVisitsItsWaypointsInTheOrderOfItsMode) {
    using Mode = WaypointWalker::Mode;
    for (const auto& [mode, expected] :
         {std::pair{Mode::Once, "012."}, {Mode::Loop, "012012"}, {Mode::PingPong, "012101"}}) {
        auto& walker = Object::Create("Guard").Add<WaypointWalker>();
        walker.route = {{{0, 0, 0}}, {{0, 0, 4}}, {{4, 0, 4}, 1}};
        walker.mode = mode;
        std::string visits;
        walker.onWaypoint.Add([&](int index) { visits += std::to_string(index); });
        walker.onFinished.Add([&] { visits += "."; });
        // Stops at six characters. Once yields four, so it runs the full 25 seconds, which also
        // shows that nothing follows the finish.
        RunUntil([&] { return visits.size() == 6; }, 25);
        EXPECT_EQ(visits, expected);
        // The callbacks refer to the visits string, which ends with this pass, so the walker must
        // not go on reporting to it.
        walker.Owner().SetActive(false);
    }
}

TEST_F(CharactersTest, APausedWalkerThatWasTurnedAroundKeepsToItsRouteAndTheKerb) {
    Block({0, 0.075f, 8}, {4, 0.15f, 6});
    auto& walker = player.Add<WaypointWalker>();
    walker.route = {{{0, 0, 10}}};
    RunFor(1);
    walker.Pause();
    const Vec3 halted = player.Position();
    player.SetEulerAngles({0, 170, 0});
    RunFor(1);
    EXPECT_EQ(player.Position(), halted);
    walker.Resume();
    // Ends at the goal or as soon as the walker swings more than 0.25 to the side. In the second
    // case it is still far from the goal, and the distance check below fails.
    ASSERT_TRUE(RunUntil([&] { return walker.Finished() || std::abs(player.Position().x) > 0.25f; }));
    EXPECT_LT(Distance(player.Position(), Vec3{0, 0.15f, 9.75f}), 0.3f);
}

} // namespace
} // namespace magpie
