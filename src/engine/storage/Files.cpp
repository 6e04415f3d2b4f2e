/*
 * Reads and writes whole files through raw descriptors, and keeps a second copy of what it saves.
 * A save writes a temporary file, syncs it and renames it over the target, then repeats this for
 * the `.bak` copy. A load offers the main file to the caller's loader and turns to the copy when
 * that fails, renaming what was refused. Errors are mostly carried in `errno`, so nothing that
 * could change it may come between a failing call and its report.
 */
#include "engine/storage/Files.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace magpie::Files {
namespace {

namespace fs = std::filesystem;

/// Far beyond any save, log or asset, and short of what would take the memory.
constexpr std::size_t kLargestRead = std::size_t{64} << 20;

// Owns one descriptor. A failed open leaves it at -1, which `Write` and `ReadAll` turn into a
// failure without another system call, so `errno` still tells why the open failed.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool Write(std::string_view bytes) const {
        if (descriptor_ < 0) return false;
        // One call may take only part of the bytes: if 4 of 10 are written, the view shrinks to
        // the other 6 and the loop goes on. An interrupted call is simply repeated.
        while (!bytes.empty()) {
            const auto written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(std::size_t(written));
        }
        return true;
    }

    /// Only from a regular file: a pipe or a device put in a file's place would block or never end.
    std::optional<std::string> ReadAll(std::string* whyNot) const {
        const auto refuse = [whyNot](std::string reason) {
            if (whyNot) *whyNot = std::move(reason);
            return std::nullopt;
        };
        struct stat status {};
        if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) return refuse(std::strerror(errno));
        if (!S_ISREG(status.st_mode)) return refuse(S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a file");
        std::string bytes;
        std::array<char, 16384> block;
        for (;;) {
            const auto count = read(descriptor_, block.data(), block.size());
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) return refuse(std::strerror(errno));
            if (count > 0) bytes.append(block.data(), std::size_t(count));
            // Counted while reading, not taken from the file's stated size, so a file that grows
            // meanwhile is stopped too. Exactly 64 MB still passes, and the overshoot is at most
            // one block.
            if (bytes.size() > kLargestRead) return refuse(fmt::format("it is larger than {} MB", kLargestRead >> 20));
        }
    }

    bool Sync() const { return fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string MakeParent(const std::string& path) {
    const fs::path parent = fs::path{path}.parent_path();
    std::error_code reportedByTheWrite;
    fs::create_directories(parent, reportedByTheWrite);
    return parent;
}

// The temporary file stands beside the target, which keeps the rename within one file system and
// therefore atomic. The sync must come before the rename, or a crash could leave the final name on
// contents that never reached the disk.
bool Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    const OpenFile file{temporary, O_WRONLY | O_CREAT | O_TRUNC};
    if (file.Write(bytes) && file.Sync() && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Error("Could not save {}: {}", path, std::strerror(errno));
    // Comes after the log line, since `unlink` may change `errno`.
    unlink(temporary.c_str());
    return false;
}

void SetAside(const std::string& path, std::string_view reason) {
    std::string aside = path + ".corrupt";
    // A rename would overwrite an earlier damaged file, so a free name is sought first:
    // `a.corrupt`, then `a.2.corrupt`, then `a.3.corrupt`.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.{}.corrupt", path, number);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        Log::Error("{} is damaged ({}); set aside as {}", path, reason, aside);
    else
        Log::Error("{} is damaged ({}) and could not be set aside: {}", path, reason, std::strerror(errno));
}

/// The bytes that `load` took, or nothing when the file is missing or was set aside.
std::optional<std::string> TryLoad(const std::string& path, const Loader& load) {
    if (!Exists(path)) return std::nullopt;
    try {
        std::string whyNot;
        std::optional<std::string> bytes = Read(path, &whyNot);
        // A file that exists but cannot be read takes the same way out as one that `load` refuses:
        // it is set aside.
        if (!bytes) throw std::runtime_error(whyNot);
        load(*bytes);
        return bytes;
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        return std::nullopt;
    }
}

} // namespace

void PrepareDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` reports no error for a directory that is already there, whatever its
    // permissions.
    if (!error && access(path.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (!error) {
        // Permissions say nothing to root, or about a file system that holds no files. A full disk is no reason
        // to refuse: the game plays on and saves once there is room.
        std::string probe = path + "/.probe-XXXXXX";
        // `mkstemp` writes the name it chose over the Xs in `probe`, and that is the name to
        // unlink.
        if (const int descriptor = mkstemp(probe.data()); descriptor >= 0) {
            close(descriptor);
            unlink(probe.c_str());
        } else if (errno != ENOSPC && errno != EDQUOT) {
            error.assign(errno, std::generic_category());
        }
    }
    if (error) throw FatalError(fmt::format("cannot use the data directory {}: {}", path, error.message()));
}

TemporaryDirectory::TemporaryDirectory() : path_(fs::temp_directory_path() / "magpie-XXXXXX") {
    // `mkdtemp` fills in the Xs inside `path_` itself, so from here on `path_` is the real name.
    if (!mkdtemp(path_.data())) throw FatalError(fmt::format("cannot create {}: {}", path_, std::strerror(errno)));
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps the destructor from throwing over files that cannot be removed.
    std::error_code leftBehind;
    fs::remove_all(path_, leftBehind);
}

// Without waiting for a writer, should a pipe stand at the path.
std::optional<std::string> Read(const std::string& path, std::string* whyNot) {
    return OpenFile{path, O_RDONLY | O_NONBLOCK}.ReadAll(whyNot);
}

// The bytes go straight to the end of the file, so part of them may have been added when this
// returns false.
bool Append(const std::string& path, std::string_view bytes) {
    MakeParent(path);
    const OpenFile file{path, O_WRONLY | O_CREAT | O_APPEND};
    if (file.Write(bytes)) return true;
    Log::Error("Could not write to {}: {}", path, std::strerror(errno));
    return false;
}

bool SaveSafely(const std::string& path, std::string_view bytes) {
    const std::string directory = MakeParent(path);
    if (!Replace(path, bytes)) return false;
    // Only touched once the main file is in place, so one of the two is whole at every moment. A
    // failure here is logged but does not change the result, as the main file is already saved.
    Replace(path + ".bak", bytes);
    // A rename is recorded in the folder, not in the file, so the folder needs a sync of its own
    // for both renames to last through a power cut.
    OpenFile{directory, O_RDONLY | O_DIRECTORY}.Sync();
    return true;
}

// `load` may run twice, first on the main file and then on the copy, which is why a refusal must
// leave no trace in its state.
bool LoadSafely(const std::string& path, const Loader& load) {
    if (TryLoad(path, load)) return true;
    const std::optional<std::string> goodCopy = TryLoad(path + ".bak", load);
    if (!goodCopy) return false;
    Log::Warning("Loaded the last good copy of {}", path);
    // The main file was missing or has been set aside, so it is rebuilt from the copy. If it could
    // not be moved away, it still exists and is left alone.
    if (!Exists(path)) Replace(path, *goodCopy);
    return true;
}

} // namespace magpie::Files
