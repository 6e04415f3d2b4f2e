/*
 * Checks that saved values survive restarts, damaged files and failed writes. Tests put values
 * into the store, let frames pass or restart the engine, and then compare what the store gives
 * back with what is on disk. Damage is done by overwriting the file, mostly inside a restart,
 * between the end of one run and the start of the next. A parameterised fixture repeats the same
 * story for the store's file and the preferences file with each kind of harm, and the last tests
 * cover the savers for single keys and the event log.
 */
#include "engine/storage/Files.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/save/DataSavers.h"
#include "framework/save/Logger.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <zlib.h>

namespace magpie {
namespace {

using namespace ZNDataManagement;
using Record = Data<std::string, int, float>;

class SaveStoreTest : public EngineTest {
protected:
    static DataPersistSystem& Store() { return DataPersistSystem::Instance(); }
    // Reads the file through a saver of its own, so it counts what was written and not what the
    // store holds in memory.
    static std::size_t EntriesOnDisk() {
        return BinaryDataSaver{}.Get<std::vector<DataPersistSystem::Entry>>("QvsavedData").size();
    }
    static void Overwrite(const std::string& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // when the function returns.
        std::ofstream{path, std::ios::binary} << bytes;
    }

    const std::string file = Application::DataPath("QvsavedData.data");
};

TEST_F(SaveStoreTest, RecordsAndDeletionsSurviveARestart) {
    Store().Add("XP", DataArray<Record>{{{"Stealth", 15, 0.5f}}});
    Store().Add("Gone", 1);
    // Lets the first write happen, so the deletion below has to be saved over a file that still
    // holds the entry. No frames run after it, which leaves that save to the restart.
    Frames(2);
    Store().Delete("Gone");
    Restart();

    const auto records = Store().Get<DataArray<Record>>("XP").values;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::tuple(records[0].value0, records[0].value1, records[0].value2), std::tuple("Stealth", 15, 0.5f));
    // Starts at 7 to show that a failed lookup resets the variable to 0.
    int gone = 7;
    EXPECT_FALSE(Store().CanGet("Gone", gone));
    EXPECT_EQ(gone, 0);
    EXPECT_THROW(Store().Get<int>("Gone"), SaveError);
    EXPECT_THROW(Store().Get<int>("XP"), SaveError);
}

TEST_F(SaveStoreTest, WritesOnlyChangesAndAtMostEveryTenSeconds) {
    // Shows that the ten seconds between writes are counted in real time.
    Time::SetScale(0);
    Store();
    RunFor(1);
    EXPECT_FALSE(Files::Read(file));
    Store().Add("First", 1);
    Frames(2);
    Store().Add("Second", 1);
    // The first change is written within two frames, but the second has to wait: still one entry
    // after 9.5 seconds, two after 10.5.
    RunFor(9.5f);
    EXPECT_EQ(EntriesOnDisk(), 1u);
    RunFor(1);
    EXPECT_EQ(EntriesOnDisk(), 2u);
}

TEST_F(SaveStoreTest, AnyCutOrFlippedBitIsSetAsideAndLosesNothing) {
    Store().Add("Kept", 42);
    Store().Save();
    const std::string good = *Files::Read(file);
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        // Flips one bit in each byte, a different one from byte to byte: bit 0 at byte 0, bit 1 at
        // byte 9.
        flipped[at] ^= char(1 << at % 8);
        for (const std::string& damaged : {good.substr(0, at), flipped}) {
            Overwrite(file, damaged);
            Store().Initialize(true);
            ASSERT_EQ(Store().Get<int>("Kept"), 42) << "at byte " << at;
            ASSERT_EQ(Files::Read(file + ".corrupt"), damaged);
            // Removed so that the check in the next round cannot find the file of this one.
            std::filesystem::remove(file + ".corrupt");
        }
    }
}

