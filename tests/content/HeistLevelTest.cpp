/*
 * Reads heist levels from JSON, builds them into a running world and checks that they can be
 * played. The first tests splice small fields into a valid level and compare the error text; later
 * ones build a level, run a frame and work its targets, locks, cars and mission props by hand. The
 * tests over the shipped levels ask the NavMesh for paths from the spawn point to whatever the
 * player must reach. Each build needs a list of Objectives large enough for the level's sets, and
 * Restart comes before a second build in the same test.
 */
#include "content/economy/EconomyObjects.h"
#include "content/heist/HeistBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/GamePlayManager.h"
#include "heist/goals/PathArrowsAnimator.h"
#include "heist/watchers/EnemyController.h"
#include "kits/car/CarController.h"
#include "kits/markers/HudMarkers.h"
#include "locks/PKContainer.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace magpie::content {
namespace {

struct HeistLevelTest : EngineTest {
    /// A valid level of one objective, with `fields` added or put in place of its own.
    static Json Level(const std::string& fields) {
        // The given fields go last, so a key such as "objectives" that is given again stands after
        // the base one and wins. A comma already precedes them, so an empty string would leave a
        // trailing comma in the JSON.
        return Json::Parse(R"({"title": "Test", "place": "cottage", "spawn": {"at": "spawn"},
            "objectives": [{"text": "Take it", "targets": [{"item": 51, "at": "study:1"}]}], )" +
                               fields + "}",
                           "test.json");
    }
    // Only reads the level and builds nothing, so it reports just what can be told without the
    // place itself. An exception other than DataError passes through and fails the test; a level
    // that reads well gives "no error", which the tests compare as text.
    static std::string ErrorOf(const std::string& fields) {
        try {
            ReadHeistLevel(Level(fields), "test.json");
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
    void CheckWalks(const LevelBook& book, int index);
};

TEST_F(HeistLevelTest, MistakesAreNamedWithTheirFileAndField) {
    // Each row holds the fields to add and a part of the message they must bring. Some rows ask
    // for the file name and the wording, others just for the path of the field, such as
    // "cameras[0].at". Indices count from 0, so "locks[1]" is the second lock, the one that
    // repeats an id. Limits differ by owner: a view of 200 degrees is too wide for a camera, which
    // stops at 180, while a guard may have up to 360.
    const std::pair<const char*, const char*> cases[] = {
        {R"("loot": [{"item": 52, "at": "hall"}])", "test.json: loot[0].item: loose loot takes an item below 50"},
        {R"("objectives": [{"text": "a", "targets": [{"item": 9, "at": "hall"}]}])",
         "objectives[0].targets[0].item: an objective takes an item from 50 up"},
        {R"("loot": [{"item": 999, "at": "hall"}])", "loot[0].item: the catalogue has no item 999"},
        {R"("objectives": [{"text": "a", "targets": [{"place": "kerb", "item": 51, "at": "hall"}]}])",
         "objectives[0].targets[0]: a target is an \"item\", a \"place\", a \"finish\", a lock to \"open\""},
        {R"("objectives": [{"text": "a", "targets": [{"open": "fuses"}]}])",
         "objectives[0].targets[0]: the level has no lock called \"fuses\""},
        {R"("objectives": [{"text": "a", "targets": [{"item": 51, "in": "box"}]}], "locks": [{"bomb": [0, 5], "id": "box"}])",
         "objectives[0].targets[0].in: \"box\" is not a safe or drawers"},
        {R"("objectives": [{"text": "a", "targets": [{"item": 51, "in": "s", "at": "hall"}]}])",
         "targets[0].at: an item"},
        {R"("objectives": [{"text": "a", "targets": [{"place": "kerb", "in": "s"}]}])", "targets[0].in: only an item"},
        {R"("locks": [{"safe": [0, 5], "id": "s"}, {"safe": [2, 5], "id": "s"}])", "locks[1]: another lock is called"},
        {R"("locks": [{"safe": [0, 5], "cameras": true}])", "locks[0].cameras: only a panel switches cameras"},
        {R"("locks": [{"vault": "hall>study", "lock": "safe"}])", "locks[0].lock: a vault is blown open"},
        {R"("locks": [{"door": "hall>study", "charge": 3}])", "locks[0].charge: only a vault has a charge"},
        {R"("objectives": [{"text": "a", "targets": []}])", "objectives[0].targets: an objective needs"},
        {R"("objectives": [])", "objectives: a level needs at least one objective"},
        {R"("guards": [{"route": [[0, 5]], "speed": 0}])", "guards[0].speed: expected a number above 0"},
        {R"("floodlights": [{"at": [0, 5], "range": 0}])", "floodlights[0].range: expected a number above 0"},
        {R"("floodlights": [{"at": [0, 5], "rooms": ["hall"]}])", "floodlights[0].rooms: is not a known field"},
        {R"("guards": [{"route": [[0, 5]], "view": {"angle": 400}}])", "guards[0].view.angle: expected at most 360"},
        {R"("guards": [{"rout": [[0, 5]]}])", "guards[0]"},
        {R"("cameras": [{"at": [0, 5], "view": {"angle": 200}}])", "cameras[0].view.angle: expected at most 180"},
        {R"("cameras": [{"yaw": 90}])", "cameras[0].at"},
        {R"("dogs": [{"at": [0, 5], "coat": 7}])", "dogs[0].coat: expected 0, 1 or 2"},
        {R"("guards": [{"route": [[0, 5]], "alert": 0}])", "guards[0].alert: expected a number above 0"},
        {R"("dogs": [{"at": [0, 5], "alert": -1}])", "dogs[0].alert: expected a number above 0"},
        {R"("lasers": [{"from": [0, 5], "to": [2, 5], "off": 2}])", "lasers[0].on"},
        {R"("lasers": [{"from": [0, 5], "to": [2, 5], "delay": -1}])", "lasers[0].delay: expected 0 or more"},
        {R"("objectives": [{"text": "a", "targets": [{"finish": "kerb"}, {"item": 51, "at": "hall"}]}])",
         "objectives[0].targets[0]: only the very last target may be a \"finish\""},
        {R"("contract": {"location": 4, "targets": [{"item": 53, "at": "hall"}]})",
         "contract.targets[0].item: no contract asks for item 53 at location 4"},
        {R"("contract": {"location": 4, "targets": [{"item": 52, "at": "hall"}]})",
         "contract.targets: a contract may ask for item 59, which has no place here"},
        {R"("contract": {"location": 7, "targets": [{"item": 67, "car": [0, 5], "at": [0, 5]}]})",
         "contract.targets[0]: a target stands \"at\" a point or in a \"car\""},
        {R"("contract": {"location": 7, "targets": [{"item": 67, "at": [0, 5], "vehicle": "taxi"}]})",
         "contract.targets[0].vehicle: only a \"car\" has a vehicle"},
        {R"("contract": {"location": 7, "targets": [{"item": 67, "car": [0, 5], "vehicle": "bus"}]})",
         "contract.targets[0].vehicle"},
        {R"("time": 3)", "time"},
        {R"("locks": [{"safe": [0, 5], "door": "front"}])", "locks[0]: a lock is on one"},
        {R"("locks": [{"door": "front", "loot": [9]}])", "locks[0].loot: only a safe or drawers hold loot"},
        {R"("locks": [{"safe": [0, 5], "loot": [52]}])", "locks[0].loot[0]: loose loot takes an item below 50"},
        {R"("locks": [{"safe": [0, 5], "lock": "padlock"}])", "locks[0].lock: a lock is"},
        {R"("locks": [{"panel": [0, 5], "lock": {"kind": "panel", "difficulty": 4}}])", "difficulty"},
        {R"("picks": [{"at": [0, 5], "count": 0}])", "picks[0].count: expected at least 1"},
        {R"("switches": [{"at": [0, 5], "rooms": []}])", "switches[0].rooms: a switch puts out the lights"},
        {R"("switches": [{"at": [0, 5]}])", "switches[0].rooms"},
        {R"("objectives": [{"text": "a", "targets": [{"atm": [0, 5], "mug": [2, 5]}]}])", "targets[0]: a target is"},
        {R"("objectives": [{"text": "a", "targets": [{"car": [0, 5]}]}])", "targets[0].getaway"},
        {R"("objectives": [{"text": "a", "targets": [{"car": [0, 5], "getaway": [0, 9], "vehicle": "bus"}]}])",
         "targets[0].vehicle"},
        {R"("objectives": [{"text": "a", "targets": [{"atm": [0, 5], "getaway": [0, 9]}]}])",
         "targets[0].getaway: only a \"car\" or a \"truck\""},
        {R"("objectives": [{"text": "a", "targets": [{"rob": [0, 5], "crowd": 3}]}])", "targets[0].crowd: only a"},
        {R"("objectives": [{"text": "a", "targets": [{"mug": [0, 5], "crowd": 9}]}])", "expected 0 to 6"},
        {R"("objectives": [{"text": "a", "targets": [{"truck": [0, 5], "getaway": [0, 9]}, {"place": [0, 2]}]}])",
         "targets[0]: only the very last target may be"},
        {R"("objectives": [{"text": "a", "targets": [{"car": [0, 5], "getaway": [0, 9]}, {"place": [0, 2]}]}])",
         "targets[0]: only the very last target may be a \"finish\" or a \"truck\", and a \"car\" the last of its set"},
        {R"("gates": [{"at": [0, 5], "width": 0}])", "gates[0].width: expected a number above 0"},
        {R"("breakables": [{"prop": "piano_stool", "at": [0, 5]}])", "breakables[0].prop"},
        {R"("breakables": [{"at": [0, 5]}])", "breakables[0].prop"},
        {R"("missions": [{"kind": "vault", "at": [0, 5]}])", "missions[0].kind: a mission prop is"},
        {R"("missions": [{"kind": "door"}])", "missions[0].at"},
        {R"("vanish": 1)", "vanish"},
    };
    // A row that fails prints its fields and the rows after it still run.
    for (const auto& [fields, expected] : cases) EXPECT_THAT(ErrorOf(fields), testing::HasSubstr(expected)) << fields;
    // A route may be a single bare point instead of a list of points.
    EXPECT_EQ(ErrorOf(R"("guards": [{"route": [0, 5]}])"), "no error");
    // The near neighbours of rows refused above: the car ends its set, a crowd of 0 is the lowest
    // allowed, and the gate leaves out its width.
    EXPECT_EQ(ErrorOf(R"("objectives": [{"text": "a", "targets": [{"atm": [0, 5]}, {"mug": [0, 7], "crowd": 0},
        {"car": [0, 5], "vehicle": "taxi", "getaway": [0, 9]}]}], "gates": [{"at": [0, 5]}],
        "breakables": [{"prop": "boxes", "at": [1, 5]}])"),
              "no error");
    // Loot of 9 and 10 stays below 50, and neither lock needs an id while no target refers to it.
    EXPECT_EQ(ErrorOf(R"("locks": [{"door": "hall>study"}, {"safe": [0, 5], "yaw": 90, "loot": [9, 10]}])"),
              "no error");
    // A door without an id is opened by its own place, "hall>study", while the safe is found by
    // its id. The objectives name locks that come later in the text, so the order of the two
    // fields must not matter.
    EXPECT_EQ(ErrorOf(R"("objectives": [{"text": "a", "targets": [{"open": "hall>study"}, {"item": 51, "in": "s"}]}],
                         "locks": [{"door": "hall>study"}, {"safe": [0, 5], "id": "s"}, {"vault": "hall>kitchen"}])"),
              "no error");
}

