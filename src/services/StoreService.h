#pragma once

#include <functional>
#include <string>

namespace magpie {

struct UpdateInfo {
    int stalenessDays = 0;
    int priority = 0;
};

struct UpdateOptions {
    bool flexible = true; ///< The game goes on while the update downloads.
    bool mayDeleteAssetPacks = false;
};

/// The app store's review prompt and updates. An empty `error` means success.
class StoreService {
public:
    using Done = std::function<void(const std::string& error)>;

    virtual ~StoreService() = default;
    static StoreService& Current();

    /// Gets a token that is good for one `LaunchReview`.
    virtual void RequestReview(std::function<void(const std::string& token, const std::string& error)> done) = 0;
    virtual void LaunchReview(const std::string& token, Done done) = 0;

    /// Having no update counts as an error.
    virtual void CheckForUpdate(std::function<void(const UpdateInfo& info, const std::string& error)> done) = 0;
    virtual void StartUpdate(const UpdateInfo& info, const UpdateOptions& options, std::function<void()> done) = 0;
    /// A completed update restarts the game, so `failed` is the only answer.
    virtual void CompleteUpdate(Done failed) = 0;
};

} // namespace magpie
