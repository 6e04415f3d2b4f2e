#include "engine/storage/Files.h"
#include "services/AnalyticsService.h"
#include "services/local/EventFile.h"
#include "support/EngineTest.h"

#include <thread>

namespace magpie {
namespace {

using StandInsTest = EngineTest;

TEST_F(StandInsTest, TheDependencyCheckUsesAWorkerYetAlwaysAnswersInTheNextFrame) {
    AnalyticsService& service = AnalyticsService::Current();
    // A default id names no thread, so the answer matches below only if the queued function has
    // run, and on this thread.
    std::thread::id worker, answered;
    service.CheckDependencies([&](DependencyStatus) {
        // Keeps the worker busy, so the frame has to wait for it.
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        worker = std::this_thread::get_id();
        service.RunOnMainThread([&] { answered = std::this_thread::get_id(); });
    });
    Frames();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(answered, std::this_thread::get_id());
}

TEST_F(StandInsTest, AnEventFileWaitsUntilItIsOpenAndRotatesWhenFull) {
    const std::string path = Application::DataPath("services/test.jsonl");
    // One byte short of full, so the first event fills the file and the second has to start a new
    // one after rotation.
    Files::Append(path, std::string(EventFile::kFullBytes - 1, ' '));
    EventFile file{"test.jsonl"};
    file.Write("first", {});
    file.Write("second", {{"n", 2}});
    EXPECT_EQ(Files::Read(path)->size(), EventFile::kFullBytes - 1);
    file.Open();
    EXPECT_TRUE(Files::Read(path + ".1")->ends_with("{\"event\":\"first\",\"params\":{}}\n"));
    EXPECT_EQ(Files::Read(path), "{\"event\":\"second\",\"params\":{\"n\":2}}\n");
}

} // namespace
} // namespace magpie
