/*
 * Tests the template game's level unlocking, its video offer and its sound, with the menu and the
 * run registered as two scenes. Progress lives in two preferences, the current level and the
 * highest unlocked one, which the tests store before acting and read back afterwards.
 */
#include "content/menus/TemplateScenes.h"
#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "framework/sound/AudioController.h"
#include "menus/template/TemplateGame.h"
#include "menus/template/TemplateMenu.h"
#include "menus/template/WatchVideoAdHandler.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using ZNGS::LevelSelection;

class TemplateTest : public EngineTest {
protected:
    TemplateTest() : EngineTest({{"Manu", content::BuildTemplateMenu}, {"GamePlay", content::BuildTemplateGame}}) {}

    static void Store(int current, int unlocked) {
        Prefs::SetInt(LevelSelection::kCurrentKey, current);
        Prefs::SetInt(LevelSelection::kUnlockedKey, unlocked);
    }
    static int Unlocked() { return Prefs::GetInt(LevelSelection::kUnlockedKey); }
};

TEST_F(TemplateTest, AWinOpensTheNextLevelOnlyFromTheHighestAndNeverPastTheLast) {
    // Winning level 3 with 3 unlocked opens 4, while winning 2 with 4 unlocked changes nothing.
    // Level 15 is the last, so the number stays there.
    for (const auto& [current, unlocked, after] :
         std::initializer_list<std::tuple<int, int, int>>{{3, 3, 4}, {2, 4, 4}, {14, 14, 15}, {15, 15, 15}}) {
        Store(current, unlocked);
        LevelSelection::UnlockNextLevel();
        EXPECT_EQ(Unlocked(), after) << current << " of " << unlocked;
    }
}

TEST_F(TemplateTest, AVideoForALockedLevelOpensOnlyTheNextOne) {
    Store(3, 3);
    Scenes::Load("Manu");
    Frames(3);
    LevelSelection& levels = *Object::FindComponent<LevelSelection>(Search::IncludeInactive);
    // Level 9 is far beyond the 3 unlocked, yet the reward opens level 4 and makes it the current
    // one.
    levels.OnClickLevel(9);
    ZNGS::WatchVideoAdHandler& offer = *levels.videoADhandler;
    EXPECT_TRUE(offer.Owner().ActiveSelf());
    offer.Reward();
    EXPECT_EQ(Unlocked(), 4);
    EXPECT_EQ(Prefs::GetInt(LevelSelection::kCurrentKey), 4);
    EXPECT_FALSE(offer.Owner().ActiveSelf());
    // Levels count from one and the buttons from zero, so index 3 is level 4, whose lock (the
    // first child) is gone, and index 4 is level 5, still locked.
    EXPECT_FALSE(levels.LevelsButtons[3]->Owner().Child(0).ActiveSelf());
    EXPECT_TRUE(levels.LevelsButtons[4]->Owner().Child(0).ActiveSelf());
}

TEST_F(TemplateTest, TheRunAndItsMenuPlayTheGamesMusicAndSounds) {
    // A source that is missing or muted does not count as playing.
    const auto playing = [](const AudioSource* source) { return source && source->IsPlaying() && !source->mute; };
    // Looked up anew at each call, because the controller found in the menu need not be the one
    // found in the run.
    const auto music = [] { return Object::FindComponent<ZNGS::AudioController>()->BackGroundMusic.Get(); };
    Scenes::Load("Manu");
    Frames(3);
    ASSERT_TRUE(playing(music()));

    Scenes::Load("GamePlay");
    Frames(3);
    EXPECT_TRUE(playing(music()));
    ZNGS::GameController& game = ZNGS::GameController::Instance();
    game.OnClickOK();
    Frames(2);
    ZNGS::LevelController& level = game.levelController;
    // The checkpoint is reached by calling its handler with the player's collider, without walking
    // there.
    level.TriggerEvent(level.player->Require<CharacterController>());
    EXPECT_TRUE(playing(level.CheckPoint->Owner().Get<AudioSource>())) << "a flag reached chimes";
    game.ShowlevelComplete();
    Frames(2);
    EXPECT_TRUE(playing(game.levelCompletePanel->Get<AudioSource>())) << "a won run sounds its sting";

    // The music switch silences the music alone.
    Prefs::SetInt(ZNGS::AudioController::kMusicKey, 0);
    // The running controller has to notice the changed preference, so the mute is checked a little
    // later.
    Frames(2);
    EXPECT_TRUE(music()->mute);
    EXPECT_TRUE(playing(game.levelCompletePanel->Get<AudioSource>()));
}

} // namespace
} // namespace magpie
