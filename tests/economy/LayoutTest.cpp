/*
 * Walks the game's economy screens at three display shapes, starting every route from a freshly
 * loaded scene and looking for layout problems after each tap.
 */
#include "economy/EconomyTest.h"
#include "engine/device/Screen.h"

namespace magpie {
namespace {

using ScreenLayout = EconomyTest;

TEST_F(ScreenLayout, EveryScreenFitsEveryShapeOfDisplay) {
    const std::vector<std::vector<std::string_view>> routes{
        {"Open:Guild"},
        {"Open:GuildMarket"},
        {"Open:MarketPanel"},
        {"Open:Perks", "OpenStealthDetailPanel:4", "BuyPerk"},
        {"Open:Training"},
        {"Open:Board"},
        {"Open:Skills"},
        {"Open:Shop", "Customization_click", "BtnPressed:Glasses", "SelectItem:3"},
        {"Open:Shop", "OpenSkins"},
        {"Open:Shop", "SelectNext"},
        {"Open:Inventory"},
        {"Open:LootGuide"},
        {"Open:Gift"},
        {"OpenEnergyPanel"}};
    // The shapes are 16:9, 4:3 and 20:9. The widths differ, so the width alone tells in a failure
    // which one it was.
    for (IVec2 size : {IVec2{1280, 720}, {1024, 768}, {1600, 720}}) {
        Screen::SetSize(size);
        for (const auto& route : routes) {
            LoadScene();
            for (std::string_view button : route) {
                Tap(button);
                RunFor(3);
                // Comparing with an empty list, rather than asking for emptiness, makes a failure
                // print the problems themselves.
                EXPECT_EQ(UiInspector::Problems(), std::vector<std::string>{}) << button << " at " << size.x;
            }
        }
    }
}

} // namespace
} // namespace magpie
