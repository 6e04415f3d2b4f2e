/*
 * Hands each line to the installed sink, or to standard error when there is none, with one mutex
 * guarding both the sink and the writing.
 */
#include "engine/core/Log.h"

#include <mutex>

namespace magpie::Log {
namespace {

std::mutex mutex;
Sink currentSink;

} // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock{mutex};
    // The sink runs with the mutex held, so it must not log or call `SetSink` itself.
    if (currentSink) return currentSink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock{mutex};
    return std::exchange(currentSink, std::move(sink));
}

} // namespace magpie::Log
