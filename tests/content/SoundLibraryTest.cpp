/*
 * Renders the clip of every recipe and measures its samples: loudness, peak, mean and the ends,
 * where a jump would be heard as a click.
 */
#include "content/sound/Recipes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace magpie::synth {
namespace {

TEST(SoundLibraryTest, EverySoundHasOneRecipe) {
    EXPECT_EQ(AllRecipes().size(), std::size_t(Sound::Count));
    for (int sound = 0; sound < int(Sound::Count); ++sound) EXPECT_TRUE(ClipOf(Sound(sound))) << sound;
}

TEST(SoundLibraryTest, EveryClipIsAudibleSoftAndFreeOfClicksAtItsEnds) {
    for (const Recipe& recipe : AllRecipes()) {
        SCOPED_TRACE(recipe.name);
        const std::vector<float> samples = ClipOf(recipe.sound)->Render();
        const auto count = double(samples.size());
        // Root mean square. The start value 0.0 keeps the sum in double; an integer 0 would cut
        // off the fraction at each step.
        const double loudness =
            std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count);
        EXPECT_GT(loudness, 0.01);
        EXPECT_LT(loudness, 0.25);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.8f; }));
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / count, 0, 0.01);
        // A clip played once begins and ends in silence, while a looping one is judged by its join
        // instead.
        if (recipe.playing == Playing::Once) {
            EXPECT_NEAR(samples.front(), 0, 1e-3f);
            EXPECT_NEAR(samples.back(), 0, 1e-3f);
            continue;
        }
        // The step across the join is no larger than those that lead up to it.
        float largestStep = 1e-3f;
        // Needs more than 200 samples, or the unsigned index wraps below 0. If the largest late
        // step is 0.02, the join may step by 0.03.
        for (std::size_t i = samples.size() - 200; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * largestStep);
    }
}

} // namespace
} // namespace magpie::synth
