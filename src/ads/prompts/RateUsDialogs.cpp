/*
 * Runs two rate-us dialogs on a shared base that unhooks their buttons and hides them with their
 * container. Both add their button handlers when enabled and remove them when disabled, so the two
 * must stay in step or a reopened dialog would handle a click twice. Ratings are recorded through
 * the ad facade, which also opens the store's review.
 */
#include "ads/prompts/RateUsDialogs.h"

#include "ads/common/AdFacadeHooks.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace magpie {
namespace {

constexpr const char* kSubmit = "Submit";
constexpr int kFewestGoodStars = 4;

AdFacadeHooks& RecordRating() {
    AdFacadeHooks& facade = AdFacadeHooks::Running();
    facade.logEvent("UserRatedInGame");
    facade.setUserReviewValue(1);
    return facade;
}

} // namespace

void RateUsDialogBase::OnDisable() {
    for (const Ref<Button>& button : {NotNowBtn, CloseBtn})
        if (button) button->onClick.Remove(*this);
}

void RateUsDialogBase::Hide() {
    Owner().SetActive(false);
    parentObj->SetActive(false);
}

void RateUSManager::OnEnable() {
    // `mIndex` keeps its old value here. It is read only after a star click has set it again.
    for (const Ref<Object>& star : filledStars) star->SetActive(false);
    CloseBtn->onClick.Add(*this, &RateUSManager::closePanel);
    NotNowBtn->onClick.Add(*this, &RateUSManager::closeButtonPressed);
    NotNowButtonTxt->text = "Not Now";
}

void RateUSManager::onRateClicked(int stars) {
    mIndex = stars;
    // With `stars` at 3 and five objects, indices 0 to 2 light up and 3 and 4 go dark.
    for (int i = 0; i < int(filledStars.size()); ++i) filledStars[std::size_t(i)]->SetActive(i < stars);
    NotNowButtonTxt->text = kSubmit;
}

void RateUSManager::closeButtonPressed() {
    Hide();
    // The button's text is the state: it reads "Submit" only after a star click.
    if (NotNowButtonTxt->text != kSubmit) return;
    AdFacadeHooks& facade = RecordRating();
    // Four stars open the store's review; three are only logged as a bad rating.
    const bool good = mIndex >= kFewestGoodStars;
    if (good) facade.openReviewDialogByGoogle();
    facade.logEvent(good ? "GoodRatingGiven" : "BadRatingGiven");
}

void RateUSManagerType2::OnEnable() {
    CloseBtn->onClick.Add(*this, &RateUSManagerType2::closePanel);
    NotNowBtn->onClick.Add(*this, &RateUSManagerType2::closePanel);
    ReviewButton->onClick.Add(*this, &RateUSManagerType2::onReviewClicked);
}

void RateUSManagerType2::OnDisable() {
    RateUsDialogBase::OnDisable();
    if (ReviewButton) ReviewButton->onClick.Remove(*this);
}

void RateUSManagerType2::onReviewClicked() {
    RecordRating().openReviewDialogByGoogle();
    Hide();
}

void RateUSManagerType2::closePanel() {
    Hide();
    AdFacadeHooks::Running().logEvent("UserCancelledRating");
}

} // namespace magpie
