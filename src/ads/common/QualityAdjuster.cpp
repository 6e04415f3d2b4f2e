/*
 * Picks one of five picture presets from free memory and smoothed frame rate, and applies it to
 * the engine's quality settings. OnUpdate drives the work: it averages frame times, rates the
 * device at intervals, and starts a repeating battery check. A rating runs in a fixed order:
 * measure memory, choose a level, apply it, report it, then perhaps change the resolution. While
 * the battery is low, ratings are suspended and a power-saving mode holds instead. The flags in
 * the object decide which steps run once and which may run again.
 */
#include "ads/common/QualityAdjuster.h"

#include "ads/common/AdsLog.h"
#include "ads/common/AnalyticsReadiness.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/Quality.h"
#include "services/AnalyticsService.h"

#include <malloc.h>

namespace magpie {

using enum DeviceQualityLevel;

namespace {

constexpr const char* kBatteryCheck = "CheckBatteryStatus";
constexpr float kBatteryCheckSeconds = 70;
// A fraction of a full charge, as the battery level is.
constexpr float kLowBattery = 0.2f;
constexpr int kBatterySavingFrameRate = 30;
// The gap between halving the resolution and restoring it, which keeps a rate near the target from
// flipping it back and forth.
constexpr int kFrameRateSlack = 5;
constexpr float kFrameSmoothing = 0.05f;

/// One level's settings. What is empty stays as it is.
struct Preset {
    const char* event;
    std::optional<ShadowResolution> shadows; ///< Empty: no shadows.
    float shadowDistance, nearPlaneOffset;
    int cascades;
    std::optional<int> mipmapLimit;
    bool anisotropic;
    int antiAliasing, frameRate;
};

// Levels count from 1 and the table from 0, so the rows must stay in the order of the enumeration.
// UnDefined has no row, and asking for it throws std::out_of_range.
const Preset& PresetOf(DeviceQualityLevel level) {
    static constexpr std::array<Preset, 5> presets{{
        {"PoorQuality", {}, 0, 0, 0, 3, false, 0, 30},
        {"LowQuality", {}, 0, 0, 0, {}, false, 0, 30},
        {"MedQuality", ShadowResolution::Medium, 10, 1, 2, {}, true, 0, 45},
        {"HighQuality", ShadowResolution::High, 20, 0.5f, 2, 1, true, 2, 60},
        {"UltraQuality", ShadowResolution::VeryHigh, 30, 0.1f, 4, {}, true, 2, 60},
    }};
    return presets.at(std::size_t(level) - 1);
}

// Unlike the presets, the names include UnDefined, because the current level is logged before the
// first rating has set one.
const char* NameOf(DeviceQualityLevel level) {
    static constexpr std::array names{"Poor", "Low", "Medium", "High", "UltraHigh", "UnDefined"};
    return names.at(std::size_t(level) - 1);
}

/// A tenth of the charge in percent, or -1. It is only logged.
float BatteryReading() {
    const float level = Device::Current().Battery().level;
    if (level >= 0) return level * 10;
    QualityAdjuster::log("Failed to get device temperature: there is no battery");
    return -1;
}

} // namespace

void QualityAdjuster::log(std::string_view message) { AdsLog("Quality Adjuster:: {}", message); }

// A duplicate has already had its owner destroyed by the check, so only the surviving instance is
// carried across scenes.
void QualityAdjuster::OnCreate() {
    if (SurvivesAsOnlyOne()) Owner().KeepAcrossScenes();
}

// The size is taken before this class changes the resolution, since both the halving and the
// return to full size are worked out from it.
void QualityAdjuster::OnStart() {
    width = Screen::Width();
    height = Screen::Height();
}

void QualityAdjuster::OnUpdate() {
    if (!EnableQualityAdjuster || !KeepCheckingQuality) return;
    // The first frame counts in full to seed the average, and later ones move it by a twentieth of
    // the difference. An average of 0.020 s followed by a frame of 0.040 s becomes 0.021 s, or
    // about 48 frames per second.
    smoothedFrameSeconds_ +=
        (Time::RealDelta() - smoothedFrameSeconds_) * (smoothedFrameSeconds_ > 0 ? kFrameSmoothing : 1);
    // The second condition keeps the division below from meeting a zero average.
    if (Time::Now() - lastCheckTime > checkInterval && smoothedFrameSeconds_ > 0) {
        averageFrameRate = int(std::nearbyint(1 / smoothedFrameSeconds_));
        log(fmt::format("Average FPS: {0}", averageFrameRate));
        AdjustQualitySettings("IntervalCheckUpdated");
        lastCheckTime = Time::Now();
    }
    // Runs on the first update with both switches on, and again after CheckQualityAgain. The old
    // battery timer is cancelled first, or each new round would add another. Low-memory warnings
    // are heeded only from here on.
    if (!std::exchange(DoOnce, true)) {
        AdjustQualitySettings("DoOnceUpdate");
        CancelScheduled(kBatteryCheck);
        ScheduleRepeating(kBatteryCheck, 0, kBatteryCheckSeconds, [this] { CheckBatteryStatus(); });
        heedsLowMemory_ = true;
    }
    // The flag is used up only when a listener is set, so one that is attached later is still told
    // the current level.
    if (QualityChaged && !std::exchange(iscalled, true)) QualityChaged(CurrentQuality);
}

// One warning is acted on, and later ones are ignored until the block in OnUpdate arms the flag
// again.
void QualityAdjuster::OnLowMemory() {
    if (!std::exchange(heedsLowMemory_, false)) return;
    log("Low memory warning received.");
    SetLowQuality();
    // Asks the allocator to hand its free heap pages back to the system.
    malloc_trim(0);
}

void QualityAdjuster::AdjustQualitySettings(const std::string& caller) {
    // A preset would overwrite the frame rate that battery saving has set.
    if (isBatteryLow) return;
    // Rate reads the memory figure stored here, so measuring has to come first.
    MeasureMemory(caller);
    const std::optional<DeviceQualityLevel> level = Rate();
    if (!level) {
        return log(fmt::format("Quality Settings Remains Unchanged to {0} with Change Resolution Value {1}",
                               NameOf(CurrentQuality), ChangeResolution));
    }
    Apply(*level);
    Announce(*level);
    if (*level <= Low) AdjustDynamicResolution();
}

void QualityAdjuster::MeasureMemory(const std::string& caller) {
    const MemoryInfo memory = Device::Current().Memory();
    totalMemory = memory.totalMegabytes;
    const auto heap = mallinfo2();
    // Adds the blocks in use on the heap to those mapped separately. The shift turns bytes into
    // megabytes: 314572800 becomes 300.
    usedMemory = int((heap.uordblks + heap.hblkhd) >> 20);
    // This estimate leaves out what other processes use, so it stands only when the device gives
    // no figure of its own.
    availableMemory = totalMemory - usedMemory;
    log(fmt::format("{}: {} MB in all, {} MB used, {} MB left", caller, totalMemory, usedMemory, availableMemory));
    if (memory.availableMegabytes > 0)
        availableMemory = memory.availableMegabytes;
    else
        log("Failed to get available RAM: the device does not tell");
    const float deviceTemp = BatteryReading();
    log(fmt::format("Device Actual Total Memory is {0} and used memory is {1} and Available Memory is {2} Temprature "
                    "is {3} and Current Quality is {4} and ChangeResolution value {5}",
                    totalMemory, usedMemory, availableMemory, deviceTemp, NameOf(CurrentQuality), ChangeResolution));
}

// The first matching limit wins, and a lower level is a worse one. With the default limits, 1500
// MB at 31 frames per second gives Medium, and at 28 gives Low. UnDefined ranks above UltraHigh,
// so a first rating is accepted whatever it is; after that, an equal or better result returns
// nothing.
std::optional<DeviceQualityLevel> QualityAdjuster::Rate() const {
    const bool slow = averageFrameRate < minTargetFrameRate;
    const DeviceQualityLevel affordable = availableMemory < PoorMemoryThreshold          ? Poor
                                          : availableMemory < lowMemoryThreshold || slow ? Low
                                          : availableMemory < mediumMemoryThreshold      ? Medium
                                          : availableMemory < highMemoryThreshold        ? High
                                                                                         : UltraHigh;
    return affordable < CurrentQuality ? std::optional{affordable} : std::nullopt;
}

// Sets the level without comparing it to the current one or looking at the battery, which is how
// the public setters can force a level.
void QualityAdjuster::Apply(DeviceQualityLevel level) {
    if (level == Poor) log("Setting POOR QUALITY...");
    const Preset& preset = PresetOf(level);
    QualitySettings& settings = Quality::Settings();
    settings.shadows = preset.shadows.has_value();
    settings.shadowResolution = preset.shadows.value_or(settings.shadowResolution);
    settings.shadowDistance = preset.shadowDistance;
    settings.shadowNearPlaneOffset = preset.nearPlaneOffset;
    settings.shadowCascades = preset.cascades;
    settings.textureMipmapLimit = preset.mipmapLimit.value_or(settings.textureMipmapLimit);
    settings.anisotropic = preset.anisotropic;
    settings.antiAliasing = preset.antiAliasing;
    settings.verticalSync = 0;
    Application::SetTargetFrameRate(preset.frameRate);
    // Stored before the listener is called, so that a listener asking for the current quality gets
    // the new level.
    CurrentQuality = level;
    if (QualityChaged) QualityChaged(level);
}

// The analytics event is left out while analytics is not ready, but the log line is written either
// way.
void QualityAdjuster::Announce(DeviceQualityLevel level) {
    if (AnalyticsReadiness::ready) {
        LoggingFailure(
            [&] {
                AnalyticsService::Current().LogEvent(PresetOf(level).event, {{"AvaileableMemory", availableMemory}});
            },
            "Quality Adjuster:: Exeption Logging Quality event {0}");
    }
    static constexpr std::array lines{"Applying poor-quality settings due to low memory {0} or FPS drop {1}.",
                                      "Applying low-quality settings due to low memory {0} or FPS drop {1}.",
                                      "Applying medium-quality settings.", "Applying high-quality settings.",
                                      "Applying ultra-quality settings."};
    // The text is chosen at run time, so it cannot be checked at compile time. Lines without
    // placeholders ignore the two arguments.
    log(fmt::format(fmt::runtime(lines.at(std::size_t(level) - 1)), availableMemory, averageFrameRate));
}

void QualityAdjuster::AdjustDynamicResolution() {
    if (!ChangeResolution || isBatteryLow) return;
    // With a target of 30, a rate below 25 halves the resolution and one above 30 restores it;
    // anything between changes nothing. A 1080x2400 screen goes to 540x1200.
    if (averageFrameRate < minTargetFrameRate - kFrameRateSlack && !lowResolution) {
        Quality::SetResolution({width / 2, height / 2});
        log(fmt::format("Lowering resolution for SRP to {0}x{1}", width / 2, height / 2));
    } else if (averageFrameRate > minTargetFrameRate && lowResolution) {
        Quality::SetResolution({width, height});
        log("Restoring resolution for SRP to native resolution.");
    } else {
        return;
    }
    lowResolution = !lowResolution;
    if (ResolutionChanged) ResolutionChanged(lowResolution);
}

void QualityAdjuster::CheckBatteryStatus() {
    if (!KeepCheckingQuality) return;
    const BatteryInfo battery = Device::Current().Battery();
    // A negative level means no reading and never counts as low. At 0.15 the battery is low while
    // discharging, but not while charging.
    isBatteryLow = battery.status == BatteryStatus::Discharging && battery.level >= 0 && battery.level < kLowBattery;
    if (isBatteryLow) {
        EnableBatterySavingMode();
        log("Battery level is low. Enabling battery-saving mode.");
    } else {
        // The flag is already cleared at this point, otherwise the rating would return at once.
        AdjustQualitySettings("CheckBattery");
        log("Battery level is sufficient. Restoring standard quality settings.");
    }
}

void QualityAdjuster::EnableBatterySavingMode() {
    Quality::Settings().verticalSync = 0;
    Application::SetTargetFrameRate(kBatterySavingFrameRate);
    // Sound is paused and muted together with the halving, so ChangeResolution governs both.
    if (ChangeResolution) {
        Quality::SetResolution({width / 2, height / 2});
        AudioListener::SetPaused(true);
        AudioListener::SetVolume(0);
    }
    log("Battery-saving mode enabled.");
}

void SetResolution::OnStart() {
    constexpr int kCap = 720;
    if (Screen::Width() < kCap) return;
    // The factor comes from the height and applies to both sides, which keeps the proportions:
    // 2560x1440 is scaled by 0.5 to 1280x720.
    const float scale = float(kCap) / float(Screen::Height());
    Quality::SetResolution(IVec2{Vec2{Screen::Size()} * scale});
}

} // namespace magpie
