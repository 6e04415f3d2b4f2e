/*
 * Loads the contract street and checks the thief who appears there: which one a stored selection
 * brings, where they stand, and how they walk, sound and stop. Open must store the selection and
 * hire the thieves before it loads the scene, and then runs two frames so that the player exists.
 * The tests read the result from PlayerSpawner::Player.
 */
#include "content/city/CityStreet.h"
#include "content/art/people/PersonLook.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "heist/player/PlayerSpawner.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

constexpr Vec3 kSpawn{-6, 0, 4.8f};

class CityStreetTest : public EngineTest {
protected:
    CityStreetTest() : EngineTest({{"ContractScene", content::BuildContractScene}}) {}

    void Open(int selected) {
        Prefs::SetInt(Wardrobe::kSelectedPlayer, selected);
        // Each is hired, so that the number alone decides.
        for (int thief = 1; thief < Wardrobe::kCharacterCount; ++thief) Wardrobe::UnlockCharacter(thief);
        Scenes::Load("ContractScene");
        Frames(2);
    }
};

TEST_F(CityStreetTest, TheChosenThiefStandsAtTheSpawnAndAnUnknownOneFallsBackToTheNearest) {
    // Each pair is the stored number and the thief expected: 4 comes out as 3 and -1 as 0.
    for (const auto [selected, shown] : {std::pair{0, 0}, {3, 3}, {4, 3}, {-1, 0}}) {
        Open(selected);
        const Ref<Object> player = PlayerSpawner::Player();
        ASSERT_TRUE(player) << selected;
        EXPECT_EQ(player->name, people::ThiefName(shown)) << selected;
        EXPECT_TRUE(player->ActiveInHierarchy());
        EXPECT_EQ(Object::FindWithTag("Player"), player.Get());
        EXPECT_LT(Distance(player->Position(), kSpawn), 0.05f);
    }
}

TEST_F(CityStreetTest, TheThiefIsHeardWhereTheyTreadAndStoppedByTheShopFronts) {
    Open(1);
    Object& player = *PlayerSpawner::Player();
    const AudioSource& feet = player.Require<AudioSource>();
    EXPECT_TRUE(feet.positional);
    // The camera looks east along the street: W leads past the alley, then A north to the cafe, whose front stands
    // at z = 7.
    bool heard = false;
    InputFeed::KeyDown(Key::W);
    // One frame in 120 with sound is enough, so gaps between footsteps do no harm.
    for (int frame = 0; frame < 120; ++frame, Frames()) heard |= feet.IsPlaying();
    InputFeed::KeyUp(Key::W);
    EXPECT_TRUE(heard);
    EXPECT_GT(player.Position().x, kSpawn.x + 5);

    InputFeed::KeyDown(Key::A);
    RunFor(3);
    InputFeed::KeyUp(Key::A);
    // From z = 4.8 the way is under 2 units, so after three seconds the front must have held them,
    // at 6.7.
    EXPECT_NEAR(player.Position().z, 7 - 0.3f, 0.05f);
}

} // namespace
} // namespace magpie