TEST_F(SaveStoreTest, ASoundChecksumOverBytesThatCannotBeDecodedIsDamageToo) {
    Store().Add("Kept", 42);
    Store().Save();
    // What a build that wrote another layout under the same version would leave.
    const std::string bytes = "not a list of records";
    const auto checksum = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    // Hides the member of the same name, which is why the path is written with this-> below.
    std::string file = "MGPS";
    // The version and the checksum follow the four letters, each as four bytes with the lowest
    // first, so 1 becomes 01 00 00 00.
    for (const std::uint32_t word : {1u, checksum})
        for (int shift = 0; shift < 32; shift += 8) file += char(word >> shift);
    // Overwrites between the two runs, so a save at the end of the first cannot cover up the
    // damage.
    Restart([&] { Overwrite(this->file, file + bytes); });
    EXPECT_EQ(Store().Get<int>("Kept"), 42);
    EXPECT_EQ(Files::Read(this->file + ".corrupt"), file + bytes);
}

TEST(SavedBytesTest, ALengthBeyondTheDataIsRefusedBeforeAnythingIsAllocated) {
    // The archive's byte-order flag, then a string's length of nearly 2^64, then three bytes.
    const std::string bytes = std::string{"\x01"} + std::string(8, '\xff') + "abc";
    try {
        ZNDataManagement::Decode<cereal::PortableBinaryInputArchive, std::string>(bytes);
        FAIL() << "decoded";
    } catch (const ZNDataManagement::SaveError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("runs past the end"));
    }
    // What fits is still read, also inside a value that is itself decoded from saved bytes.
    const auto value = ZNDataManagement::StoredValue::Of(std::vector<std::string>{"a", "bc"});
    const auto back = ZNDataManagement::Decode<cereal::PortableBinaryInputArchive, ZNDataManagement::StoredValue>(
        ZNDataManagement::Encode<cereal::PortableBinaryOutputArchive>(value));
    EXPECT_EQ(back.As<std::vector<std::string>>(), (std::vector<std::string>{"a", "bc"}));
}

TEST_F(SaveStoreTest, WithNoGoodCopyItStartsEmptyAndKeepsSaving) {
    // Nothing was saved earlier in this test, so there is no other copy to go back to.
    Restart([&] { Overwrite(file, "rubbish"); });
    Store().Add("New", 1);
    Frames(2);
    EXPECT_EQ(EntriesOnDisk(), 1u);
    EXPECT_EQ(Files::Read(file + ".corrupt"), "rubbish");
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Store().Add("Old", 1);
    Store().Save();
    // A directory in the way stops even root from writing.
    std::filesystem::create_directory(file + ".tmp");
    Store().Add("New", 1);
    Frames(2);
    // Logged once over two frames, so the failed write is not repeated in each frame.
    EXPECT_EQ(Logged("was not saved"), 1);
    EXPECT_EQ(EntriesOnDisk(), 1u);
    std::filesystem::remove(file + ".tmp");
    // No new change is made here; the store has to remember by itself that it still has something
    // to write.
    RunFor(10.5f);
    EXPECT_EQ(EntriesOnDisk(), 2u);
}

/// How a file may come to harm between two runs, or while the game writes it.
struct Harm {
    const char* name;
    std::function<std::string(const std::string& good)> damage; ///< What the file holds instead; none: left as it is.
    // Leaves the contents alone and makes writing fail instead.
    bool blocksWrites = false;
};

const Harm kHarms[] = {
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"bit-flipped",
     [](std::string good) {
         good[good.size() / 2] ^= 0x10;
         return good;
     }},
    {"empty", [](const std::string&) { return std::string{}; }},
    {"unwritable", {}, true},
};

