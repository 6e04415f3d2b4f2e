#pragma once

#include "engine/storage/Json.h"

/// The game's own data files, named from the `assets` folder: "levels/stealth/01.json". A file that is missing or
/// malformed throws `DataError`.
namespace magpie::Assets {

/// `$MAGPIE_ASSETS` when set; otherwise the `assets` folder beside the executable.
std::string Directory();
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);
Json ReadJson(std::string_view name);
/// The asset names of the files in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace magpie::Assets
