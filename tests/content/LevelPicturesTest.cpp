/*
 * Checks the pictures of the heist levels in two ways: by identity, that each level has one
 * texture of its own and the menu cards show the right one, and by sight, that a drawn picture has
 * content and differs from another. The first test loads the menu scene and switches modes through
 * its panels. The second needs no scene and draws into an offscreen window, whose size it puts
 * back at the end.
 */
#include "content/menus/LevelPictures.h"
#include "content/menus/MainMenuScene.h"
#include "engine/Ui.h"
#include "engine/device/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/OverlayList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "menus/guild/MainMenuManager.h"
#include "menus/panels/MenuUIHandler.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using content::HeistLevelPicture;

/// The pictures that a button's card shows.
std::vector<TexturePtr> PicturesOn(std::string_view button) {
    std::vector<TexturePtr> pictures;
    const Object* card = Object::Find(button, Search::IncludeInactive);
    if (!card) return {};
    // Images without a texture are skipped, so plain coloured parts of a card do not count. A
    // missing card gives an empty list, which ElementsAre refuses.
    for (const Image* image : card->GetAllInChildren<Image>(Search::IncludeInactive))
        if (image->sprite.texture) pictures.push_back(image->sprite.texture);
    return pictures;
}

struct LevelPicturesTest : EngineTest {
    LevelPicturesTest() : EngineTest({{"MainMenuScene", content::BuildMainMenuScene}}) {
        // Stored before the menu scene loads, so that it starts with the terms already shown.
        Prefs::SetInt("TermsShown", 1);
    }
};

TEST_F(LevelPicturesTest, EachLevelHasItsOwnPictureMadeOnceAndEachCardShowsItsLevelsInTheModeOfItsHub) {
    const SelectedMode modes[] = {SelectedMode::Stealth, SelectedMode::CrazyTheft, SelectedMode::OutdoorTheft};
    std::set<TexturePtr> all;
    for (const SelectedMode mode : modes)
        for (int level = 0; level < 5; ++level) {
            const TexturePtr picture = HeistLevelPicture(mode, level).texture;
            EXPECT_TRUE(picture->Patient());
            EXPECT_EQ(HeistLevelPicture(mode, level).texture, picture) << "made once, and kept";
            all.insert(picture);
        }
    // The set keeps one entry for each distinct texture, so a picture shared by two levels would
    // make it smaller than 3 * 5.
    EXPECT_EQ(all.size(), 15u);

    Scenes::Load("MainMenuScene");
    Frames(3);
    for (int mission = 0; mission < 5; ++mission)
        EXPECT_THAT(PicturesOn(fmt::format("SetLevelNumber:{}", mission)),
                    ::testing::ElementsAre(HeistLevelPicture(SelectedMode::Stealth, mission).texture));
    for (const SelectedMode mode : modes) {
        // The mode is stored before the hub opens, and the main panel is shown again after each
        // round, so that the hub is opened afresh for the next mode.
        StoreMode(mode);
        MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kHub);
        Frames(1);
        // These buttons count from 1 and the pictures from 0: "OnClickMission:1" shows level 0.
        for (int level = 0; level < 3; ++level)
            EXPECT_THAT(PicturesOn(fmt::format("OnClickMission:{}", level + 1)),
                        ::testing::ElementsAre(HeistLevelPicture(mode, level).texture))
                << int(mode) << ' ' << level;
        MenuUIHandler::Instance()->ActivatePanel(MenuPanels::kMain);
    }
}

TEST_F(LevelPicturesTest, APictureShowsItsPlaceAndTwoPlacesLookApart) {
    constexpr IVec2 kSize{320, 240};
    Screen::SetSize(kSize);
    Window window{{.size = kSize, .offscreen = true}};
    Renderer renderer;
    const std::array pictures{HeistLevelPicture(SelectedMode::Stealth, 0).texture,
                              HeistLevelPicture(SelectedMode::CrazyTheft, 0).texture};
    OverlayList::SetPainter([&](OverlayList& list) {
        // Black lies under both pictures, so one that draws nothing gives a single colour.
        list.AddRect({0, 0, 320, 240}, colors::kBlack);
        list.AddRect({0, 0, 144, 126}, {}, pictures[0]);
        list.AddRect({160, 0, 144, 126}, {}, pictures[1]);
    });
    renderer.Draw();
    renderer.Draw();
    const Bitmap pixels = renderer.ReadPixels();
    // Sampled across each picture: a place fills it with many colours, where a blank one stays black.
    std::array<std::set<std::uint32_t>, 2> colours;
    int differences = 0;
    // 14 rows of 17 points give 238 samples, all inside the 144 by 126 picture.
    for (int y = 8; y < 120; y += 8)
        for (int x = 8; x < 140; x += 8) {
            // The second picture starts at x = 160, so both pixels come from the same spot of
            // their pictures.
            const Pixel left = pixels.At(x, y), right = pixels.At(x + 160, y);
            colours[0].insert(std::uint32_t(left.r) << 16 | std::uint32_t(left.g) << 8 | left.b);
            colours[1].insert(std::uint32_t(right.r) << 16 | std::uint32_t(right.g) << 8 | right.b);
            // Adds 1 where red and green together differ by more than 40; blue is left out.
            differences += std::abs(left.r - right.r) + std::abs(left.g - right.g) > 40;
        }
    EXPECT_GT(colours[0].size(), 40u);
    EXPECT_GT(colours[1].size(), 40u);
    EXPECT_GT(differences, 50);
    // The screen size is shared, so later tests would otherwise run at 320 by 240.
    Screen::SetSize({1280, 720});
}

} // namespace
} // namespace magpie
