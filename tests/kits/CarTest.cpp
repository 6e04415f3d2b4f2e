/*
 * Drives a four-wheeled car through simulated keys and checks its speed, heading, grip, recovery
 * and obedience to its control switches. The fixture lays a floor, builds the chassis with its
 * collider, body and wheels, adds the controller and a separate controls object, then runs a
 * second so that the car has settled before a test begins. Keys stay down until a test releases
 * them, and several checks rely on that.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Vehicle.h"
#include "kits/car/CarCamera.h"
#include "kits/car/CarController.h"
#include "kits/car/CarControls.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class CarTest : public EngineTest {
protected:
    CarTest() {
        Floor(1000);
        // The box reaches from 0.3 to 1.4 above the ground, which leaves room under it for the
        // 0.15 kerbs.
        chassis.Add<BoxCollider>(Vec3{1.8f, 1.1f, 4.2f}, Vec3{0, 0.85f, 0});
        chassis.Add<RigidBody>().mass = 1200;
        auto& vehicle = chassis.Add<Vehicle>();
        // The front pair comes first, so child 0 is the front left wheel, whose height is checked
        // later.
        for (const float z : {1.35f, -1.35f})
            for (const float x : {-0.8f, 0.8f})
                vehicle.wheels.push_back({{x, 0.35f, z}, 0.35f, z > 0, chassis.AddChild("Wheel")});
        car = chassis.Add<CarController>();
        controls.Add<CarControls>();
        RunFor(1);
    }

    Object& chassis = Object::Create("Car");
    Object& controls = Object::Create("Controls");
    Ref<CarController> car;
};

TEST_F(CarTest, StandsOnItsWheelsDrivesBrakesAndReverses) {
    EXPECT_LT(Length(chassis.Position()), 0.02f);
    EXPECT_NEAR(chassis.Child(0).Position().y, 0.35f, 0.02f);
    InputFeed::KeyDown(Key::W);
    RunFor(7);
    EXPECT_NEAR(car->Speed(), car->topSpeed, 0.5f);
    EXPECT_NEAR(chassis.Position().x, 0, 0.5f);
    InputFeed::ReleaseAll();
    InputFeed::KeyDown(Key::S);
    // S first brakes the car from top speed and then drives it backwards, so a negative speed
    // marks the end of the braking.
    EXPECT_TRUE(RunUntil([&] { return car->Speed() < 0; }, 1.6f));
    RunFor(3);
    EXPECT_NEAR(car->Speed(), -car->reverseSpeed, 0.5f);
}

TEST_F(CarTest, SwervesOverKerbsAtFullSpeedWithoutRollingOrSpinning) {
    // Kerbs 5 long repeat every 12, leaving gaps of 7, and the first begins at z = 57.5.
    for (int i = 0; i < 20; ++i) Block({0, 0.075f, 60 + 12 * float(i)}, {400, 0.15f, 5});
    Object& camera = Object::Create("Camera");
    camera.Add<CarCamera>();
    InputFeed::KeyDown(Key::W);
    RunFor(5);
    // Right, left, left, right brings the heading roughly back to where it began. W stays down
    // throughout.
    for (const Key key : {Key::D, Key::A, Key::A, Key::D}) {
        const float before = YawOf(chassis.Forward());
        InputFeed::KeyDown(key);
        // False means that 1.5 seconds passed without the car leaning more than about 18 degrees
        // or dropping below a speed of 14.
        EXPECT_FALSE(RunUntil([&] { return chassis.Up().y < 0.95f || car->Speed() < 14; }, 1.5f));
        InputFeed::KeyUp(key);
        EXPECT_NEAR(DeltaAngle(before, YawOf(chassis.Forward())), key == Key::D ? 50 : -50, 25);
    }
    EXPECT_LT(Angle(Flat(camera.Forward()), chassis.Forward()), 20);
}

TEST_F(CarTest, IsStoppedByAWallAndBacksAway) {
    Block({0, 2, 60}, {40, 4, 0.2f});
    InputFeed::KeyDown(Key::W);
    RunFor(7);
    // The near face of the wall is at 59.9, and the car's nose is 2.1 ahead of its centre: 59.9 -
    // 2.1 = 57.8.
    EXPECT_NEAR(chassis.Position().z, 57.8f, 0.3f);
    InputFeed::ReleaseAll();
    InputFeed::KeyDown(Key::S);
    RunFor(2);
    EXPECT_LT(chassis.Position().z, 52);
}

TEST_F(CarTest, RightsItself) {
    // Drops the car from a height of 2, first on its side and then on its roof.
    for (const float roll : {90.f, 180.f}) {
        chassis.SetPosition({0, 2, 0});
        chassis.SetEulerAngles({0, 0, roll});
        RunFor(4);
        EXPECT_GT(chassis.Up().y, 0.99f) << roll;
        EXPECT_EQ(chassis.Require<Vehicle>().WheelsOnGround(), 4) << roll;
    }
}

TEST_F(CarTest, StandsStillWithoutControl) {
    InputFeed::KeyDown(Key::W);
    RunFor(2);
    CarController::activePlayerVehicle->canControl = false;
    RunFor(2);
    EXPECT_NEAR(car->Speed(), 0, 0.02f);

    car->canControl = true;
    controls.SetActive(false);
    RunFor(1);
    EXPECT_NEAR(car->Speed(), 0, 0.02f);
    controls.SetActive(true);
    RunFor(1);
    // W has been down since the start of the test, so the car pulls away without a new key press.
    EXPECT_GT(car->Speed(), 5);
}

} // namespace
} // namespace magpie
