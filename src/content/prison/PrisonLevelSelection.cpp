#include "content/prison/PrisonLevelSelection.h"

#include "content/ui/Icons.h"
#include "content/ui/LevelScreens.h"
#include "engine/Core.h"
#include "engine/storage/Assets.h"
#include "modes/prison/LevelSelection.h"

namespace magpie::prison {

Object& BuildLevelSelection(Object& parent, std::function<void()> back) {
    std::vector<ui::LevelCard> cards;
    for (const Json& level : Assets::ReadJson("prison/levels.json")["levels"].Items())
        cards.push_back({level["name"].String(), Sprite::Icon(icons::kLock)});
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i].picture = Sprite::Icon(std::array{icons::kKey, icons::kFlag, icons::kBomb, icons::kMagic, icons::kFist,
                                                   icons::kKey, icons::kBomb, icons::kGavel}[i % 8]);
    ui::LevelListParts list = ui::LevelList(parent, "PrisonLevelSelection", "Prison escape", cards, std::move(back));
    auto& manager = list.root.Add<PrisonLevelManager>();
    ui::WireLevelList(list, manager);
    list.play.onClick.Add([&manager] { manager.OnSelectLevel(manager.levelCheck); });
    return list.root;
}

} // namespace magpie::prison
