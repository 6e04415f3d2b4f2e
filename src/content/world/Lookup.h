#pragma once

#include "engine/storage/Json.h"

namespace magpie::world {

/// The row whose `key` is the text of `name`. Any other text is a `DataError` that lists the choices.
template <class Table, class Key>
const auto& Lookup(const Table& table, Key key, const Json& name, std::string_view what) {
    const std::string wanted = name.String();
    for (const auto& row : table)
        if (row.*key == wanted) return row;
    std::string known;
    for (const auto& row : table)
        if (!(row.*key).empty()) known += (known.empty() ? "" : ", ") + std::string{row.*key};
    name.Fail("unknown " + std::string{what} + " \"" + wanted + "\"; there are: " + (known.empty() ? "none" : known));
}

} // namespace magpie::world
