#pragma once

#include "engine/core/EventList.h"
#include "services/EventParameters.h"

#include <map>

namespace magpie {

enum class DependencyStatus { Available, Unavailable };
enum class ConsentKind { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };

using RemoteDefaults = std::map<std::string, Json>;

/// The main analytics back-end, with its remote configuration, crash reports and messaging.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    static AnalyticsService& Current();

    /// `done` runs on a worker thread, where only the three operations below may be called.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void RunOnMainThread(Action action) = 0;
    virtual void SetConsent(std::map<ConsentKind, bool> granted) = 0;
    /// `done` runs on the main thread.
    virtual void SetRemoteDefaults(RemoteDefaults defaults, Action done) = 0;

    /// Gets the remote values unless those at hand are younger than `cacheSeconds`. `done` runs whatever came of it.
    virtual void FetchRemote(double cacheSeconds, Action done) = 0;
    /// Puts the fetched values in force. `done` learns whether there were any.
    virtual void ActivateRemote(std::function<void(bool)> done) = 0;
    /// The value in force as text: the remote one, else the default, else empty.
    virtual std::string RemoteValue(const std::string& key) const = 0;

    virtual void LogEvent(const std::string& name, EventParameters parameters = {}) = 0;
    virtual void EnableCollection() = 0;
    virtual void EnableCrashReports() = 0;

    /// Raised with each new token that addresses messages to this installation.
    EventList<const std::string&> messagingToken;
};

} // namespace magpie
