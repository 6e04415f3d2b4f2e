#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log: one line a call, safe from any thread. Formats follow fmt.
namespace magpie::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Replaces the writer and returns the previous one. An empty sink means standard error.
/// Kept without a caller in the game, which always logs to standard error: it is how a test hears what was logged.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace magpie::Log
