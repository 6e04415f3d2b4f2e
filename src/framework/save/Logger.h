#pragma once

#include "framework/singletons/Singleton.h"

namespace magpie::ZN_Logger {

/// Appends dated lines to "EventLog.txt" in the player's data directory.
class Logger {
public:
    Logger() = delete;

    static bool IsActivated;

    /// The line names the type of `source`; its value is not used.
    template <class T>
    static void Log(const T& /*source*/, std::string_view message) {
        Write(ShortTypeName(typeid(T)), message);
    }

private:
    static void Write(std::string_view typeName, std::string_view message);
};

/// Switches the event log, and shows a developer two buttons to open and to empty it.
class LogSettings : public ZNGS::Singleton<LogSettings> {
public:
    bool isActive = true;
    bool _cheatActivated = true;
    int _touchCounter = 0; ///< Short taps in a row.

    void OnCreate() override;
    void OnUpdate() override;
    void OnGui() override;

private:
    float touchBegan_ = 0;
};

} // namespace magpie::ZN_Logger
