/*
 * Picks the current language from the enabled ones by name.
 */
#include "kits/localization/Localization.h"

#include "engine/core/RunState.h"

namespace magpie {
namespace {

std::string_view WithoutRegion(std::string_view name) { return name.substr(0, name.find(" (")); }

} // namespace

Localization& Localization::Current() { return PerRun<Localization>(); }

bool Localization::Select(std::string_view name) {
    const Language* match = nullptr;
    for (const Language& language : languages) {
        if (!language.enabled) continue;
        // An exact name replaces an earlier match, while a match without region counts only if
        // nothing was found before, so the first such entry wins.
        if (language.name == name || (!match && WithoutRegion(language.name) == WithoutRegion(name))) match = &language;
    }
    if (match) current_ = match->name;
    return match != nullptr;
}

} // namespace magpie
