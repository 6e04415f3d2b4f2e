/*
 * Builds the level screen from the list of levels that the mode itself plays: one card for each
 * entry, in the order of the file, then the shared list layout, then the component that the cards
 * and the play button report to.
 */
#include "modes/topdown/TopDownMenus.h"
#include "content/art/items/ItemModels.h"
#include "content/topdown/TopDownLevelSelection.h"
#include "content/ui/LevelScreens.h"
#include "engine/Core.h"
#include "engine/storage/Assets.h"

namespace magpie::content {

Object& BuildTopDownLevelSelection(Object& parent, Action back) {
    std::vector<ui::LevelCard> cards;
    for (const Json& level : Assets::ReadJson("topdown/levels.json")["levels"].Items())
        cards.push_back({level["title"].String(), art::ItemPicture(level["card"].Int())});
    const ui::LevelListParts parts = ui::LevelList(parent, "TopDownLevels", "Top-down", cards, std::move(back));
    auto& selection = parts.root.Add<TopDownLevelSelection>();
    ui::WireLevelList(parts, selection);
    parts.play.onClick.Add(selection, &TopDownLevelSelection::OnSelectLevelBtn);
    return parts.root;
}

} // namespace magpie::content
