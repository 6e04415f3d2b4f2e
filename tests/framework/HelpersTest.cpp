/*
 * Checks the helpers for colours, angles, curves, numbers, text, lists and object searches with
 * small inputs and results worked out by hand, then the components that relay collisions, react to
 * scene changes, spin an object and run a command. The helper checks mostly call a function and
 * compare its result. The component checks build objects, let frames or time pass, and then
 * compare a list of recorded names, an angle or the log. The last fixture loads the real scene
 * catalogue to make sure that the command component is in none of its scenes.
 */
#include "content/SceneCatalog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/helpers/CloneObject.h"
#include "framework/helpers/DeveloperComponents.h"
#include "framework/helpers/Extensions.h"
#include "framework/helpers/StringExtensionMethods.h"
#include "framework/helpers/ZNCurves.h"
#include "framework/helpers/ZNTools.h"
#include "framework/save/Data.h"
#include "framework/scenes/Relays.h"
#include "framework/scenes/SceneHooks.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace magpie {
namespace {

using namespace KavmoorLibrary::Extensions;
using namespace DevArchitecture;
using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, ParsesColours) {
    // Short forms double each digit, so the alpha 5 of "#0f05" is 0x55, or 85 / 255 = 1/3. A pair
    // that is not hexadecimal counts as 00, as in "#12zz56". Other lengths, the empty text and
    // "Red" with its capital fall back to black.
    const std::pair<const char*, Color> cases[] = {{"#F00", colors::kRed},
                                                   {"#0f05", Color::Hex(0x00FF00, 1 / 3.f)},
                                                   {"#FF000080", {1, 0, 0, 128 / 255.f}},
                                                   {"#12zz56", Color::Hex(0x120056)},
                                                   {"grey", colors::kGrey},
                                                   {"Red", colors::kBlack},
                                                   {"#12", colors::kBlack},
                                                   {"#12345", colors::kBlack},
                                                   {"", colors::kBlack}};
    for (const auto& [text, color] : cases) EXPECT_EQ(ZNTools::ParseColor(text), color) << text;
}

TEST_F(HelpersTest, WrapsAngles) {
    EXPECT_EQ(ZNTools::ClampAngle(-270), -270);
    EXPECT_EQ(ZNTools::ClampAngle(270), -90);
    EXPECT_EQ(ZNTools::ClampAngle360(-90), 270);
    // One turn is taken off before the limits apply: 370 becomes 10 and -400 becomes -40, but 720
    // becomes 360 and stops at 80. Infinity and NaN give 0.
    const std::pair<float, float> cases[] = {{370, 10}, {-400, -40}, {720, 80}, {INFINITY, 0}, {NAN, 0}};
    for (const auto& [angle, clamped] : cases) EXPECT_EQ(DevExtensions::ClampAngle(angle, -80, 80), clamped) << angle;
}

TEST_F(HelpersTest, CurvesPassThroughTheirKnownPoints) {
    // One context serves all the calls. The bias first repeats and then changes, so a value kept
    // in the context for an earlier bias would show up as a wrong result.
    ZNTools::BiasLerpContext context;
    for (const float bias : {0.25f, 0.25f, 0.8f, 0.5f})
        EXPECT_NEAR(ZNTools::BiasedLerp(-0.5f, bias, context), -bias, 1e-4f);
    // At x = 1 a quarter of the way is done; 3t² - 2t³ gives 0.15625, and 2 + 8 * 0.15625 = 3.25.
    EXPECT_FLOAT_EQ(ZNTools::CubicLerp({0, 2}, {4, 10}, 1), 3.25f);
    // With both tangents at a third the curve meets the straight line, which gives 4 at x = 1.
    EXPECT_FLOAT_EQ(ZNTools::TangentLerp({0, 2}, {4, 10}, 1 / 3.f, 1 / 3.f, 1),
                    ZNTools::LinearLerp({0, 2}, {4, 10}, 1));
    // The line through (0, 1) and (2, 5) rises 2 for each unit, so it reaches 7 at 3. The 9 is
    // passed through as the height.
    EXPECT_EQ(ZNTools::LinePoint({0, 1}, {2, 5}, 9, 7), Vec3(3, 9, 7));
}

