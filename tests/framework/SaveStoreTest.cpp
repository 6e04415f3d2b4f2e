#include "engine/storage/Files.h"
#include "framework/save/DataPersistSystem.h"
#include "framework/save/DataSavers.h"
#include "framework/save/Logger.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace magpie {
namespace {

using namespace ZNDataManagement;
using Record = Data<std::string, int, float>;

class SaveStoreTest : public EngineTest {
protected:
    static DataPersistSystem& Store() { return DataPersistSystem::Instance(); }
    static std::size_t EntriesOnDisk() {
        return BinaryDataSaver{}.Get<std::vector<DataPersistSystem::Entry>>("QvsavedData").size();
    }
    static void Overwrite(const std::string& path, const std::string& bytes) {
        std::ofstream{path, std::ios::binary} << bytes;
    }

    const std::string file = Application::DataPath("QvsavedData.data");
};

TEST_F(SaveStoreTest, RecordsAndDeletionsSurviveARestart) {
    Store().Add("XP", DataArray<Record>{{{"Stealth", 15, 0.5f}}});
    Store().Add("Gone", 1);
    Frames(2);
    Store().Delete("Gone");
    Restart();

    const auto records = Store().Get<DataArray<Record>>("XP").values;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::tuple(records[0].value0, records[0].value1, records[0].value2), std::tuple("Stealth", 15, 0.5f));
    int gone = 7;
    EXPECT_FALSE(Store().CanGet("Gone", gone));
    EXPECT_EQ(gone, 0);
    EXPECT_THROW(Store().Get<int>("Gone"), SaveError);
    EXPECT_THROW(Store().Get<int>("XP"), SaveError);
}

TEST_F(SaveStoreTest, WritesOnlyChangesAndAtMostEveryTenSeconds) {
    Time::SetScale(0);
    Store();
    RunFor(1);
    EXPECT_FALSE(Files::Read(file));
    Store().Add("First", 1);
    Frames(2);
    Store().Add("Second", 1);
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
        flipped[at] ^= char(1 << at % 8);
        for (const std::string& damaged : {good.substr(0, at), flipped}) {
            Overwrite(file, damaged);
            Store().Initialize(true);
            ASSERT_EQ(Store().Get<int>("Kept"), 42) << "at byte " << at;
            ASSERT_EQ(Files::Read(file + ".corrupt"), damaged);
            std::filesystem::remove(file + ".corrupt");
        }
    }
}

TEST_F(SaveStoreTest, WithNoGoodCopyItStartsEmptyAndKeepsSaving) {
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
    EXPECT_EQ(Logged("was not saved"), 1);
    EXPECT_EQ(EntriesOnDisk(), 1u);
    std::filesystem::remove(file + ".tmp");
    RunFor(10.5f);
    EXPECT_EQ(EntriesOnDisk(), 2u);
}

TEST_F(SaveStoreTest, BothSaversKeepOneFileAKeyInsideTheirDirectory) {
    const std::shared_ptr<IDataSaver> savers[] = {std::make_shared<BinaryDataSaver>(),
                                                  std::make_shared<XmlDataSaver>()};
    for (const auto& saver : savers) {
        DataHandler::Initialize(saver);
        DataHandler::Save("key", Record{"a <b> & c", 2, 3});
        EXPECT_THROW(DataHandler::Get<int>("key"), SaveError);
        EXPECT_EQ(DataHandler::Get<Record>("key").value0, "a <b> & c");
        DataHandler::Delete("key");
        EXPECT_FALSE(DataHandler::Contains("key"));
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
    EXPECT_EQ(Files::Read(Application::DataPath("EventLog.txt")), "[2026-03-10 12:00:00]DataPersistSystem - heard\n");
}

} // namespace
} // namespace magpie
