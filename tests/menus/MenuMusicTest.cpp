#include "content/framework/FrameworkObjects.h"
#include "content/menus/MainMenuScene.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "framework/sound/AudioManager.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

class MenuMusicTest : public EngineTest {
protected:
    MenuMusicTest()
        : EngineTest({{"MainMenuScene", content::BuildMainMenuScene},
                      {"Store", content::BuildStoreScene},
                      {"Quiet", EnsureFramework}}) {
        Prefs::SetInt("TermsShown", 1);
    }

    void Enter(const char* scene) {
        Scenes::Load(scene);
        RunFor(1);
    }
    static const AudioSource& Music() { return *AudioManager::instance->MusicAudioSource; }
};

TEST_F(MenuMusicTest, TheMenusMusicGoesOnFromSceneToSceneAndWaitsWhileAnotherPlays) {
    Enter("MainMenuScene");
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip, ClipOf(Sound::NightTheme));
    const float inMenu = Music().PlaybackTime();
    Enter("Store");
    EXPECT_NEAR(Music().PlaybackTime(), inMenu + 1, 0.2f) << "the music started over with the next menu scene";
    const float leaving = Music().PlaybackTime();
    Enter("Quiet");
    RunFor(2);
    EXPECT_NEAR(Music().PlaybackTime(), leaving, 0.1f) << "the menus' music played over another scene";
    Enter("MainMenuScene");
    EXPECT_NEAR(Music().PlaybackTime(), leaving + 1, 0.2f);
    EXPECT_EQ(Object::FindComponents<AudioManager>().size(), 1u);
}

} // namespace
} // namespace magpie
