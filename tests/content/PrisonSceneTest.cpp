/*
 * Loads the prison scene with its preferences set in advance, and checks which figure the
 * cut-scene shows and that play follows it unaided.
 */
#include "content/prison/PrisonScene.h"
#include "modes/prison/LevelSelection.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

struct PrisonSceneTest : EngineTest {
    PrisonSceneTest() : EngineTest({{"prisonLevels", prison::BuildPrisonScene}}) {}
};

TEST_F(PrisonSceneTest, ALevelsCutSceneShowsThePlayedPrisonerAndItsChooserLeavesItPlaying) {
    // The scene reads these while it is built, so they must be stored before Load. PrisonLevels
    // counts from 0 and the objects from 1: 2 gives CutScene3 and Level3, as SelectedPlayer 1
    // gives Prisoner2.
    Prefs::SetInt("PrisonCutScn", 1);
    Prefs::SetInt("PrisonLevels", 2);
    Prefs::SetInt("SelectedPlayer", 1);
    Prefs::SetInt("CharacterUnlock1", 1);
    Scenes::Load("prisonLevels");
    Frames(2);
    Object* cutScene = Object::Find("CutScene3");
    ASSERT_NE(cutScene, nullptr);
    for (const char* figure : {"Prisoner1", "Prisoner2", "Prisoner3", "Prisoner4"})
        EXPECT_EQ(cutScene->FindChild("Prisoner")->FindChild(figure)->ActiveSelf(),
                  std::string_view{figure} == "Prisoner2")
            << figure;

    // The chooser knows the level's cut-scene by its number from 1; on its own it changes nothing.
    const auto& chooser = Object::Find("CutSceneManager")->Require<CutSceneManager>();
    ASSERT_EQ(chooser.scenes.size(), 1u);
    EXPECT_EQ(chooser.scenes.front().level, 3);
    EXPECT_EQ(chooser.scenes.front().cutScene.Get(), cutScene);
    // Find must not yield Level3 until the cut-scene is over, which has to happen within the six
    // seconds run next.
    EXPECT_EQ(Object::Find("Level3"), nullptr);
    RunFor(6);
    EXPECT_NE(Object::Find("Level3"), nullptr) << "the level's own cut-scene ran on into play";
}

} // namespace
} // namespace magpie
