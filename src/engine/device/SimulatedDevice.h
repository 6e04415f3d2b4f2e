#pragma once

#include "engine/device/Device.h"

#include <vector>

namespace magpie {

/// A device whose every answer can be set, for tests and scripted runs. It records what it was asked to do.
class SimulatedDevice final : public Device {
public:
    MemoryInfo memory{8192, 4096};
    BatteryInfo battery{BatteryStatus::Full, 1};
    Reachability network = Reachability::LocalNetwork;
    bool editor = false;
    double unixTime = 1'773'144'000; ///< Noon on 10 March 2026. Whoever runs the frames moves it on.
    int utcOffsetSeconds = 0;

    bool screenKeptAwake = false;
    int vibrations = 0;
    std::vector<std::string> openedLinks;

    std::string Model() const override { return "Simulated device"; }
    std::string OperatingSystem() const override { return "Linux"; }
    int ProcessorCount() const override { return 8; }
    MemoryInfo Memory() const override { return memory; }
    BatteryInfo Battery() const override { return battery; }
    Reachability Network() const override { return network; }
    bool IsEditor() const override { return editor; }
    double UnixTime() const override { return unixTime; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void Vibrate() override { ++vibrations; }

private:
    bool Launch(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
};

} // namespace magpie
