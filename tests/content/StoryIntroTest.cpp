/*
 * Plays the whole story intro frame by frame and records what a viewer would see. The fixture
 * stores the mode and loads the scene, and PlayThrough then gathers the lines, the running time
 * and the frames in which the van hides the thief. The test compares these records with the
 * expected telling after the intro has handed over to the next scene.
 */
#include "content/heist/StoryIntro.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"
#include "heist/intro/StoryHandler.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

/// Whether the segment from `from` to `to` passes through `box`.
bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
    // The part of the segment inside the box, as fractions of its length. Each axis narrows it:
    // going from 0 to 10 past a box from 4 to 6 leaves 0.4 to 0.6.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        // A segment parallel to these two faces would divide by almost zero. It is either between
        // them all the way or misses the box.
        if (std::abs(step) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / step, far = (box.max[axis] - start) / step;
        // On a segment that runs towards smaller values the far face is met first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near), leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

struct StoryIntroTest : EngineTest {
    StoryIntroTest()
        : EngineTest(
              {{DevGameConstants::STORY_SCENE, content::BuildStoryScene}, {DevGameConstants::GAME_PLAY_SCENE, [] {}}}) {
        // The mode has to be stored before the scene loads. The game scene has an empty builder,
        // so the intro has somewhere to go and nothing else runs.
        StoreMode(SelectedMode::Stealth);
        Scenes::Load(DevGameConstants::STORY_SCENE);
        Frames(1);
    }

    /// Plays the intro to its end, and keeps each line as its box shows it, with the speaker's box and the panel.
    void PlayThrough() {
        StoryHandler& story = *StoryHandler::instance;
        // The order of the pairs gives the speaker's number in Line.
        const std::pair<Ref<Object>, Ref<Text>> boxes[] = {{story.thiefDialoguePanel, story.thiefDialogueText},
                                                           {story.otherGuyDialoguePanel, story.otherGuyDialogueText}};
        std::string shown[2];
        const Ref<Object> camera = Object::Find("StoryCamera"), thief = Object::Find("Thief");
        const Ref<MeshRenderer> van = Object::Find("Van")->Get<MeshRenderer>();
        // The limit of 200 seconds ends the loop if the intro hangs; the test then fails on the
        // scene's name.
        while (Scenes::ActiveName() == DevGameConstants::STORY_SCENE && seconds < 200) {
            // While the thief is on the street, the van never stands between him and the camera.
            const Vec3 head = thief->Position() + Vec3{0, 1.5f, 0};
            // Here currentIndex is already one past the panel on show, hence the subtraction.
            // Frames with the thief's head at or below street height do not count.
            if (head.y > 0 && Crosses(camera->Position(), head, van->WorldBounds()))
                ++hiddenFrames[std::size_t(story.currentIndex - 1)];
            for (int box = 0; box < 2; ++box) {
                const auto& [panel, text] = boxes[box];
                // A closed box counts as empty, so a line that is shown again after its box has
                // closed is recorded a second time.
                const std::string now = panel->ActiveSelf() ? text->text : "";
                // Any change of text makes a new entry, so a line has to appear whole to be
                // counted once.
                if (!now.empty() && now != shown[box]) lines.push_back({box, story.currentIndex - 1, now});
                shown[box] = now;
            }
            Frames(1);
            seconds += 1.f / 60;
        }
    }

    struct Line {
        int speaker; ///< 0 the thief, 1 the voice on the phone.
        int panel;
        std::string text;
    };
    std::vector<Line> lines;
    float seconds = 0;
    std::array<int, 7> hiddenFrames{}; ///< By panel.
};

TEST_F(StoryIntroTest, EachLineIsToldOnceInItsPanelAndInOrderAndTheIntroTakesAboutNinetySecondsWithTheThiefInSight) {
    PlayThrough();
    // The first words of each line, in the order of the telling.
    const std::vector<std::tuple<int, int, std::string>> expected = {
        {0, 0, "Same city"}, {0, 1, "Yeah?"},        {1, 1, "It's Vera"},    {1, 1, "Take the van"},
        {0, 2, "Police."},   {0, 2, "Head down."},   {0, 2, "Nobody looks"}, {0, 4, "Vera. Talk."},
        {1, 4, "Houses,"},   {0, 4, "And my cut?"},  {1, 5, "Half of"},      {0, 5, "You won't."},
        {1, 5, "Then go."},  {0, 5, "Already gone."}};
    // Stops here if the counts differ, because the loop indexes both lists together.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [speaker, panel, start] = expected[i];
        EXPECT_EQ(lines[i].speaker, speaker) << i << ' ' << lines[i].text;
        EXPECT_EQ(lines[i].panel, panel) << i << ' ' << lines[i].text;
        EXPECT_TRUE(lines[i].text.starts_with(start)) << i << ' ' << lines[i].text;
    }
    EXPECT_EQ(Scenes::ActiveName(), DevGameConstants::GAME_PLAY_SCENE);
    EXPECT_NEAR(seconds, 90, 1.5f);
    EXPECT_THAT(hiddenFrames, ::testing::Each(0));
}

} // namespace
} // namespace magpie
