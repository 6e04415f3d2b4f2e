#pragma once

#include "ads/common/SceneInstance.h"
#include "services/StoreService.h"

namespace magpie {

/// Opens the store's own review prompt, at most once in a run.
class GooglePlayReviewManager final : public SceneInstance<GooglePlayReviewManager> {
public:
    bool EnableInAppReview = false;
    int ReviewDialogType = 2; ///< Of the game's rate-us dialog: 1 has stars, any other asks plainly.

    /// Gets the prompt ready ahead of time.
    void loadData();
    bool ShowRateUsDialog();

private:
    StoreService* _reviewManager = nullptr; ///< Made when the prompt is first got ready.
    std::string _playReviewInfo;            ///< The store's token; empty when there is none to use.
};

} // namespace magpie
