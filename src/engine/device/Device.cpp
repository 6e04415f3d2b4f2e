/*
 * Passes a link to the platform's `Launch` only when it starts with one of three lower-case
 * schemes, and logs either outcome.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"

namespace magpie {

bool Device::OpenLink(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
        Log::Info("Opening link {}", url);
        return Launch(url);
    }
    Log::Warning("Refused to open \"{}\": only http, https and mailto links are allowed", url);
    return false;
}

} // namespace magpie
