/*
 * Checks scenery components one at a time: a swaying torch, doors opened by a tap, a lamp that
 * switches by distance and a lamp that flickers. Each test builds its own objects, runs frames or
 * seconds and reads the resulting state. The door and distance tests need the player's tag on an
 * object, and the door test also needs a main camera to turn a world point into a tap.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/state/DevGameConstants.h"
#include "heist/scenery/Lighting.h"
#include "heist/scenery/Motion.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, ATorchSwayingPastZeroComesToRestAtItsTargetRatherThanSpinning) {
    Object& torch = Object::Create("Torch");
    // The yaw target is 350 + 20 = 370, which is 10 again. A plain subtraction of 10 from 350
    // would see 340 degrees to go instead of 20.
    torch.SetLocalEuler({0, 350, 0});
    auto& sway = torch.Add<TorchController>();
    sway.curve = {{0, 1}, {1, 1}};
    sway.rotationOffset = 20;
    // The target is 20 degrees up and 10 degrees round past north: 28 degrees away at one degree a second.
    RunFor(45);
    const Vec3 angles = torch.LocalEuler();
    EXPECT_NEAR(angles.x, 20, 0.5f);
    EXPECT_NEAR(DeltaAngle(10, angles.y), 0, 0.5f);
}

TEST_F(SceneryTest, APressOnOneOfTwoDoorsCloseByOpensThatOneAlone) {
    Object& player = Object::Create("Player", {0, 0, 0});
    player.tag = DevGameConstants::PLAYER_TAG;
    Object& eye = Object::Create("Eye", {0, 1.5f, -1.5f});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 1.2f, 1});
    std::vector<Door*> doors;
    // Each door is one unit wide, so they span -1.2 to -0.2 and 0.2 to 1.2. The tap at x = -0.9
    // falls on the first.
    for (const float x : {-0.7f, 0.7f}) {
        Object& door = Object::Create("Door", {x, 0, 1});
        door.tag = DevGameConstants::DOOR_TAG;
        door.Add<BoxCollider>(Vec3{1, 2.2f, 0.1f}, Vec3{0, 1.1f, 0});
        auto& clips = door.Add<ClipPlayer>();
        // The clip starts at 90 - yaw and ends at yaw: DoorOpen turns from 0 to 90 and DoorClose
        // from 90 back to 0.
        for (const auto& [name, yaw] : {std::pair{"DoorOpen", 90.f}, {"DoorClose", 0.f}})
            clips.AddClip(AnimationClip(name).Rotation("", {{0, {0, 90 - yaw, 0}}, {0.5f, {0, yaw, 0}}}).Share());
        doors.push_back(&door.Add<Door>());
    }
    Frames(2);
    const Vec3 onLeft = Camera::Main()->WorldToScreen({-0.9f, 1.2f, 1});
    TapAt({onLeft.x, onLeft.y});
    EXPECT_TRUE(doors[0]->opened);
    EXPECT_FALSE(doors[1]->opened);
    // Out of reach, a press does nothing.
    player.SetPosition({0, 0, -3});
    Frames(1);
    // The eye is not a child of the player, so the same screen point still lies on the door. The
    // player is now about 4 units from it instead of 1.2.
    TapAt({onLeft.x, onLeft.y});
    EXPECT_TRUE(doors[0]->opened);
}

TEST_F(SceneryTest, ALampWaitingForThePlayerKeepsItsStateAtTheEdgeOfItsReach) {
    Object& player = Object::Create("Player");
    player.tag = DevGameConstants::PLAYER_TAG;
    Object& lamp = Object::Create("Lamp", {0, 0, 6});
    auto& light = lamp.Add<Light>();
    lamp.Add<LightOptimize>().availableDistance = 6;
    // The lamp stands at z = 6 with a reach of 6, so z = 0 is exactly on the edge. The order
    // matters: the edge keeps the light on after 5.9 and off after -0.5, which is 6.5 away.
    for (const auto& [at, on] : {std::pair{0.f, true}, {5.9f, true}, {0.f, true}, {-0.5f, false}, {0.f, false}}) {
        player.SetPosition({0, 0, at});
        Frames(1);
        EXPECT_EQ(light.Enabled(), on) << at;
    }
}

TEST_F(SceneryTest, AFlickeringLampWandersWithinItsBoundsAndLeavesThePlaysDrawsAlone) {
    const Rng before = Random();
    Object& lamp = Object::Create("Lamp", {3, 2.5f, -4});
    auto& light = lamp.Add<Light>();
    auto& flicker = lamp.Add<LightFlicker>();
    flicker.MinLightIntensity = 0.3f;
    flicker.MaxLightIntensity = 0.9f;
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        lowest = std::min(lowest, light.intensity);
        highest = std::max(highest, light.intensity);
    }
    EXPECT_GE(lowest, 0.3f - LightFlicker::Tolerance);
    EXPECT_LE(highest, 1.f);
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 0.75f);
    // Both generators are copies, so drawing from them here does not advance the shared one. Equal
    // next numbers mean the flicker took no draws from it.
    Rng after = Random(), expected = before;
    EXPECT_EQ(after.Next(), expected.Next());
}

} // namespace
} // namespace magpie
