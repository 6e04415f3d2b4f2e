#pragma once

#include "engine/device/Device.h"

namespace magpie {

/// The Linux machine that the game really runs on.
class DesktopDevice final : public Device {
public:
    /// The player's data directory by the XDG rules. Throws `FatalError` when there is no home to put it in.
    static std::string DefaultDataDirectory();

    std::string Model() const override;
    std::string OperatingSystem() const override;
    int ProcessorCount() const override;
    MemoryInfo Memory() const override;
    BatteryInfo Battery() const override;
    /// Every service that the game talks to runs in its own process, so they are always within reach.
    Reachability Network() const override { return Reachability::LocalNetwork; }
    bool IsEditor() const override { return false; }
    double UnixTime() const override;
    int UtcOffsetSeconds() const override;
    void KeepScreenAwake(bool awake) override;
    /// A desktop has nothing to shake.
    void Vibrate() override {}

private:
    bool Launch(const std::string& url) override;
};

} // namespace magpie
