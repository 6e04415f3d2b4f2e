#pragma once

#include "ads/common/SceneInstance.h"

#include <optional>

namespace magpie {

enum class DeviceQualityLevel { Poor = 1, Low, Medium, High, UltraHigh, UnDefined };

/// Rates the device by its free memory and frame rate, and sets the picture's quality to match. After the first
/// rating the level only ever falls. On a low battery it saves power instead.
class QualityAdjuster final : public SceneInstance<QualityAdjuster> {
public:
    bool EnableQualityAdjuster = false;
    bool KeepCheckingQuality = false;
    bool ChangeResolution = false;
    DeviceQualityLevel CurrentQuality = DeviceQualityLevel::UnDefined;

    float checkInterval = 45; ///< Seconds of game time.
    int minTargetFrameRate = 30;
    int averageFrameRate = 31;
    // Megabytes
    int PoorMemoryThreshold = 500;
    int lowMemoryThreshold = 1000;
    int mediumMemoryThreshold = 2000;
    int highMemoryThreshold = 3000;
    int totalMemory = 0;
    int usedMemory = 0;
    int availableMemory = 0;

    std::function<void(DeviceQualityLevel)> QualityChaged;
    /// Told when the halved resolution goes on or off.
    std::function<void(bool)> ResolutionChanged;

    void AdjustQualitySettings(const std::string& caller);
    void AdjustDynamicResolution();
    void CheckBatteryStatus();
    void EnableBatterySavingMode();

    void SetPoorQuality() { Apply(DeviceQualityLevel::Poor); }
    void SetLowQuality() { Apply(DeviceQualityLevel::Low); }
    void SetMediumQuality() { Apply(DeviceQualityLevel::Medium); }
    void SetHighQuality() { Apply(DeviceQualityLevel::High); }
    void SetUltraQuality() { Apply(DeviceQualityLevel::UltraHigh); }
    DeviceQualityLevel getDeviceQuality() const { return CurrentQuality; }
    void CheckQualityAgain() { DoOnce = false; }
    /// Has `QualityChaged` told the current level once more.
    void resetCustomActionCallBack() { iscalled = false; }

    static void log(std::string_view message);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLowMemory() override;

private:
    void MeasureMemory(const std::string& caller);
    std::optional<DeviceQualityLevel> Rate() const;
    void Apply(DeviceQualityLevel level);
    void Announce(DeviceQualityLevel level);

    int width = 0, height = 0; ///< Of the screen at the start.
    float smoothedFrameSeconds_ = 0;
    float lastCheckTime = 0;
    bool isBatteryLow = false;
    bool DoOnce = false;
    bool iscalled = false;
    bool lowResolution = false;
    bool heedsLowMemory_ = false;
};

/// Caps the picture at 720 pixels of height when its scene starts.
class SetResolution final : public Component {
public:
    void OnStart() override;
};

} // namespace magpie