TEST_F(HelpersTest, RoundsAndCountsBits) {
    EXPECT_EQ(ZNTools::ToInt(2.5), 2);
    EXPECT_THROW(ZNTools::ToInt(3e9), std::overflow_error);
    // 12 is 1100 in binary, so its lowest set bit has index 2; -1 has no clear bit, which is
    // answered with -1.
    EXPECT_EQ(IntExtensions::indexOfFirstTrueBit(12), 2);
    EXPECT_EQ(IntExtensions::indexOfFirstFalseBit(-1), -1);
    // Layer numbers wrap at 32, so 35 falls on layer 3.
    EXPECT_TRUE(LayerMaskExtensions::MaskContains(layers::Mask(3), 35));
}

TEST_F(HelpersTest, TruncatesByCharacters) {
    // In UTF-8 these three characters take 1 + 2 + 3 = 6 bytes; a cut after three bytes would lose
    // the last one.
    EXPECT_EQ(StringExtensionMethods::Truncate("añ€bc", 3), "añ€");
    EXPECT_EQ(StringExtensionMethods::Truncate("ab", 3), "ab");
    EXPECT_EQ(StringExtensionMethods::Truncate("ab", 0), "");
}

TEST_F(HelpersTest, FillsNamedPlaceholders) {
    using namespace StringExtensionMethods;
    struct Player {
        NamedMembers Members() const { return {{"Name", "Bo"}, {"Count", 7}, {"Cash", -1234567.5}, {"Pet", {}}}; }
    };
    // Unknown names, empty braces and an unclosed brace stay in the text as they were, while D3
    // pads 7 to 007.
    EXPECT_EQ(ToString(Player{}, "Hi {Name}, {Missing:X}{}! {Count:D3} {"), "Hi Bo, {Missing:X}{}! 007 {");
    // The first separator stands before the decimals and the second between the thousands.
    EXPECT_EQ(ToString(Player{}, "{Cash:N2}", {",", "."}), "-1.234.567,50");
    // Refused are a member without a value, a number format on text, and an excessive width.
    for (const char* format : {"{Pet}", "{Name:D}", "{Count:D999999}"})
        EXPECT_THROW(ToString(Player{}, format), std::invalid_argument);
}

TEST_F(HelpersTest, CopiesAndDrawsFromLists) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // Has to be a copy, since the shuffle below reorders the list in place.
    const auto before = DevExtensions::DevToList(&list);
    ShuffleListExtensions::Shuffle(list);
    EXPECT_NE(list, before);
    const std::vector<int> drawn{ShuffleListExtensions::RemoveRandom(list)};
    // The drawn element is put back, so nothing may be lost or doubled; the order is free because
    // of the shuffle.
    EXPECT_THAT(DevExtensions::Append(&list, &drawn), testing::UnorderedElementsAreArray(before));
    list.clear();
    EXPECT_THROW(ArrayExtensions::random(list), std::out_of_range);

    const ZNDataManagement::DataArray<int> record{before};
    EXPECT_EQ(ZNTools::CloneObject(&record).values, before);
    EXPECT_THROW(ZNTools::CloneObject(&colors::kRed), std::invalid_argument);
}

TEST_F(HelpersTest, FindsObjectsByDistanceAndName) {
    Object& me = Object::Create("Me");
    // Both twins are 2 away from the parent and share a name. The distance search settles the tie
    // for the earlier one, at index 1, and the child check finds the first child of that name, so
    // it denies the second twin.
    std::vector<Ref<Object>> points{me.AddChild("Far", {9, 0, 0}), me.AddChild("Twin", {0, 0, 2}),
                                    me.AddChild("Twin", {2, 0, 0})};
    EXPECT_EQ(ZNTools::MiniDistanceFormlist(me, points), 1);
    EXPECT_TRUE(DevExtensions::isChild(me, points[1].Get()));
    EXPECT_FALSE(DevExtensions::isChild(me, points[2].Get()));
    EXPECT_EQ(ZNTools::DistanceSortlist(me, points).back()->name, "Far");

    me.tag = "Enemy";
    // The sort above has reordered the list itself, so its back is now the child at x = 9, within
    // reach of the sensor of radius 1 at x = 8. The tag is on the parent, so the sensor must look
    // above the object that holds the collider.
    points.back()->Add<BoxCollider>();
    EXPECT_TRUE(ZNTools::Sensor(Vec3{8, 0, 0}, 1, layers::kAll, "Enemy"));
    EXPECT_FALSE(ZNTools::Sensor(me, 1, layers::kAll, "Enemy"));
}

