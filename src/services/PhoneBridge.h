#pragma once

#include <string>

namespace magpie {

/// The phone's own screens and plugins. A call that the phone cannot serve throws.
class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;
    static PhoneBridge& Current();

    /// A short message over everything, which goes away by itself.
    virtual void ShowToast(const std::string& message) = 0;
    virtual void OpenAndroidWifiSettings() = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void CallPlugin(const std::string& className, const std::string& operation) = 0;
};

} // namespace magpie
