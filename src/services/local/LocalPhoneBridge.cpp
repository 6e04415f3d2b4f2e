/*
 * Stands in for the phone's native side on a desktop: toasts are drawn by the service view, and
 * the other requests end up as a toast or a log line.
 */
#include "engine/Core.h"
#include "services/PhoneBridge.h"
#include "services/local/ServiceLoop.h"
#include "services/local/ServiceScreen.h"

namespace magpie {
namespace {

constexpr float kToastSeconds = 2.5f;

class LocalPhoneBridge final : public PhoneBridge {
public:
    void ShowToast(const std::string& message) override {
        Log::Info("Toast: {}", message);
        toast_.Open([&](ServiceView& view) -> Object& { return view.BuildToast(message); });
        // The number ties the timer to its own toast. If a second toast opens 1 second after the
        // first, the timer at 2.5 seconds sees 1 against 2 and leaves it; the one at 3.5 closes
        // it.
        ServiceLoop::Current().After(kToastSeconds, [this, number = ++toasts_] {
            if (number == toasts_) toast_.Close();
        });
    }

    // Desktops share no way of opening their settings.
    void OpenAndroidWifiSettings() override { ShowToast("Connect in your system's network settings, then try again."); }
    void RequestPermission(const std::string& permission) override { Log::Info("Permission granted: {}", permission); }
    void CallPlugin(const std::string& className, const std::string& operation) override {
        Log::Info("Plugin call: {}.{}", className, operation);
    }

private:
    ServiceScreen toast_;
    int toasts_ = 0;
};

} // namespace

PhoneBridge& PhoneBridge::Current() { return PerRun<LocalPhoneBridge>(); }

} // namespace magpie
