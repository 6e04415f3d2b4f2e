#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace magpie::Files {

/// Creates the player's data directory. Throws `FatalError` when it cannot be written to.
void PrepareDirectory(const std::string& path);

/// A fresh directory that is removed with all it holds when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// The whole file, or nothing when it cannot be read, with the reason in `whyNot` when given. Only a regular file of
/// at most 64 MB is read.
std::optional<std::string> Read(const std::string& path, std::string* whyNot = nullptr);
/// Adds to the end of a file, creating it and its directory when needed. Logs a failure.
bool Append(const std::string& path, std::string_view bytes);

/// Replaces a file all at once or not at all, and then does the same for its good copy, `<path>.bak`, so that
/// damage to one of the two loses nothing. Logs a failure.
bool SaveSafely(const std::string& path, std::string_view bytes);

/// Takes a file's bytes, or throws to refuse them, leaving its own state as it was.
using Loader = std::function<void(const std::string& bytes)>;
/// Loads what `SaveSafely` wrote. A file that `load` refuses is logged and set aside as `*.corrupt`, and the
/// good copy is tried. False when there was nothing good to load.
bool LoadSafely(const std::string& path, const Loader& load);

} // namespace magpie::Files