TEST_F(HeistLevelTest, APointThatThePlaceLacksFailsWhileBuilding) {
    // One set for the level's one objective. The last argument of BuildHeistLevel, 0 here, is the
    // index in this list where the level's sets begin.
    std::vector<Objectives> sets(1);
    // Reading happens outside EXPECT_THROW, so the unknown room must get past the reader: which
    // rooms exist is known only once the place is built.
    const HeistLevel level = ReadHeistLevel(Level(R"("loot": [{"item": 9, "at": "attic:1"}])"), "test.json");
    EXPECT_THROW(
        try { BuildHeistLevel(level, sets, 0); } catch (const DataError& error) {
            // The inner catch checks the message, then throws again so that EXPECT_THROW can still
            // check the type.
            EXPECT_THAT(error.what(), testing::HasSubstr("test.json: loot[0].at: no room or prop \"attic\""));
            throw;
        },
        DataError);
}

TEST_F(HeistLevelTest, AGuardsAlertRateComesFromHisLevelOrElseFromTheGuardsUsualOne) {
    std::vector<Objectives> sets(1);
    const HeistLevel level =
        ReadHeistLevel(Level(R"("guards": [{"route": [[0, 9]], "alert": 2}, {"route": [[2, 9]]}])"), "test.json");
    BuildHeistLevel(level, sets, 0);
    const auto* quick = Object::Find("Guard 1")->Get<EnemyController>();
    const auto* usual = Object::Find("Guard 2")->Get<EnemyController>();
    // The controller holds its rate per physics step, so the level's 2 arrives multiplied by the
    // length of one step.
    EXPECT_FLOAT_EQ(quick->alertSpeed, 2 * Time::kPhysicsStep);
    // The second guard gives no rate. Comparing with a fresh controller keeps this right when the
    // default changes.
    EXPECT_FLOAT_EQ(usual->alertSpeed, EnemyController{}.alertSpeed);
}

