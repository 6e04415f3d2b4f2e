#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"

namespace magpie {
namespace {

constexpr float kRetrySeconds = 5;

PrefStore& Store() { return PerRun<PrefStore>(); }

Prefs::Value ValueOf(const Json& json) {
    if (json.IsInteger()) return json.Int();
    if (json.IsNumber()) return json.Float();
    return json.String();
}

template <class T>
T GetOr(std::string_view key, T fallback) {
    const Prefs::Value* value = Store().Find(key);
    if (!value) return fallback;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    // Some keys are read every frame.
    struct Reported : std::set<std::string> {};
    if (PerRun<Reported>().emplace(key).second)
        Log::Warning("The preference \"{}\" has the wrong type; using its default", key);
    return fallback;
}

} // namespace

void PrefStore::Open(std::string path) {
    path_ = std::move(path);
    Files::LoadSafely(path_, [this](const std::string& text) {
        for (const auto& [key, value] : Json::Parse(text, "prefs.json").Required().Members()) {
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
    if (const Prefs::Value* stored = Find(key); stored && *stored == value) return;
    values_[std::string{key}] = std::move(value);
    changed_ = true;
}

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
    changed_ = requested_ = !Files::SaveSafely(path_, Json::Record(std::move(members)).Dump(2) + "\n");
    retryAt_ = changed_ ? Time::RealNow() + kRetrySeconds : 0;
}

int Prefs::GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return GetOr(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return GetOr(key, std::string{fallback});
}

std::optional<Prefs::Value> Prefs::Find(std::string_view key) {
    const Value* value = Store().Find(key);
    return value ? std::optional{*value} : std::nullopt;
}

bool Prefs::Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string{value}); }
void Prefs::Delete(std::string_view key) { Store().Erase(key); }
void Prefs::DeleteAll() { Store().Clear(); }
void Prefs::Save() { Store().RequestWrite(); }

} // namespace magpie
