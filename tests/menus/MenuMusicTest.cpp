#include "content/framework/FrameworkObjects.h"
#include "content/menus/MainMenuScene.h"
#include "engine/Core.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "framework/sound/AudioManager.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace magpie {
namespace {

constexpr float kWindow = 0.1f; ///< Seconds of sound placed in the clip at a time.

/// How well `left` matches `clip` from `start` on, whatever the volume.
double Match(const std::vector<float>& clip, const std::vector<float>& left, int start) {
    double dot = 0, energy = 1e-12;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double sample = clip[std::size_t(start) + i];
        dot += left[i] * sample;
        energy += sample * sample;
    }
    return dot / std::sqrt(energy);
}

/// Where in `clip` the sound of `heard` (left and right in turn) begins: the best match of its left channel, searched
/// coarsely and then finely in the clip's first `within` seconds.
float PlaceInClip(const std::vector<float>& clip, const std::vector<float>& heard, float within) {
    std::vector<float> left;
    for (std::size_t i = 0; i < heard.size(); i += 2) left.push_back(heard[i]);
    const int last = std::min(int(within * AudioClip::kSampleRate), int(clip.size() - left.size()) - 1);
    const auto best = [&](int from, int to, int step) {
        int found = from;
        for (int start = from; start <= to; start += step)
            if (Match(clip, left, start) > Match(clip, left, found)) found = start;
        return found;
    };
    constexpr int kStep = 4;
    const int rough = best(0, last, kStep);
    return float(best(std::max(rough - kStep, 0), std::min(rough + kStep, last), 1)) / AudioClip::kSampleRate;
}

class MenuMusicTest : public EngineTest {
protected:
    MenuMusicTest()
        : EngineTest({{"MainMenuScene", content::BuildMainMenuScene},
                      {"Store", content::BuildStoreScene},
                      {"Quiet", EnsureFramework}}) {
        Prefs::SetInt("TermsShown", 1);
    }

    /// What is heard over the next `seconds`.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Frames();
            output.Update();
            const std::vector<float> mixed = output.Mix(1.f / 60);
            heard.insert(heard.end(), mixed.begin(), mixed.end());
        }
        return heard;
    }
    /// Enters the scene and, once it is up, tells where in the menus' music the next moment is heard.
    float EnterAndPlace(const char* scene) {
        Scenes::Load(scene);
        Listen(0.5f);
        return PlaceInClip(clip, Listen(kWindow), 4);
    }

    AudioOutput output{AudioOutput::Target::Memory};
    const std::vector<float> clip = ClipOf(Sound::NightTheme)->Render();
};

TEST_F(MenuMusicTest, TheMenusMusicGoesOnFromSceneToSceneAndWaitsWhileAnotherPlays) {
    const float inMenu = EnterAndPlace("MainMenuScene");
    const float inShop = EnterAndPlace("Store");
    EXPECT_NEAR(inShop, inMenu + kWindow + 0.5f, 0.1f) << "the music started over with the next menu scene";
    Scenes::Load("Quiet");
    const std::vector<float> quiet = Listen(2);
    EXPECT_LT(std::ranges::max(quiet), 0.001f) << "the menus' music played over another scene";
    const float back = EnterAndPlace("MainMenuScene");
    EXPECT_NEAR(back, inShop + kWindow + 0.5f, 0.2f) << "the music did not take up where it had stopped";
    EXPECT_EQ(Object::FindComponents<AudioManager>().size(), 1u);
}

} // namespace
} // namespace magpie
