/*
 * Holds the preferences in a map that lives as long as the run, and mirrors it in one checksummed
 * JSON file. `Open` fills the map and sets the path that later writes use. The static `Prefs`
 * functions work on that map, and setting or deleting touches memory only. `Prefs::Save` merely
 * leaves a request, which `WriteIfDue` carries out when it is next called and no retry delay is
 * running.
 */
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"

#include <zlib.h>

namespace magpie {
namespace {

constexpr float kRetrySeconds = 5;

// The last member of the file is a CRC-32 of the whole text, taken with its own digits as zeros. It catches damage
// that still reads as JSON, such as a flipped bit in a number. A file without one, such as one edited by hand, is taken
// as it stands.
constexpr std::string_view kChecksumKey = "~crc32";
// Must match, to the space, how `Dump(2)` writes the member. On one line the library leaves out
// the space after the colon, and the checksum would not be found.
constexpr std::string_view kChecksumOpening = "\"~crc32\": \"";
constexpr std::size_t kChecksumDigits = 8;

/// Where the checksum's digits stand, if anywhere.
std::optional<std::size_t> ChecksumAt(const std::string& text) {
    // Searched from the end, where `Write` puts the checksum.
    const std::size_t opening = text.rfind(kChecksumOpening);
    if (opening == std::string::npos) return std::nullopt;
    const std::size_t digits = opening + kChecksumOpening.size();
    // Throwing makes the loader refuse the file, so that the good copy gets its turn.
    if (digits + kChecksumDigits > text.size()) throw std::runtime_error("its checksum is cut short");
    return digits;
}

std::string ChecksumOf(std::string text, std::size_t digits) {
    // `text` is a copy, so the caller's digits stay. With zeros in their place, `Seal` and
    // `Verify` compute over the same bytes.
    text.replace(digits, kChecksumDigits, kChecksumDigits, '0');
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
    // Padded to eight digits, 0x1a2b becomes "00001a2b", so that the replacement never changes the
    // length of the text.
    return fmt::format("{:08x}", checksum);
}

void Seal(std::string& text) {
    const std::size_t digits = ChecksumAt(text).value();
    text.replace(digits, kChecksumDigits, ChecksumOf(text, digits));
}

void Verify(const std::string& text) {
    const std::optional<std::size_t> digits = ChecksumAt(text);
    if (digits && text.compare(*digits, kChecksumDigits, ChecksumOf(text, *digits)) != 0)
        throw std::runtime_error("its checksum does not match");
}

PrefStore& Store() { return PerRun<PrefStore>(); }

Prefs::Value ValueOf(const Json& json) {
    // The way the number is written decides its type: 3 gives an int and 3.0 a float. Anything
    // that is neither number nor text makes `String` throw.
    if (json.IsInteger()) return json.Int();
    if (json.IsNumber()) return json.Float();
    return json.String();
}

/// Some keys are read every frame: each is reported once.
bool FirstReport(std::string_view key) {
    struct Reported : std::set<std::string, std::less<>> {};
    return PerRun<Reported>().emplace(key).second;
}

template <class T>
T GetOr(std::string_view key, T fallback) {
    const Prefs::Value* value = Store().Find(key);
    if (!value) return fallback;
    // No conversion is made: an int read as a float counts as the wrong type and gives the
    // fallback. A key that is not stored gives it without a warning.
    if (const T* typed = std::get_if<T>(value)) return *typed;
    if (FirstReport(key)) Log::Warning("The preference \"{}\" has the wrong type; using its default", key);
    return fallback;
}

} // namespace

void PrefStore::Open(std::string path) {
    path_ = std::move(path);
    // Everything that can refuse the whole file, from the checksum to the parsing and the member
    // list, runs before the first value is stored, so a refused file leaves the map untouched.
    Files::LoadSafely(path_, [this](const std::string& text) {
        Verify(text);
        for (const auto& [key, value] : Json::Parse(text, "prefs.json").Required().Members()) {
            if (key == kChecksumKey) continue;
            // Caught for each value, so one such as `true` or 3000000000 costs only its own key.
            try {
                values_[key] = ValueOf(value);
            } catch (const DataError& error) {
                Log::Warning("Ignored a preference: {}", error.what());
            }
        }
    });
}

const Prefs::Value* PrefStore::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void PrefStore::Set(std::string_view key, Prefs::Value value) {
    // Storing an equal value does not count as a change, so repeated sets cause no write. The type
    // counts too: int 1 and float 1 differ.
    if (const Prefs::Value* stored = Find(key); stored && *stored == value) return;
    values_[std::string{key}] = std::move(value);
    changed_ = true;
}

// Or-ed in, so that erasing an absent key does not wipe out an earlier unsaved change.
void PrefStore::Erase(std::string_view key) { changed_ |= values_.erase(std::string{key}) > 0; }

void PrefStore::Clear() {
    changed_ |= !values_.empty();
    values_.clear();
}

void PrefStore::WriteIfDue() {
    if (requested_ && Time::RealNow() >= retryAt_) Write();
}

void PrefStore::Write() {
    requested_ = false;
    if (!changed_) return;
    std::vector<Json::Member> members;
    for (const auto& [key, value] : values_)
        members.emplace_back(key, std::visit([](const auto& typed) { return Json{typed}; }, value));
    // Eight zeros hold the place that `Seal` overwrites, and they are also what the checksum is
    // taken over.
    members.emplace_back(std::string{kChecksumKey}, Json{std::string(kChecksumDigits, '0')});
    std::string text = Json::Record(std::move(members)).Dump(2) + "\n";
    Seal(text);
    // A failed save leaves both flags set, so `WriteIfDue` tries again without a new request:
    // after a failure at 100 s, from 105 s on. A direct call to `Write` does not wait.
    changed_ = requested_ = !Files::SaveSafely(path_, text);
    retryAt_ = changed_ ? Time::RealNow() + kRetrySeconds : 0;
}

int Prefs::GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }

int Prefs::GetIntIn(std::string_view key, int min, int max, int fallback) {
    const Prefs::Value* value = Store().Find(key);
    const int* typed = value ? std::get_if<int>(value) : nullptr;
    // Missing and mistyped values are left to `GetOr`, warning included. The fallback is returned
    // as given, not clamped.
    if (!typed) return GetOr(key, fallback);
    const int stored = *typed;
    // Only the result is clamped: a stored 12 with a range of 0 to 10 reads as 10, while the store
    // keeps 12.
    const int brought = std::clamp(stored, min, max);
    if (brought != stored && FirstReport(key))
        Log::Warning("The preference \"{}\" is {}, outside {} to {}; using {}", key, stored, min, max, brought);
    return brought;
}
float Prefs::GetFloat(std::string_view key, float fallback) { return GetOr(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return GetOr(key, std::string{fallback});
}

std::optional<Prefs::Value> Prefs::Find(std::string_view key) {
    const Value* value = Store().Find(key);
    // Hands out a copy, which stays valid when the key is later changed or deleted.
    return value ? std::optional{*value} : std::nullopt;
}

bool Prefs::Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string{value}); }
void Prefs::Delete(std::string_view key) { Store().Erase(key); }
void Prefs::Save() { Store().RequestWrite(); }

} // namespace magpie
