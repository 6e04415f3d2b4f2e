#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The preference store, `prefs.json`. A key holds an int, a float or a text; reading it as another type gives
/// the fallback. Changes are saved on a scene change, on losing the focus and at quit.
namespace magpie::Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
/// Like `GetInt`, for a number that only means something within [`min`, `max`]: a stored one outside that, as from a
/// hand-edited or an old file, is brought to the nearer end, with a warning the first time.
int GetIntIn(std::string_view key, int min, int max, int fallback);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Find(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes all changes, as one, at the end of this frame: whatever else the frame changes is saved with them.
/// A failed write is logged and tried again.
void Save();

} // namespace magpie::Prefs
