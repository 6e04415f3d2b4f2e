/*
 * Stores each key's bytes in a file, with a format-specific `Wrap` on the way out and `Unwrap` on
 * the way in. `Unwrap` throws on damage while the file is still being loaded, which is what lets
 * the loader turn to the previous copy. `DataHandler` forwards its static calls to one shared
 * saver, which must be set first.
 */
#include "framework/save/DataSavers.h"

#include "engine/core/Engine.h"
#include "engine/core/RunState.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <zlib.h>

namespace magpie::ZNDataManagement {
namespace {

constexpr std::string_view kSignature = "MGPS";
// `Unwrap` accepts only an equal version, so raising this makes files written earlier unreadable.
constexpr std::uint32_t kFormatVersion = 1;
// 4 + 2 * 4 = 12 bytes.
constexpr std::size_t kHeaderSize = kSignature.size() + 2 * sizeof(std::uint32_t);
/// What `Files::SaveSafely` adds to the name of the previous copy.
constexpr const char* kPreviousCopy = ".bak";

// Belongs to `DataHandler` alone; the store in `DataPersistSystem` has a member of the same name.
std::shared_ptr<IDataSaver> sdataSaver;
const ResetEachRun reset{sdataSaver};

// Lowest byte first whatever the machine's own order: 1 becomes the bytes 1, 0, 0, 0.
std::string LittleEndian(std::uint32_t word) {
    return {char(word), char(word >> 8), char(word >> 16), char(word >> 24)};
}

std::string HeaderFor(std::string_view bytes) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return std::string{kSignature} + LittleEndian(kFormatVersion) + LittleEndian(std::uint32_t(checksum));
}

} // namespace

FileDataSaver::FileDataSaver(std::string path, std::string extension)
    : persistentDataPath(path.empty() ? Application::DataPath() : std::move(path)), extension_(std::move(extension)) {}

std::string FileDataSaver::PathOf(const std::string& key) const {
    // The explicit length of 3 keeps the null character in the set; without it the view would end
    // before it.
    constexpr std::string_view kForbidden{"/\\\0", 3};
    if (key.empty() || key.find_first_of(kForbidden) != std::string::npos)
        throw SaveError{"The save key \"" + key + "\" is not a plain file name"};
    return std::filesystem::path{persistentDataPath} / (key + extension_);
}

bool FileDataSaver::Contains(const std::string& key) const {
    const std::string path = PathOf(key);
    std::error_code ignored;
    // The previous copy counts as well, since `Read` may fall back on it.
    return std::filesystem::exists(path, ignored) || std::filesystem::exists(path + kPreviousCopy, ignored);
}

void FileDataSaver::Delete(const std::string& key) {
    const std::string path = PathOf(key);
    // The copy goes first. If it went last and could not be removed, the older value would come
    // back as the saved one. A file that does not exist is no error here.
    for (const std::string& file : {path + kPreviousCopy, path}) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) throw SaveError{"Cannot delete " + file + ": " + error.message()};
    }
}

void FileDataSaver::Write(const std::string& key, const std::string& bytes) {
    const std::string path = PathOf(key);
    if (!Files::SaveSafely(path, Wrap(bytes))) throw SaveError{"Cannot write " + path};
}

bool FileDataSaver::Read(const std::string& key, const std::function<void(const std::string& bytes)>& decode) {
    // Unwrapping has to happen inside the callback, so that a throw reaches `LoadSafely` and not
    // just the caller.
    return Files::LoadSafely(PathOf(key), [&](const std::string& file) { decode(Unwrap(file)); });
}

std::string BinaryDataSaver::Wrap(const std::string& bytes) const { return HeaderFor(bytes) + bytes; }

std::string BinaryDataSaver::Unwrap(const std::string& file) const {
    // A file of exactly 12 bytes has a header and no value, so 13 is the least accepted.
    if (file.size() <= kHeaderSize) throw SaveError{"the file is cut short"};
    std::string bytes = file.substr(kHeaderSize);
    // Rebuilding the header from the bytes read checks signature, version and checksum in one
    // comparison.
    if (!file.starts_with(HeaderFor(bytes))) throw SaveError{"its version or checksum does not match"};
    return bytes;
}

std::string XmlDataSaver::Unwrap(const std::string& file) const {
    std::istringstream stream{file};
    // The constructor parses the whole document and throws if it is malformed. The archive is then
    // dropped, and the text is decoded later, outside `Read`.
    const cereal::XMLInputArchive throwsUnlessWellFormed{stream};
    return file;
}

void DataHandler::Initialize() { Initialize(std::make_shared<XmlDataSaver>()); }

void DataHandler::Initialize(std::shared_ptr<IDataSaver> dataSaver) { sdataSaver = std::move(dataSaver); }

bool DataHandler::isInitialized() { return sdataSaver != nullptr; }

IDataSaver& DataHandler::Saver() {
    if (!sdataSaver) throw SaveError{"The data handler has not been initialised"};
    return *sdataSaver;
}

} // namespace magpie::ZNDataManagement