TEST_F(HeistLevelTest, ATargetThatCannotBeWalkedToIsRefusedWhenTheLevelLoads) {
    // In the first row the target in the study can be reached and the point at z = 90 cannot, so
    // the message must carry index 1. In the second the fault lies in the first objective,
    // although the later one is fine.
    const std::pair<const char*, const char*> cases[] = {
        {R"("objectives": [{"text": "a", "targets": [{"item": 51, "at": "study:1"}, {"place": [0, 90]}]}])",
         "test.json: objectives[0].targets[1]: cannot be walked to from the spawn point"},
        {R"("objectives": [{"text": "a", "targets": [{"item": 51, "at": [60, 1, 0]}]}, {"text": "b", "targets": [{"place": "kerb"}]}])",
         "test.json: objectives[0].targets[0]: cannot be walked to"},
    };
    for (const auto& [fields, expected] : cases) {
        // Each row starts over, so that nothing built for the row before can be walked on or
        // found.
        Restart();
        // The second row has two objectives and needs two sets; the first leaves one of them
        // unused.
        std::vector<Objectives> sets(2);
        const HeistLevel level = ReadHeistLevel(Level(fields), "test.json");
        try {
            // The error may come from the build or from the first frame after it, so both stand
            // inside the try. Getting past both counts as a failure.
            BuildHeistLevel(level, sets, 0);
            Frames();
            ADD_FAILURE() << fields;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(expected)) << fields;
        }
    }
}

