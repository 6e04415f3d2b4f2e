#pragma once

#include "engine/storage/Json.h"

#include <functional>

/// Records that are kept as JSON text in the preferences.
namespace magpie::StoredJson {

/// Hands the stored record to `read`. False when there is none, or when it is unreadable, which is logged; so that
/// the start values then stand, `read` must change nothing until it has read everything.
bool Read(std::string_view key, const std::function<void(const Json&)>& read);
/// It is saved together with whatever else this frame changes.
void Write(std::string_view key, const Json& record);

} // namespace magpie::StoredJson
