/*
 * Turns the prison's level data into a screen of picture cards and hooks that screen to the level
 * manager. The manager lives on the list's own root, so the button callback can hold a reference
 * to it.
 */
#include "content/prison/PrisonLevelSelection.h"

#include "content/menus/LevelPictures.h"
#include "content/ui/LevelScreens.h"
#include "engine/Core.h"
#include "engine/storage/Assets.h"
#include "modes/prison/LevelSelection.h"

namespace magpie::prison {

Object& BuildLevelSelection(Object& parent, std::function<void()> back) {
    std::vector<ui::LevelCard> cards;
    // Each card shows its own floor of the prison, from where the escape begins towards the first fight.
    for (const Json& level : Assets::ReadJson("prison/levels.json")["levels"].Items())
        cards.push_back({level["name"].String(),
                         content::PlacePicture(fmt::format("prison {}", cards.size()), level["place"], level["spawn"],
                                               level["markers"][0]),
                         ImageFit::Cover});
    ui::LevelListParts list = ui::LevelList(parent, "PrisonLevelSelection", "Prison escape", cards, std::move(back));
    auto& manager = list.root.Add<PrisonLevelManager>();
    ui::WireLevelList(list, manager);
    // Reads levelCheck at the press, so the level opened is the one marked then, not when the
    // screen was built.
    list.play.onClick.Add([&manager] { manager.OnSelectLevel(manager.levelCheck); });
    return list.root;
}

} // namespace magpie::prison
