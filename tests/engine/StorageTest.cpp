/*
 * Checks that saved preferences survive restarts, damage and failed writes, and that JSON and date
 * parsing reject bad input with useful messages. Most preference tests follow one pattern: set a
 * value, restart the engine with an action that tampers with the file in between, then read the
 * value back. The JSON and date tests need no engine.
 */
#include "engine/device/DateTime.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace magpie {
namespace {

using StorageTest = EngineTest;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("coins", 7);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("name", "Magpie \"é\"");
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetString("name"), "Magpie \"é\"");
    // The float 1 must not come back as an integer, so asking for one yields the fallback.
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndNothingSavedIsLost) {
    const std::string path = Application::DataPath("prefs.json");
    int round = 0;
    // Ranges from an empty file and cut-off text to valid JSON of the wrong kind, bytes that are
    // not UTF-8 and nesting deep enough to exhaust a careless recursive parser.
    for (const std::string& damage :
         std::vector<std::string>{"", "{\"coins\": 1", "[1]", "null", "\xff\xfe", std::string(9999, '[')}) {
        Prefs::SetInt("coins", ++round);
        Restart([&] { std::ofstream{path} << damage; });
        // The value was set just before the damage, so recovery must bring back the latest one and
        // not that of an earlier round.
        EXPECT_EQ(Prefs::GetInt("coins"), round);
        EXPECT_EQ(Files::Read(round == 1 ? path + ".corrupt" : fmt::format("{}.{}.corrupt", path, round)), damage);
    }
}