/// The shipped assets, with `folder` under levels/ made of the given files, by name and text.
class DamagedAssets {
public:
    // Makes a temporary asset directory that links to the shipped one, except for one level folder
    // with files of its own. The shipped path is taken before the environment variable changes,
    // since afterwards lookups lead to the copy. An object of this class must exist before the
    // LevelBook or ContractLevel call that is to see the damage.
    DamagedAssets(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files)
        : shipped_(Assets::Directory()) {
        namespace fs = std::filesystem;
        // A real directory and not a link: the replaced folder is created inside it, and through a
        // link it would land among the shipped assets.
        fs::create_directory(fs::path{copy_.Path()} / "levels");
        for (const fs::directory_entry& entry : fs::directory_iterator{shipped_})
            if (entry.path().filename() != "levels")
                fs::create_symlink(entry.path(), fs::path{copy_.Path()} / entry.path().filename());
        // The other level folders are linked one by one, and the folder to replace is left out so
        // that its name is free.
        for (const fs::directory_entry& entry : fs::directory_iterator{fs::path{shipped_} / "levels"})
            if (entry.path().filename() != folder)
                fs::create_directory_symlink(entry.path(), fs::path{copy_.Path()} / "levels" / entry.path().filename());
        fs::create_directories(fs::path{copy_.Path()} / "levels" / folder);
        // Files that are not listed simply do not exist, which is how a test makes a missing
        // level. Each temporary stream closes at the end of its statement, so the text is written
        // before anyone reads it.
        for (const auto& [name, text] : files) std::ofstream{fs::path{copy_.Path()} / "levels" / folder / name} << text;
        // The 1 replaces a value that is already set.
        setenv("MAGPIE_ASSETS", copy_.Path().c_str(), 1);
    }
    // The variable holds for the whole process and must not outlive the directory. This body runs
    // before copy_ is destroyed, so the path is withdrawn first.
    ~DamagedAssets() { unsetenv("MAGPIE_ASSETS"); }

private:
    std::string shipped_;
    Files::TemporaryDirectory copy_;
};

TEST_F(HeistLevelTest, ABadLevelNamesItselfAndTheOthersKeepTheirPlaces) {
    const std::string good = Assets::ReadText("levels/stealth/02.json");
    // Of five places, 01 and 04 hold a good level, 02 breaks off in the middle of its JSON, and 03
    // and 05 have no file. The text file must be reported and take no place.
    const DamagedAssets assets{"damaged",
                               {{"01.json", good}, {"02.json", "{\"title\": 3"}, {"04.json", good}, {"notes.txt", ""}}};
    const LevelBook book{"damaged", 5};
    ASSERT_EQ(book.LevelCount(), 5);
    // The good level has three sets, and a level that cannot be read still counts as one. The sets
    // therefore begin at 0, 3, 4, 5 and 8, and level 04 keeps its place whatever is wrong before
    // it.
    EXPECT_EQ(book.SetsPerLevel(), (std::vector<int>{3, 1, 1, 3, 1}));
    // Levels count from 0 and files from 1, so 3 is 04.json, a copy of 01.json.
    EXPECT_EQ(book.Read(3).title, book.Read(0).title);
    EXPECT_EQ(book.Title(3), book.Read(0).title);
    // Asking for the title of a broken level gives an empty text, where Read throws.
    EXPECT_EQ(book.Title(1), "");
    // Making the book survived these three levels and only logged them; the error itself comes
    // when one of them is read.
    for (const auto& [level, named] : {std::pair{1, "levels/damaged/02.json: parse error"},
                                       {2, "levels/damaged/03.json: the asset is missing"},
                                       {4, "levels/damaged/05.json"}})
        EXPECT_THAT([&] { book.Read(level); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(named))) << level;
    EXPECT_EQ(Logged("cannot be played"), 3);
    EXPECT_EQ(Logged("notes.txt: not a level"), 1);
}

