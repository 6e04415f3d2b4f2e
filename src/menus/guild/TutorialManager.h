#pragma once

#include "economy/EconomyHooks.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <optional>

namespace magpie {
class Image;
class Text;
class UiRect;
} // namespace magpie

namespace magpie::DevArchitecture {

/// Points the player at one button: a copy of it flies onto it over a dark overlay and pulses. Tapping the copy
/// presses the real button and records the step in the save store. Whether a step is due is for the caller to say.
class TutorialManager final : public Component, public IButtonHighlighter {
public:
    inline static Ref<TutorialManager> instance;

    Ref<Object> tutorialPanel;
    Ref<Object> tutorialDialoguePanel; ///< May be empty.
    Ref<Image> tutorialImage;          ///< With a button; anchored and pivoted at the centre.
    Ref<Text> tutorialText;
    /// May be empty. On the copy: they take the target's words and icon, so that the copy reads as the button itself.
    Ref<Text> tutorialLabel;
    Ref<Image> tutorialIcon;

    /// Whether the step has a record at all.
    static bool Recorded(const std::string& step);
    /// Whether its record says that it was done, which opens the steps after it.
    static bool Done(const std::string& step);

    /// Pulses evenly. The target carries an image and a button, which records the step from now on.
    void PlayTutorial(const std::string& name, UiRect& targetTransform, float scaleValue, const std::string& message);
    /// Pulses in height, between the two scales.
    void PlayTutorial(const std::string& name, UiRect& targetTransform, float fromScale, float toScale,
                      const std::string& message);
    void ShowTutorialText();
    /// Takes the overlay down, and leaves the step open. The overlay's own way out, also by the back key.
    void Dismiss();

    void HighlightButton(const std::string& stepName, Button& target, const std::string& message) override;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// The flight's length in seconds, and the two scales of the pulse.
    struct Motion {
        float flight;
        Vec3 rest, swollen;
    };

    /// What stands between a step that is due and its highlight.
    enum class Way { Gone, Covered, Open };

    void Announce(const std::string& message);
    /// Where the step stands with its target, keeping an explanation out of the way while something covers it.
    Way Look(const Ref<Button>& target, bool& explained);
    Sequence FixedPulse(std::string name, Ref<Button> target, std::string message);
    Sequence StretchedPulse(std::string name, Ref<Button> target, std::string message, Motion motion);
    /// Returns the copy's button, with no calls on it.
    Button& Highlight(Button& target, const std::string& message, const Motion& motion);
    /// Gives the copy the target's face, words and icon; a copy that only stretches keeps its plain glow.
    void Dress(const Button& target, const Motion& motion);
    /// Lays the copy over the target where it stands now, flying there for `flight` seconds, and pulses it.
    void Settle(const Button& target, const Motion& motion, float flight);
    void Complete(const std::string& name);

    std::optional<Color> glow; ///< The copy's own colour, taken at the first highlight.
    Color glowTint;
    /// The button that the overlay points at while it shows, how, and for which screen size it was laid out.
    Ref<Button> shown_;
    Motion motion_{};
    IVec2 laidOutFor_{};
};

} // namespace magpie::DevArchitecture
