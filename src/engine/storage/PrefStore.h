#pragma once

#include "engine/storage/Prefs.h"

#include <map>

namespace magpie {

/// The state behind `Prefs`, and its file.
class PrefStore {
public:
    void Open(std::string path);

    const Prefs::Value* Find(std::string_view key) const;
    void Set(std::string_view key, Prefs::Value value);
    void Erase(std::string_view key);
    void Clear();

    void RequestWrite() { requested_ = true; }
    /// Makes a requested write, unless one failed a moment ago.
    void WriteIfDue();
    /// Writes now, if anything has changed.
    void Write();

private:
    std::map<std::string, Prefs::Value, std::less<>> values_;
    std::string path_;
    float retryAt_ = 0;
    bool changed_ = false;
    bool requested_ = false;
};

} // namespace magpie