TEST_F(HeistLevelTest, AContractLevelThatIsMissingNamesItselfAndAnUnknownPlaceHasNone) {
    const DamagedAssets assets{"contract", {}};
    // A known location whose file is gone is an error that names the file, while a number past the
    // last location quietly gives no level.
    EXPECT_THAT([] { ContractLevel(ContractLocation::kBank); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("levels/contract/04.json: the asset is missing")));
    EXPECT_FALSE(ContractLevel(ContractLocation::kLast + 1));
}

TEST_F(HeistLevelTest, EveryTargetAndPatrolOfEveryLevelCanBeWalkedToFromTheSpawnPoint) {
    for (const LevelBook* mode : {&StealthLevels(), &CrazyLevels(), &OutdoorLevels()})
        for (int index = 0; index < mode->LevelCount(); ++index) CheckWalks(*mode, index);
}

// The first level of a mode greets the player with "Unlock Door and Steal Cash".
TEST_F(HeistLevelTest, TheFirstStealthLevelKeepsItsCashBehindALockedDoor) {
    const HeistLevel level = StealthLevels().Read(0);
    std::vector<Objectives> sets(std::size_t(StealthLevels().SetCount()));
    const BuiltLevel built = BuildHeistLevel(level, sets, 0);
    Frames();
    const Object& cash = *sets[0].targets.at(0);
    EXPECT_THAT(cash.name, testing::HasSubstr("Money"));
    const Vec3 start = built.spawn->Position();
    // A path counts when it is complete and ends within 1.5 of the cash. Height is left out of the
    // distance, since the cash may lie above the floor.
    const auto arrives = [&](int areas) {
        const NavPath path = NavMesh::FindPath(start, cash.Position(), areas);
        return path.Complete() && Distance(Flat(path.corners.back()), Flat(cash.Position())) <= 1.5f;
    };
    // Both answers are needed: the first shows that the cash is shut off, the second that a locked
    // door is what shuts it off and that the level can still be won.
    EXPECT_FALSE(arrives(navAreas::kPassable));
    EXPECT_TRUE(arrives(navAreas::kAll));
}

TEST_F(HeistLevelTest, ATargetInASafeShowsOnceItOpensAndAPanelPutsTheCamerasOut) {
    const HeistLevel level =
        ReadHeistLevel(Level(R"("objectives": [{"text": "a", "targets": [{"open": "fuses"}, {"item": 51, "in": "s"}]}],
                 "locks": [{"panel": [0.5, 6], "id": "fuses", "cameras": true}, {"safe": [-0.5, 10], "id": "s"}],
                 "cameras": [{"at": [0, 8]}, {"at": [0, 11], "yaw": 180}])"),
                       "test.json");
    std::vector<Objectives> sets(1);
    BuildHeistLevel(level, sets, 0);
    Frames();
    // Target 0 is the lock to open and target 1 the item in the safe.
    Object& held = *sets[0].targets.at(1);
    held.SetActive(true); // as its turn in the chain does
    // The item's own flag is now on, so what hides it must be something above it that is still
    // off. Checking ActiveSelf here would miss that.
    EXPECT_FALSE(held.ActiveInHierarchy());
    // Calls what a solved lock calls, without playing the lock. The container sits on a child, so
    // the thing's name is read from the parent.
    const auto open = [](std::string_view thing) {
        for (auto* lock : Object::FindComponents<PKToolkit::PKContainer>())
            if (lock->Owner().Parent()->name == thing) lock->SuccessCalls.Invoke();
    };
    // Counts the cameras that still see, 0 to 2. A view counts as out when it or anything above it
    // is off.
    const auto views = [] {
        int seeing = 0;
        for (const char* camera : {"Camera 1", "Camera 2"})
            seeing += int(Object::Find(camera)->FindChild("Head")->FindChild("View")->ActiveInHierarchy());
        return seeing;
    };
    EXPECT_EQ(views(), 2);
    // The safe lacks "cameras": true, so opening it must leave both views on; the panel has it and
    // puts both out.
    open("Safe");
    EXPECT_TRUE(held.ActiveInHierarchy());
    EXPECT_EQ(views(), 2);
    open("ElectricalPanel");
    EXPECT_EQ(views(), 0);
}

