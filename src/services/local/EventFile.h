#pragma once

#include "services/EventParameters.h"

namespace magpie {

/// A back-end's record in the data directory's `services` folder: one `{"event": NAME, "params": {...}}` a line.
/// A full file becomes `<name>.1`, replacing the one before it.
class EventFile {
public:
    static constexpr std::size_t kFullBytes = 1 << 20;

    explicit EventFile(std::string_view name);

    /// Until `Open`, the latest events wait in memory.
    void Write(const std::string& event, EventParameters parameters);
    void Open();
    bool IsOpen() const { return open_; }

private:
    void Append(const std::string& line);

    std::string path_;
    std::size_t bytes_ = 0;
    bool open_ = false;
    std::vector<std::string> waiting_;
};

} // namespace magpie
