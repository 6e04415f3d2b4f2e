/*
 * Appends each event as a line of JSON, tracking the file's size in bytes_ to know when to rotate
 * it. Lines written before Open queue up and are flushed by it in order.
 */
#include "services/local/EventFile.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace magpie {
namespace {
constexpr std::size_t kMostWaiting = 256;
} // namespace

EventFile::EventFile(std::string_view name) : path_(Application::DataPath(fmt::format("services/{}", name))) {}

void EventFile::Write(const std::string& event, EventParameters parameters) {
    std::string line = Json::Record({{"event", event}, {"params", Json::Record(std::move(parameters))}}).Dump() + '\n';
    if (open_) return Append(line);
    // At 256 waiting lines the oldest makes room for the new one.
    if (waiting_.size() == kMostWaiting) waiting_.erase(waiting_.begin());
    waiting_.push_back(std::move(line));
}

void EventFile::Open() {
    if (std::exchange(open_, true)) return;
    std::error_code missing;
    const auto size = std::filesystem::file_size(path_, missing);
    bytes_ = missing ? 0 : size;
    for (const std::string& line : std::exchange(waiting_, {})) Append(line);
}

void EventFile::Append(const std::string& line) {
    // Checked before writing, so the line that crosses the limit still goes whole into the old
    // file.
    if (bytes_ >= kFullBytes) {
        std::error_code error;
        std::filesystem::rename(path_, path_ + ".1", error);
        if (error) Log::Warning("Cannot rotate {}: {}", path_, error.message());
        bytes_ = 0;
    }
    if (Files::Append(path_, line)) bytes_ += line.size();
}

} // namespace magpie
