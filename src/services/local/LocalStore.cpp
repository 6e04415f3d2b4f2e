/*
 * Plays the part of the app store for reviews and updates. StandIns and the device's connection
 * decide the outcome, and ServiceLoop delivers it later, so no callback runs inside the call that
 * asked.
 */
#include "engine/Core.h"
#include "engine/device/Device.h"
#include "services/StoreService.h"
#include "services/local/ServiceLoop.h"
#include "services/local/StandIns.h"

namespace magpie {
namespace {

constexpr float kAnswerSeconds = 0.1f;
constexpr float kDownloadSeconds = 2;

std::string StoreError() {
    return Device::Current().Online() && !StandIns::Current().storeFails ? "" : "StoreUnreachable";
}

void Answer(Action answer) { ServiceLoop::Current().After(kAnswerSeconds, std::move(answer)); }

class LocalStore final : public StoreService {
public:
    void RequestReview(std::function<void(const std::string&, const std::string&)> done) override {
        // The error is settled when the request is made, so losing the connection during the delay
        // does not change the answer.
        Answer([done, error = StoreError()] { done(error.empty() ? "review" : "", error); });
    }

    void LaunchReview(const std::string& /*token*/, Done done) override {
        const std::string error = StoreError();
        // Without a view nobody could close the review, so it is answered straight away, with
        // success if the store can be reached.
        if (!error.empty() || !StandIns::Current().view) return Answer([done, error] { done(error); });
        review_.Open([&](ServiceView& view) -> Object& {
            // `done` is copied because the view calls this after LaunchReview() has returned.
            return view.BuildStoreReview([this, done] {
                review_.Close();
                Answer([done] { done(""); });
            });
        });
    }

    void CheckForUpdate(std::function<void(const UpdateInfo&, const std::string&)> done) override {
        // The lack of an update comes first: offline with none available still gives
        // NoUpdateAvailable, not StoreUnreachable.
        const std::string error = StandIns::Current().updateAvailable ? StoreError() : "NoUpdateAvailable";
        Answer([done, error] { done({}, error); });
    }

    void StartUpdate(const UpdateInfo& /*info*/, const UpdateOptions& /*options*/, Action done) override {
        ServiceLoop::Current().After(kDownloadSeconds, std::move(done));
    }

    // There is never an installed download to complete, so this always ends in the failure
    // callback.
    void CompleteUpdate(Done failed) override {
        Answer([failed] { failed("NothingToInstall"); });
    }

private:
    ServiceScreen review_;
};

} // namespace

StoreService& StoreService::Current() { return PerRun<LocalStore>(); }

} // namespace magpie
