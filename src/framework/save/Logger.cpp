/*
 * Appends event lines to a text file while logging is switched on. `LogSettings` sets that switch
 * and makes sure of the file when it is created, counts short taps every update, and draws the
 * buttons that open or empty the log.
 */
#include "framework/save/Logger.h"

#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/device/DateTime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/Gui.h"

#include <filesystem>

namespace magpie::ZN_Logger {

bool Logger::IsActivated = true;

namespace {

constexpr float kLongestTap = 0.2f;
constexpr Rect kExportButton{0, 0, 100, 100};
constexpr Rect kDeleteButton{110, 0, 100, 100};

const ResetEachRun reset{Logger::IsActivated};

std::string LogPath() { return std::filesystem::absolute(Application::DataPath("EventLog.txt")); }

// Appends nothing, so lines already in the log stay.
void CreateLog() { Files::Append(LogPath(), {}); }

} // namespace

void Logger::Write(std::string_view typeName, std::string_view message) {
    if (IsActivated)
        Files::Append(LogPath(), fmt::format("[{}]{} - {}\n", DateTime::Now().Format(), typeName, message));
}

void LogSettings::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must not change the switch that the instance has set.
    if (!IsInstance()) return;
    // Copied once: changing `isActive` later affects the buttons but not the writing.
    Logger::IsActivated = isActive;
    CreateLog();
}

void LogSettings::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) touchBegan_ = Time::RealNow();
        if (touch.phase != TouchPhase::Ended) continue;
        const bool tap = Time::RealNow() - touchBegan_ <= kLongestTap;
        // Touches lasting 0.1, 0.15 and 0.3 take the counter to 1, 2 and back to 0.
        _touchCounter = tap ? _touchCounter + 1 : 0;
        if (tap) Log::Info("Tap");
    }
}

void LogSettings::OnGui() {
    if (!isActive || !_cheatActivated) return;
    if (Gui::Button(kExportButton, "export logfile")) Device::Current().OpenFile(LogPath());
    if (Gui::Button(kDeleteButton, "Delete")) {
        std::error_code error;
        std::filesystem::remove(LogPath(), error);
        if (error) Log::Error("Cannot delete the event log: {}", error.message());
        // Puts an empty file back, so that the export button still has one to open.
        CreateLog();
    }
}

} // namespace magpie::ZN_Logger
