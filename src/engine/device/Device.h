#pragma once

#include <cstdint>
#include <string>

namespace magpie {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class Reachability { NotReachable, Carrier, LocalNetwork };

struct BatteryInfo {
    BatteryStatus status = BatteryStatus::Unknown;
    float level = -1; ///< 0 to 1, or -1 when unknown.
};

struct MemoryInfo {
    int totalMegabytes = 0;
    int availableMegabytes = 0;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The device of this run.
    static Device& Current();

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int ProcessorCount() const = 0;
    virtual MemoryInfo Memory() const = 0;
    virtual BatteryInfo Battery() const = 0;
    virtual Reachability Network() const = 0;
    /// True in an authoring environment, where some checks are skipped.
    virtual bool IsEditor() const = 0;
    /// Seconds since 1970 in UTC. Game code reads it through `DateTime`.
    virtual double UnixTime() const = 0;
    virtual int UtcOffsetSeconds() const = 0;

    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void Vibrate() = 0;

    bool Online() const { return Network() != Reachability::NotReachable; }
    /// Opens an http, https or mailto address outside the game. Anything else is logged and refused.
    bool OpenLink(const std::string& url);
    /// Opens one of the game's own files, by its absolute path, outside the game.
    bool OpenFile(const std::string& path) { return Launch("file://" + path); }

protected:
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace magpie
