#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace magpie {

class Button;
class Text;

/// What both rate-us dialogs have. They wire their own buttons, except the stars.
class RateUsDialogBase : public Component {
public:
    std::vector<Ref<Object>> filledStars;
    Ref<Button> NotNowBtn, CloseBtn;
    Ref<Object> parentObj; ///< The container, switched off together with the dialog.

    void OnDisable() override;

protected:
    void Hide();
};

/// Asks for one to five stars, and leads a good rating on to the store's review.
class RateUSManager final : public RateUsDialogBase {
public:
    Ref<Text> NotNowButtonTxt;
    int mIndex = 0; ///< The stars chosen.

    void onRateClicked(int stars);
    /// The lower button: it submits once stars are chosen.
    void closeButtonPressed();
    void closePanel() { Hide(); }

    void OnEnable() override;
};

/// Asks plainly for a review.
class RateUSManagerType2 final : public RateUsDialogBase {
public:
    Ref<Button> ReviewButton;

    void onReviewClicked();
    void closePanel();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace magpie
