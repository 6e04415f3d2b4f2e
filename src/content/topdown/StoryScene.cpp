/*
 * Builds the scene that tells the tale before the levels: a place with the thief in it, a camera
 * that glides slowly closer, and a caption band that a component refills on a timer. Showing a
 * line schedules the next, and both the last line and the Skip button end in the same function,
 * which loads the level scene. The component needs its caption before it starts, as its first act
 * is to write to it.
 */
#include "content/ads/AdObjects.h"
#include "content/art/people/Person.h"
#include "content/framework/FrameworkObjects.h"
#include "content/topdown/TopDownScenes.h"
#include "content/ui/Widgets.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "kits/tween/Tweens.h"
#include "modes/topdown/TopDownGameManager.h"

#include <array>

namespace magpie::content {

using namespace ui;

namespace {

constexpr std::array kLines{
    "The city sleeps, but the Magpie does not.",
    "Word is out: the rich have hidden their treasures behind locked doors and lasers.",
    "Their guards are many, and they hit hard.",
    "Take every treasure in turn, blow through any wall in the way, and reach the way out.",
};
// Four lines at 3.5 seconds make 14 seconds, just inside the camera's 15 second glide, so the view
// is still moving when the scene changes.
constexpr float kSecondsPerLine = 3.5f;

// Tells the tale a line at a time, then goes on to the levels.
class StoryTeller final : public Component {
public:
    Ref<Text> caption;

    void OnStart() override { Show(0); }

    void Skip() { Finish(); }

private:
    void Show(int line) {
        if (line >= std::ssize(kLines)) return Finish();
        caption->text = kLines[std::size_t(line)];
        Schedule("Next", kSecondsPerLine, [this, line] { Show(line + 1); });
    }

    void Finish() {
        // Skip and the timer can both lead here. The exchange hands back the old value, so a
        // second call returns before it loads the scene again.
        if (std::exchange(done_, true)) return;
        CancelScheduled("Next");
        Scenes::Load(TopDownGameManager::kScene);
    }

    bool done_ = false;
};

} // namespace

void BuildStoryScene() {
    EnsureFramework();
    EnsureAds();
    AddSoundManager();

    world::Place place{"cottage"};
    place.Build();
    Object& thief = Object::Create("Thief", {-2, 0, -6});
    thief.SetLocalEuler({0, 20, 0});
    people::BuildPerson(thief, people::Thief(0));

    Object& eye = Object::Create("Camera", {-5, 2, -10});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({-1, 1.4f, -5});
    Tweens::Move(eye, {-3.5f, 1.8f, -9}, 15).SetEase(Ease::Linear);

    Object& canvas = ScreenCanvas("Story");
    auto& teller = canvas.Add<StoryTeller>();
    Object& band =
        Plate(canvas, "Caption", BottomBand(theme::kBannerStrip + 24, 120, 140), theme::kPanel.WithAlpha(0.85f));
    teller.caption = Label(band, "", Fill(18));
    SecondaryButton(canvas, "Skip", "Skip", At(kTopRight, {-theme::kMargin, -theme::kMargin}, {180, theme::kTouchSize}),
                    icons::kSkip)
        .onClick.Add(teller, &StoryTeller::Skip);
}

} // namespace magpie::content
