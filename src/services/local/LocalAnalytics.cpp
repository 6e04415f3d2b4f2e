/*
 * Plays the part of an analytics service with remote configuration, writing events to a local file
 * and reading remote values from another. Remote values pass through three stages: defaults are
 * set, a fetch reads the file into `fetched_`, and an activation copies that to `active_`, where
 * lookups see it. Answers arrive through ServiceLoop on a later frame, except for the dependency
 * check, which answers on the worker thread.
 */
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "services/AnalyticsService.h"
#include "services/local/EventFile.h"
#include "services/local/ServiceLoop.h"
#include "services/local/StandIns.h"

#include <filesystem>

namespace magpie {
namespace {

constexpr float kFetchSeconds = 0.1f;
constexpr float kTokenSeconds = 2;

using RemoteValues = std::map<std::string, std::string>;

/// A value that is not a text travels as its JSON, so the file may hold a document as it is.
std::string AsText(const Json& value) { return value.IsString() ? value.String() : value.Dump(); }

// Gives no value both when the file is absent and when it is unusable. An empty object is a valid
// file and gives an empty map, which still counts as a successful fetch.
std::optional<RemoteValues> ReadRemoteFile() {
    const std::string name = "services/remote-config.json";
    const std::string path = Application::DataPath(name);
    std::string whyNot;
    const std::optional<std::string> text = Files::Read(path, &whyNot);
    if (!text) {
        // Having none is the usual case; one that is there and cannot be used is worth a line.
        std::error_code missing;
        // The overload with an error code does not throw, so a path that cannot be examined counts
        // as absent and is passed over in silence.
        if (std::filesystem::exists(path, missing))
            Log::Warning("The remote configuration is ignored: {}: {}", name, whyNot);
        return std::nullopt;
    }
    try {
        const Json document = Json::Parse(*text, name);
        // Caught just below, so a document of the wrong shape ends like one that does not parse: a
        // warning and no values.
        if (!document.IsRecord()) throw DataError{name + ": expected an object of key to value"};
        RemoteValues values;
        for (const auto& [key, value] : document.Members())
            if (value.Present()) values[key] = AsText(value);
        return values;
    } catch (const DataError& error) {
        Log::Warning("The remote configuration is ignored: {}", error.what());
        return std::nullopt;
    }
}

class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics() { file_.Open(); }
    // The worker may still be running a caller's callback that uses this service, so it is joined
    // before the members go.
    ~LocalAnalytics() override { loop_.AwaitWorker(); }

    // `done` runs on the worker thread; whatever it does to game state belongs in
    // RunOnMainThread(). A Silent service never calls it, so callers cannot count on an answer.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        const ServiceHealth health = StandIns::Current().analytics;
        if (health == ServiceHealth::Silent) return;
        const auto status =
            health == ServiceHealth::Working ? DependencyStatus::Available : DependencyStatus::Unavailable;
        loop_.RunOnWorker([done = std::move(done), status] { done(status); });
    }

    void RunOnMainThread(Action action) override { loop_.Post(std::move(action)); }

    void SetConsent(std::map<ConsentKind, bool> granted) override {
        // A kind missing from the map reads as false, so storage that is not mentioned is refused.
        // The change takes effect when the loop runs it; events logged before that still follow
        // the old setting.
        loop_.Post([this, mayStore = granted[ConsentKind::AnalyticsStorage]] { mayStore_ = mayStore; });
    }

    void SetRemoteDefaults(RemoteDefaults defaults, Action done) override {
        loop_.Post([this, defaults = std::move(defaults), done = std::move(done)] {
            // Merges into the earlier defaults: a repeated key is overwritten and the others stay.
            for (const auto& [key, value] : defaults) defaults_[key] = AsText(value);
            loop_.After(kTokenSeconds, [this] { messagingToken.Invoke("local"); });
            done();
        });
    }

    // Reading a local file costs nothing, so there is no cache to expire.
    void FetchRemote(double /*cacheSeconds*/, Action done) override {
        loop_.After(kFetchSeconds, [this, done = std::move(done)] {
            // A failed read clears the result of an earlier fetch, so the next activation reports
            // false. Values already active are not touched.
            fetched_ = ReadRemoteFile();
            done();
        });
    }

    void ActivateRemote(std::function<void(bool)> done) override {
        loop_.After(0, [this, done = std::move(done)] {
            if (fetched_) active_ = *fetched_;
            done(fetched_.has_value());
        });
    }

    std::string RemoteValue(const std::string& key) const override {
        // The order is the precedence: an activated value hides the default of the same key. A key
        // found in neither gives an empty text.
        for (const RemoteValues* values : {&active_, &defaults_})
            if (const auto found = values->find(key); found != values->end()) return found->second;
        return {};
    }

    void LogEvent(const std::string& name, EventParameters parameters) override {
        if (mayStore_) file_.Write(name, std::move(parameters));
    }

    // Collection is on from the start, and the game's log is the only crash report.
    void EnableCollection() override {}
    void EnableCrashReports() override {}

private:
    // The destructor uses the loop too, so the loop has to outlive this object.
    ServiceLoop& loop_ = ServiceLoop::Current();
    EventFile file_{"analytics.jsonl"};
    bool mayStore_ = true;
    RemoteValues defaults_, active_;
    std::optional<RemoteValues> fetched_;
};

} // namespace

AnalyticsService& AnalyticsService::Current() { return PerRun<LocalAnalytics>(); }

} // namespace magpie
