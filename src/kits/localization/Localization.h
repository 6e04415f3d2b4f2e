#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace magpie {

/// The languages that the game can be shown in, and which of them is current. One for each run.
class Localization {
public:
    struct Language {
        std::string name; ///< A region follows in brackets: "Portuguese (Brazil)".
        bool enabled = true;
    };

    static Localization& Current();

    std::vector<Language> languages{{"English"},    {"Spanish"}, {"French"}, {"Portuguese"},
                                    {"Indonesian"}, {"German"},  {"Arabic"}};

    const std::string& CurrentLanguage() const { return current_; }
    /// Makes that language current or, failing that, one of its regions. False, with no change, when none is enabled.
    bool Select(std::string_view name);

private:
    std::string current_ = "English";
};

} // namespace magpie