TEST_F(HeistLevelTest, AStolenCarsDoorStaysOpenWhileItWaitsAndSwingsShutOnceItIsDriven) {
    const HeistLevel level = ReadHeistLevel(
        Level(R"("place": "street", "spawn": {"at": [-30, 4.6]}, "objectives": [{"text": "Drive", "targets":
                 [{"car": [-3.5, -2.4], "yaw": 90, "vehicle": "pickup", "getaway": [30, -2], "size": [6, 6]}]}])"),
        "test.json");
    std::vector<Objectives> sets(1);
    BuildHeistLevel(level, sets, 0);
    Frames();
    sets[0].targets.at(0)->SetActive(true); // as its turn in the chain does
    Frames();
    // The stolen car is known by its "Door" child with an Animator, since other cars may stand in
    // the street. The loop keeps the last match.
    Object* found = nullptr;
    for (auto* driven : Object::FindComponents<CarController>())
        if (Object* hinge = driven->Owner().FindChild("Door"); hinge && hinge->Get<Animator>())
            found = &driven->Owner();
    // Fatal, because the next line follows the pointer.
    ASSERT_NE(found, nullptr);
    Object& car = *found;
    Object& door = *car.FindChild("Door");
    const auto swung = [&] { return std::abs(door.LocalEuler().y); };
    door.Get<Animator>()->SetEnabled(true); // as its button does
    // Nobody drives during this time, so the door has to open and then stay so.
    RunFor(1.5f);
    EXPECT_GT(swung(), 50);
    // Naming the car as the player's vehicle is what counts as driving it; no input is fed.
    CarController::activePlayerVehicle = car.Get<CarController>();
    RunFor(1);
    // The field is static, so it is cleared before the test ends and no later test finds a car in
    // use.
    CarController::activePlayerVehicle = {};
    EXPECT_LT(swung(), 0.5f);
}

TEST_F(HeistLevelTest, MissionPropsOpenForThePlayerAndTheChargeWaitsForHim) {
    // The four props are named by their place in this list, counted from 1: "Mission 1: entry" up
    // to "Mission 4: charge".
    const HeistLevel level = ReadHeistLevel(Level(R"("missions": [{"kind": "entry", "at": [3, 3]},
        {"kind": "boards", "at": [-3, 3]}, {"kind": "door", "at": [-3, 8]}, {"kind": "charge", "at": [3, 9]}])"),
                                            "test.json");
    std::vector<Objectives> sets(1);
    BuildHeistLevel(level, sets, 0);
    auto& flow = Object::Create("Level").Add<GamePlayManager>();
    // A plain object serves as the button. It starts switched off, so finding it on later means
    // that a prop has offered it.
    flow.lockPickButton = Object::Create("Unlock");
    flow.lockPickButton->SetActive(false);
    // The thief is a bare body with the player's tag, a collider for the sensors to meet and a
    // kinematic RigidBody, so that only SetPosition moves him and neither gravity nor a blast can.
    Object& thief = Object::Create("Thief", {0, 0, 0});
    thief.tag = DevGameConstants::PLAYER_TAG;
    thief.Add<BoxCollider>(Vec3{0.5f, 1.8f, 0.5f}, Vec3{0, 0.9f, 0});
    thief.Add<RigidBody>().isKinematic = true;
    Frames();
    // Find must succeed here, as its result is followed at once; a wrong number or kind would
    // crash rather than fail.
    const auto leaf = [](int index, const char* kind, const char* part) {
        return Object::Find(fmt::format("Mission {}: {}", index, kind))->FindChild(part);
    };
    // Angles read back in [0, 360): how far from rest, either way.
    const auto turned = [](float angle) { return std::min(angle, 360 - angle); };
    RunFor(1.5f);
    EXPECT_GT(turned(leaf(1, "entry", "Door")->LocalEuler().y), 50) << "the back door swings open by itself";
    const auto heldShut = [&] { return turned(leaf(3, "door", "Door")->LocalEuler().y) < 1; };
    const auto prised = [&] { return turned(leaf(2, "boards", "Boards")->LocalEuler().z) > 50; };
    // The state at rest, taken before the thief goes near, so that the later checks show a change.
    EXPECT_TRUE(heldShut());
    EXPECT_FALSE(prised());
    Object& charge = *leaf(4, "charge", "Charge");
    EXPECT_FALSE(charge.ActiveSelf());

    const auto offered = [&] { return flow.lockPickButton->ActiveSelf(); };
    // One unit in front of the boards, which stand at z = 3.
    thief.SetPosition({-3, 0, 2});
    RunFor(1.5f);
    EXPECT_TRUE(prised());
    EXPECT_FALSE(offered()) << "no door is ahead of the cupboard's sensor";
    // One unit in front of the door at z = 8 and four past the boards, so this one move tests both
    // the leaving and the arriving.
    thief.SetPosition({-3, 0, 7});
    RunFor(1.5f);
    EXPECT_FALSE(prised()) << "the boards fall back once he has gone";
    EXPECT_TRUE(offered()) << "standing at the keypad offers the button";
    EXPECT_TRUE(heldShut()) << "only the button opens it";
    thief.SetPosition({3, 0, 3});
    RunFor(0.5f);
    EXPECT_FALSE(offered()) << "walking off takes the offer away";
    // The resting place is noted before the thief comes within reach, as the blast moves the crate
    // from there.
    const Vec3 crate = leaf(4, "charge", "Crate")->Position();
    // Two units short of the charge at z = 9.
    thief.SetPosition({3, 0, 7});
    RunFor(1);
    EXPECT_TRUE(charge.ActiveSelf());
    EXPECT_GT(Length(leaf(4, "charge", "Crate")->Position() - crate), 0.3f) << "the blast throws the crates";
}