/// Both files that hold what a player has won: the save store's and the preferences'.
class DamagedFileTest : public SaveStoreTest, public testing::WithParamInterface<std::tuple<const char*, Harm>> {
protected:
    const std::string path = Application::DataPath(std::get<0>(GetParam()));
    // Puts the same amount into both files, so either one can be the one under harm.
    void Win(int amount) {
        Store().Add("Kept", amount);
        Prefs::SetInt("Kept", amount);
        Prefs::Save();
        Frames(2);
    }
    /// The file under harm holds `amount`, and the other one `other`.
    void ExpectKept(int amount, std::optional<int> other = {}) const {
        const bool store = path.ends_with(".data");
        EXPECT_EQ(Store().Get<int>("Kept"), store ? amount : other.value_or(amount));
        EXPECT_EQ(Prefs::GetInt("Kept"), store ? other.value_or(amount) : amount);
    }
};

TEST_P(DamagedFileTest, LosesNothingSafelySavedAndKeepsSaving) {
    const Harm& harm = std::get<1>(GetParam());
    Win(1);
    Restart([&] {
        if (harm.damage) Overwrite(path, harm.damage(Files::Read(path).value()));
        // A directory in the way stops even root from writing.
        if (harm.blocksWrites) std::filesystem::create_directory(path + ".tmp");
    });
    ExpectKept(1);
    Win(2);
    Restart();
    // With writes blocked the harmed file still holds the 1 from before, while the other has moved
    // on to 2. For the other harms both hold 2.
    ExpectKept(harm.blocksWrites ? 1 : 2, 2);
    // Removing a path that does not exist is not an error, so this suits the harms that made no
    // directory.
    std::filesystem::remove(path + ".tmp");
    Win(3);
    Restart();
    ExpectKept(3);
}

// Two files and four harms make eight tests.
INSTANTIATE_TEST_SUITE_P(EachHarm, DamagedFileTest,
                         testing::Combine(testing::Values("QvsavedData.data", "prefs.json"), testing::ValuesIn(kHarms)),
                         [](const auto& info) {
                             std::string name =
                                 std::string{std::get<0>(info.param)} + "_" + std::get<1>(info.param).name;
                             // Test names may hold only letters, digits and underscores, so
                             // "prefs.json" with "bit-flipped" becomes "prefsjson_bitflipped". The
                             // cast is needed because isalnum is undefined for negative values.
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
                             return name;
                         });

TEST_F(SaveStoreTest, BothSaversKeepOneFileAKeyInsideTheirDirectory) {
    const std::shared_ptr<IDataSaver> savers[] = {std::make_shared<BinaryDataSaver>(),
                                                  std::make_shared<XmlDataSaver>()};
    for (const auto& saver : savers) {
        DataHandler::Initialize(saver);
        // The brackets and the ampersand have a meaning in XML, so they come back intact only if
        // that saver escapes them.
        DataHandler::Save("key", Record{"a <b> & c", 2, 3});
        EXPECT_THROW(DataHandler::Get<int>("key"), SaveError);
        EXPECT_EQ(DataHandler::Get<Record>("key").value0, "a <b> & c");
        DataHandler::Delete("key");
        EXPECT_FALSE(DataHandler::Contains("key"));
        // A key becomes part of a file name, so one that climbs out of the directory, is absolute
        // or is empty must be refused for saving and deleting alike.
        for (const char* key : {"../outside", "/tmp/outside", ""}) {
            EXPECT_THROW(DataHandler::Save(key, 1), SaveError) << key;
            EXPECT_THROW(DataHandler::Delete(key), SaveError) << key;
        }
    }
}

TEST_F(SaveStoreTest, TheEventLogNamesTheTypeAndCanBeSwitchedOff) {
    ZN_Logger::Logger::Log(Store(), "heard");
    ZN_Logger::Logger::IsActivated = false;
    ZN_Logger::Logger::Log(Store(), "unheard");
    // The first argument gives the type name in the line. An exact match of the time works because
    // the test clock starts at a fixed moment.
    EXPECT_EQ(Files::Read(Application::DataPath("EventLog.txt")), "[2026-03-10 12:00:00]DataPersistSystem - heard\n");
}

} // namespace
} // namespace magpie