TEST_F(HelpersTest, ARelayKeepsOneActionForEachPhase) {
    std::vector<std::string> seen;
    BoxCollider& gate = Object::Create("Gate").Add<BoxCollider>();
    gate.isTrigger = true;
    ZNGS::ZNTrigger::OnEnter(gate, [&](Collider&) { seen.push_back("replaced"); });
    // A second action for the same phase takes the place of the first, so "replaced" must not turn
    // up.
    ZNGS::ZNTrigger::OnEnter(gate, [&](Collider& other) { seen.push_back(other.Owner().name); });
    ZNGS::ZNTrigger::OnExit(gate, [&](Collider&) { seen.push_back("left"); });
    // Starts above the gate and falls through it, which gives one entry and one exit.
    Object& ball = Object::Create("Ball", {0, 3, 0});
    ball.Add<SphereCollider>();
    ball.Add<RigidBody>();
    RunFor(2);
    EXPECT_THAT(seen, ElementsAre("Ball", "left"));
}

class SceneHooksTest : public EngineTest {
protected:
    SceneHooksTest() : EngineTest({{"Empty", [] {}}}) {}
};

TEST_F(SceneHooksTest, FireOnTheirChangesButNotOnAnUnload) {
    std::vector<std::string> seen;
    Object& hooks = Object::Create("Hooks");
    auto& onEvent = hooks.Add<ZNGS::OnEvent>();
    auto& triggers = hooks.Add<DevTriggers>();
    // The components are already enabled when these listeners are added, so the list begins with
    // "start" and not with an enable.
    for (auto [list, name] : {std::pair{&onEvent.start, "start"},
                              {&onEvent.onEnable, "enable"},
                              {&onEvent.onDisable, "disable"},
                              {&triggers.OnEnableEvent, "dev enable"},
                              {&triggers.OnDisableEvent, "dev disable"}})
        list->Add([&seen, name] { seen.push_back(name); });
    Frames();
    hooks.SetActive(false);
    hooks.SetActive(true);
    Frames();
    // Takes the hooks away with their scene; no second pair of disable entries may follow.
    Scenes::Load("Empty");
    Frames();
    EXPECT_THAT(seen, ElementsAre("start", "disable", "dev disable", "enable", "dev enable"));
}

TEST_F(HelpersTest, ASpinTurnsInGameTime) {
    DevRotateObject& spin = Object::Create("Spin").Add<DevRotateObject>();
    spin.rotationSpeed = {0, 90, 0};
    RunFor(1);
    EXPECT_NEAR(spin.Owner().LocalEuler().y, 90, 2);
    // At scale 0 the second run adds no game time, so the angle must stay at 90.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(spin.Owner().LocalEuler().y, 90, 2);
}

TEST_F(HelpersTest, TheCommitToolStartsOnlyItsInterpreterAndLogsItsAbsence) {
    // A stand-in `cmd` that prints the words it was given, and a search path that holds nothing else.
    const std::string bin = Application::DataPath("bin");
    std::filesystem::create_directory(bin);
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string path = std::getenv("PATH");
    setenv("PATH", bin.c_str(), 1);
    Object::Create("Tool").Add<GitCommandExecutor>();
    Frames();
    EXPECT_EQ(Logged("Error in command: git commit -am , "), 1);

    // Brackets around each word show where one argument ends and the next begins, so the whole git
    // command, trailing blank included, can be seen to arrive as a single argument.
    std::ofstream{bin + "/cmd"} << "#!/bin/sh\nfor word in \"$0\" \"$@\"; do printf '[%s]' \"$word\"; done\necho\n";
    std::filesystem::permissions(bin + "/cmd", std::filesystem::perms::owner_all);
    Object::Create("Tool").Add<GitCommandExecutor>();
    Frames();
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(Logged("[" + bin + "/cmd][/c][git commit -am ]"), 1);
}

/// Every scene of the game, as the game would build it.
class GameScenes : public EngineTest {
protected:
    GameScenes() : EngineTest(SceneCatalog()) {}
};

TEST_F(GameScenes, NoneHoldsTheCommitTool) {
    for (const SceneDefinition& scene : SceneCatalog()) {
        Scenes::Load(scene.name);
        Frames();
        EXPECT_THAT(Object::FindComponents<GitCommandExecutor>(Search::IncludeInactive), testing::IsEmpty())
            << scene.name;
    }
}

} // namespace
} // namespace magpie