TEST_F(HeistLevelTest, OnlookersGatherAtTheFirstCashMachineAndTheAlarmLightsOverTheLast) {
    const HeistLevel level = ReadHeistLevel(
        Level(R"("place": "street", "spawn": {"at": [-30, 4.6]}, "objectives": [{"text": "Rob", "targets":
                 [{"atm": [-6, 6.4], "yaw": 180}, {"atm": [6, 6.4], "yaw": 180}, {"place": [20, 0]}]}])"),
        "test.json");
    std::vector<Objectives> sets(1);
    BuildHeistLevel(level, sets, 0);
    Frames();
    // The props start switched off, and a search without IncludeInactive would not find them to
    // ask.
    const auto shown = [](const char* name) { return Object::Find(name, Search::IncludeInactive)->ActiveSelf(); };
    Object& first = *sets[0].targets.at(0);
    Object& second = *sets[0].targets.at(1);
    // As the objective chain does: each comes up in turn and is put away once done.
    first.SetActive(true);
    Frames();
    EXPECT_TRUE(HudMarkers::visible);
    EXPECT_FALSE(shown("Onlookers"));
    // No frame runs between this and the checks below, so the onlookers, the marker and later the
    // beacon must react within SetActive itself.
    first.SetActive(false);
    EXPECT_TRUE(shown("Onlookers"));
    EXPECT_TRUE(Object::Find("Onlookers")->FindChild("Crowd")->ActiveSelf());
    EXPECT_FALSE(HudMarkers::visible);
    EXPECT_FALSE(shown("Alarm beacon"));
    // The marker comes back with the second machine. Switching that off must light the beacon and
    // not bring the marker down, unlike the first.
    second.SetActive(true);
    EXPECT_TRUE(HudMarkers::visible);
    second.SetActive(false);
    EXPECT_TRUE(shown("Alarm beacon"));
    EXPECT_TRUE(HudMarkers::visible) << "the way to the getaway keeps its marker";
}

TEST_F(HeistLevelTest, EveryContractTargetAndGetawayCanBeWalkedToFromTheSpawnPoint) {
    int levels = 0;
    for (int location = ContractLocation::kFirstHouse; location <= ContractLocation::kLast; ++location) {
        const std::optional<HeistLevel> level = ContractLevel(location);
        // A location without a level is passed over here, and the count after the loop then fails,
        // so a lost level does not go unnoticed.
        if (!level) continue;
        SCOPED_TRACE(level->source);
        ++levels;
        Restart();
        std::vector<Objectives> sets(1);
        const BuiltLevel built = BuildHeistLevel(*level, sets, 0);
        Frames();
        const Vec3 start = built.spawn->Position();
        // The getaway comes first, then each contract target, found by its name in the catalogue
        // whether or not it is switched on yet.
        std::vector<Vec3> goals{built.finish->Position()};
        for (const LevelLoot& target : level->contract->targets)
            goals.push_back(Object::Find(CatalogueItem(target.item).Name, Search::IncludeInactive)->Position());
        for (const Vec3 goal : goals) {
            // From the ground under it: a target on a car's bonnet would otherwise be looked for on the car.
            const NavPath path = NavMesh::FindPath(start, goal * Vec3{1, 0, 1});
            EXPECT_TRUE(path.Complete() && Distance(Flat(path.corners.back()), Flat(goal)) <= 1.5f) << goal.x;
        }
    }
    EXPECT_EQ(levels, ContractLocation::kLast);
}

TEST_F(HeistLevelTest, TheShopFrontsOfACityShopStandOnTheirPlotsInAnotherOrderFromOnePlayToTheNext) {
    int streets = 0;
    for (int location = ContractLocation::kFirstHouse; location <= ContractLocation::kLast; ++location) {
        const std::optional<HeistLevel> level = ContractLevel(location);
        // Only levels that list shop signs have fronts to shuffle.
        if (!level || level->contract->shopSigns.empty()) continue;
        SCOPED_TRACE(level->source);
        ++streets;
        std::set<std::vector<int>> orders;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            // The seed is set before Restart and the build, and is the one thing that differs
            // between the six rounds.
            settings.seed = seed;
            Restart();
            std::vector<Objectives> sets(1);
            BuildHeistLevel(*level, sets, 0);
            Frames();
            const Object& street = *Object::Find("Shop fronts");
            // The plot that each shop stands on, by the order of the signs.
            std::vector<int> order;
            for (const std::string& sign : level->contract->shopSigns) {
                const Vec3 at = street.FindChild(sign)->Position();
                // A shop that stands on none of the plots adds nothing, so the list comes out
                // short and the comparison below fails. An order of {2, 3, 1} means that the first
                // sign hangs on plot 2.
                for (int plot = 1; plot <= 3; ++plot)
                    if (Distance(at, street.FindChild(fmt::format("Plot {}", plot))->Position()) < 0.01f)
                        order.push_back(plot);
            }
            // A copy is sorted, since the order itself goes into the set of orders seen. Two shops
            // on one plot would give something like {1, 1, 3}.
            std::vector<int> plots = order;
            std::ranges::sort(plots);
            EXPECT_EQ(plots, (std::vector<int>{1, 2, 3})) << "each shop on a plot of its own, seed " << seed;
            orders.insert(order);
        }
        // Three shops have six orders, and six seeds may well repeat some, so two different ones
        // are enough.
        EXPECT_GE(orders.size(), 2u);
    }
    EXPECT_EQ(streets, 3) << "the bank, the jeweller and the watch shop";
}

