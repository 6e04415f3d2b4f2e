/*
 * Answers the engine's questions about the machine from SDL, the C library and text files under
 * /sys and /proc. The class keeps no state of its own, so each call asks again, and a file that
 * cannot be read leads to a fallback value instead of an error.
 */
#include "engine/platform/DesktopDevice.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <chrono>
#include <sys/utsname.h>

namespace magpie {

std::string DesktopDevice::DefaultDataDirectory() {
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fmt::format("{}/magpie", data);
    if (const char* home = std::getenv("HOME"); home && home[0]) return fmt::format("{}/.local/share/magpie", home);
    throw FatalError("there is no home directory for the saved game; name one with --data-dir");
}

std::string DesktopDevice::Model() const {
    const std::string product = Files::Read("/sys/class/dmi/id/product_name").value_or("Desktop");
    // Without a newline find gives npos, and substr then keeps the whole name.
    return product.substr(0, product.find('\n'));
}

std::string DesktopDevice::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

int DesktopDevice::ProcessorCount() const { return SDL_GetCPUCount(); }

MemoryInfo DesktopDevice::Memory() const {
    constexpr std::string_view kLabel = "MemAvailable:";
    const int total = SDL_GetSystemRAM();
    const std::string table = Files::Read("/proc/meminfo").value_or("");
    const auto row = table.find(kLabel);
    // The row counts in kB and SDL in MB: 8123456 kB becomes 7933. Without the row, the total
    // stands in.
    return {total, row == std::string::npos ? total : int(std::atol(&table[row + kLabel.size()]) / 1024)};
}

BatteryInfo DesktopDevice::Battery() const {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // A negative charge means that SDL found no battery or could not read its level.
    if (percent < 0) return {};
    // Any state but these two, an unknown one included, counts as full.
    const BatteryStatus status = state == SDL_POWERSTATE_ON_BATTERY ? BatteryStatus::Discharging
                                 : state == SDL_POWERSTATE_CHARGING ? BatteryStatus::Charging
                                                                    : BatteryStatus::Full;
    return {status, float(percent) / 100};
}

double DesktopDevice::UnixTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int DesktopDevice::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, such as 7200 for UTC+2.
    return int(local.tm_gmtoff);
}

void DesktopDevice::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool DesktopDevice::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace magpie
