/*
 * Joins each asset name to one root folder and reads what lies there, as text or as parsed JSON.
 * `ReadJson` goes through `ReadText` and passes the asset's name along, so that parse errors cite
 * the short name.
 */
#include "engine/storage/Assets.h"

#include "engine/storage/Files.h"

#include <filesystem>

namespace magpie::Assets {

namespace fs = std::filesystem;

std::string Directory() {
    if (const char* chosen = std::getenv("MAGPIE_ASSETS")) return chosen;
    // Worked out once, at the first call that gets this far, whereas the environment variable is
    // looked up at every call.
    static const std::string beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return beside;
}

bool Exists(std::string_view name) {
    std::error_code meansMissing;
    return fs::is_regular_file(fs::path{Directory()} / name, meansMissing);
}

std::string ReadText(std::string_view name) {
    const std::string path = fs::path{Directory()} / name;
    std::optional<std::string> text = Files::Read(path);
    if (!text) throw DataError(fmt::format("{}: the asset is missing or unreadable ({})", name, path));
    return std::move(*text);
}

Json ReadJson(std::string_view name) { return Json::Parse(ReadText(name), std::string{name}); }

std::vector<std::string> List(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{fs::path{Directory()} / folder, error})
        if (entry.is_regular_file()) names.push_back(fs::path{folder} / entry.path().filename());
    // A folder that cannot be opened gives an end iterator, so the loop is skipped and the error
    // is still here to be read.
    if (error) throw DataError(fmt::format("{}: the asset folder cannot be read: {}", folder, error.message()));
    std::ranges::sort(names);
    return names;
}

} // namespace magpie::Assets