// Something other than a file in a save's place would block the game, or fill its memory.
TEST_F(StorageTest, OnlyARegularFileOfAReasonableSizeIsReadAndAnythingElseIsSetAside) {
    const std::string path = Application::DataPath("prefs.json");
    const std::pair<const char*, Action> cases[] = {
        {"it is not a file", [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"it is not a file", [&path] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"it is a folder", [&path] { std::filesystem::create_directory(path); }},
        {"it is larger than 64 MB",
         [&path] {
             std::ofstream{path} << "{";
             // Growing the file needs it to exist, and gives it its size without writing 65 MB.
             std::filesystem::resize_file(path, std::uintmax_t{65} << 20);
         }},
    };
    int round = 0;
    for (const auto& [reason, arrange] : cases) {
        Prefs::SetInt("coins", ++round);
        Restart([&] {
            // The saved file has to go first, as a pipe, link or folder cannot be made under a
            // name in use.
            std::filesystem::remove(path);
            arrange();
        });
        EXPECT_EQ(Prefs::GetInt("coins"), round) << reason;
        // The pipe and the link share one message, so the log holds it twice by round 2.
        EXPECT_EQ(Logged(reason), round == 2 ? 2 : 1) << reason;
        std::filesystem::remove_all(path + (round == 1 ? ".corrupt" : fmt::format(".{}.corrupt", round)));
    }
}

TEST_F(StorageTest, AnyFlippedBitOfThePreferencesIsCaught) {
    const std::string path = Application::DataPath("prefs.json");
    Prefs::SetInt("coins", 1234);
    Prefs::SetString("name", "Magpie");
    Prefs::Save();
    Frames();
    const std::string good = Files::Read(path).value();
    for (std::size_t at = 0; at < good.size(); ++at) {
        Restart([&] {
            std::string flipped = good;
            // One bit is flipped per byte, moving up by one each time: bit 0 of byte 0, bit 1 of
            // byte 1, and bit 0 again at byte 8.
            flipped[at] ^= char(1 << at % 8);
            std::ofstream{path} << flipped;
            std::filesystem::remove(path + ".corrupt");
        });
        ASSERT_EQ(Prefs::GetInt("coins"), 1234) << "at byte " << at;
        ASSERT_EQ(Prefs::GetString("name"), "Magpie") << "at byte " << at;
    }
    // One edited by hand, without its checksum, is taken as it stands.
    Restart([&] { std::ofstream{path} << R"({"coins": 5})"; });
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(StorageTest, ANumberOutOfItsRangeIsBroughtBackWithOneWarning) {
    const std::string path = Application::DataPath("prefs.json");
    Restart([&] { std::ofstream{path} << R"({"low": -3, "high": 99, "fine": 7, "text": "x"})"; });
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(Prefs::GetIntIn("low", 0, 10, 5), 0);
        EXPECT_EQ(Prefs::GetIntIn("high", 0, 10, 5), 10);
        EXPECT_EQ(Prefs::GetIntIn("fine", 0, 10, 5), 7);
        EXPECT_EQ(Prefs::GetIntIn("text", 0, 10, 5), 5);
        // A missing one is no fault of the file: its fallback stands as it is.
        EXPECT_EQ(Prefs::GetIntIn("missing", 0, 10, -1), -1);
    }
    // The value was read three times, yet the warning may appear only once.
    EXPECT_EQ(Logged("The preference \"low\" is -3, outside 0 to 10; using 0"), 1);
    EXPECT_EQ(Logged("The preference \"high\" is 99, outside 0 to 10; using 10"), 1);
    EXPECT_EQ(Logged("The preference \"text\" has the wrong type"), 1);
    EXPECT_EQ(Logged("\"fine\""), 0);
    EXPECT_EQ(Logged("\"missing\""), 0);
}

TEST_F(StorageTest, AFailedWriteIsTriedAgain) {
    const std::string path = Application::DataPath("prefs.json");
    // A folder in the place of the temporary file makes the write fail. Once it is gone, the save
    // must succeed without a second call to Save.
    std::filesystem::create_directory(path + ".tmp");
    Prefs::SetInt("coins", 3);
    Prefs::Save();
    RunFor(1);
    EXPECT_EQ(Logged("Could not save"), 1);
    std::filesystem::remove(path + ".tmp");
    RunFor(5);
    EXPECT_EQ(Json::Parse(Files::Read(path).value(), path)["coins"].Int(), 3);
}

TEST_F(StorageTest, AnUnusableDataDirectoryIsFatal) {
    engine.reset();
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the user
    // has.
    EXPECT_THROW(Engine({.dataDirectory = "/dev/null/magpie"}, device), FatalError);
}

TEST(JsonTest, ErrorsNameTheSourceAndTheField) {
    const Json level = Json::Parse(R"({"guards": [{"speed": "fast", "sped": 1}]})", "level.json");
    const Json guard = level["guards"][0];
    // The field is present but holds text, so the fallback of 1 must not hide the mistake.
    EXPECT_THAT([&] { guard["speed"].Float(1); },
                ThrowsMessage<DataError>(StrEq("level.json: guards[0].speed: expected a number")));
    EXPECT_THAT([&] { guard.AllowOnly({"speed"}); },
                ThrowsMessage<DataError>(StrEq("level.json: guards[0].sped: is not a known field")));
    EXPECT_THROW(guard["at"].ToVec3(), DataError);
    EXPECT_THROW(Assets::ReadJson("no/such.json"), DataError);
    // A value made in code, such as a file's name, has nothing to name.
    EXPECT_THAT([] { Json{"street"}.Fail("there is no places/street.json"); },
                ThrowsMessage<DataError>(StrEq("there is no places/street.json")));
}

TEST(JsonTest, CopiesAreIndependent) {
    const Json first = Json::Record({{"inner", Json::Record({{"a", 0.1f}})}});
    Json inner = first["inner"];
    inner.Set("b", true);
    // The float prints as 0.1 and not with the digits of its nearest double.
    EXPECT_EQ(first.Dump(), R"({"inner":{"a":0.1}})");
    EXPECT_EQ(inner.Dump(), R"({"a":0.1,"b":true})");
}

TEST(DateTimeTest, CountsCalendarDaysAndRefusesUnrealDates) {
    // Only ten minutes pass, but midnight and the end of a month lie between, so the answer is 1.
    EXPECT_EQ(DateTime(2026, 2, 1, 0, 5).DaysSince({2026, 1, 31, 23, 55}), 1);
    EXPECT_EQ(DateTime::Parse("2026-03-04 05:06:07"), DateTime(2026, 3, 4, 5, 6, 7));
    // The cases are no text at all, a day that February lacks and a valid date with a stray
    // character after it.
    for (const char* text : {"", "2026-02-30 00:00:00", "2026-03-04 05:06:07x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

} // namespace
} // namespace magpie
