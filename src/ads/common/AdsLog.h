#pragma once

#include <fmt/core.h>

#include <exception>

namespace magpie {

void WriteAdsLog(std::string_view line);

/// Writes through the facade's log; nowhere when there is no facade.
template <class... Args>
void AdsLog(fmt::format_string<Args...> format, Args&&... args) {
    WriteAdsLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and logs its failure in place of throwing: trouble with ads or reports must never reach the game.
/// The failure's text is the last argument of `format`.
template <class Work, class... Args>
bool LoggingFailure(Work&& work, fmt::format_string<const Args&..., const char*> format, const Args&... args) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        AdsLog(format, args..., error.what());
        return false;
    }
}

} // namespace magpie