// Builds one level of a mode and checks that the player can walk to its targets, guards, getaways
// and locks, and that the hint arrows lie on ground that can be walked. Failures name the level
// through the trace.
void HeistLevelTest::CheckWalks(const LevelBook& book, int index) {
    Restart();
    const HeistLevel level = book.Read(index);
    SCOPED_TRACE(level.source);
    // The list covers the sets of the whole mode, though only this level's share is filled,
    // beginning at FirstSet(index).
    std::vector<Objectives> sets(std::size_t(book.SetCount()));
    const BuiltLevel built = BuildHeistLevel(level, sets, book.FirstSet(index));
    Frames();

    const Vec3 start = built.spawn->Position();
    // The end of the path is measured as well as its completeness, flat and against a reach that
    // suits the goal.
    const auto reachable = [&](Vec3 goal, float reach) {
        // Through locked doors too: the player can open them on the way.
        const NavPath path = NavMesh::FindPath(start, goal, navAreas::kAll);
        return path.Complete() && Distance(Flat(path.corners.back()), Flat(goal)) <= reach;
    };
    // The last set of a level must carry the mark: with three sets beginning at 0, that is set 2.
    // A failure leaves only this function, so the levels after it are still checked.
    ASSERT_TRUE(sets[std::size_t(book.FirstSet(index) + book.SetsPerLevel()[std::size_t(index)] - 1)].isLastItem);
    // For the last level this asks for FirstSet one past the end, which has to give the number of
    // sets.
    for (int set = book.FirstSet(index); set < book.FirstSet(index + 1); ++set)
        for (const Ref<Object>& target : sets[std::size_t(set)].targets)
            EXPECT_TRUE(reachable(target->Position(), 1.5f)) << target->name;
    // Hint arrows lead from the spawn point to the first target, lying on the floor along the way.
    const Object& first = *sets[std::size_t(book.FirstSet(index))].targets.at(0);
    // The arrows may be switched off until their target's turn, so inactive ones are searched too.
    const auto* arrows = first.GetInChildren<PathArrowsAnimator>(Search::IncludeInactive);
    ASSERT_TRUE(arrows) << first.name;
    // Without this, an empty trail would pass the loop below unchecked.
    EXPECT_GE(arrows->Owner().ChildCount(), 1);
    for (int arrow = 0; arrow < arrows->Owner().ChildCount(); ++arrow)
        EXPECT_TRUE(NavMesh::Sample(arrows->Owner().Child(arrow).Position(), 0.2f, navAreas::kAll)) << first.name;
    // A guard stands on the floor itself, so his reach is tighter than that of a target.
    for (const Ref<EnemyController>& guard : built.guards)
        EXPECT_TRUE(reachable(guard->Owner().Position(), 0.5f)) << guard->Owner().name;
    // A stolen car or truck is driven to its getaway, along ground that a walker could take as well.
    for (const Ref<StreetJob>& job : built.jobs) {
        // A job such as a cash machine has no getaway and nothing to drive to.
        if (!job->getaway) continue;
        EXPECT_TRUE(reachable(job->getaway->Position(), 1.5f)) << job->getaway->name;
    }
    // Each lock's button is offered within its trigger, which must be walked into.
    for (const auto* lock : Object::FindComponents<PKToolkit::PKContainer>()) {
        // The centre is local to the lock, and ToWorld accounts for how the lock is placed and
        // turned.
        const auto& trigger = lock->Owner().Require<BoxCollider>();
        const Vec3 at = lock->Owner().ToWorld(trigger.center);
        // Half the shorter side keeps the end of the path inside the trigger whichever way it is
        // turned: one of 2 by 1 allows 0.5.
        EXPECT_TRUE(reachable(at, std::min(trigger.size.x, trigger.size.z) / 2)) << lock->Owner().Parent()->name;
    }
}

} // namespace
} // namespace magpie::content
