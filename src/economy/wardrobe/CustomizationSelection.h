#pragma once

#include "economy/wardrobe/Wardrobe.h"
#include "engine/core/EventList.h"
#include "engine/ui/Image.h"

namespace magpie {

class AudioSource;
class Text;

/// The accessory shop for one kind. Accessories are owned by kind and index, and one is equipped for all characters.
class CustomizationSelection : public Component {
public:
    /// The one whose tab was pressed last.
    inline static Ref<CustomizationSelection> ins;

    ItemType itemType = ItemType::None;
    std::string key; ///< `Wardrobe::KindKey` of the kind.

    // By accessory.
    std::vector<int> Price; ///< Coins.
    std::vector<Ref<Object>> Selectors;
    std::vector<Ref<Object>> Items; ///< What shows it on the preview.

    Ref<Object> Panel;
    Ref<Image> Btn; ///< Its tab.
    std::vector<Ref<Object>> OtherPanels, OtherItems;
    std::vector<Ref<Image>> OtherBtns;
    Sprite PressedSprite, DisableSprite;

    Ref<Object> BuyBtn;
    Ref<Image> EquipBtn; ///< On the button's own object; it shows one of the two sprites.
    Sprite EquipSprite, EquipedSprite;
    Ref<Text> TextPrice;
    Ref<Object> NotEnoughCoins;
    Ref<AudioSource> ClickSound;
    EventList<> onEquipped;

    int CurrentItem = 0;
    int selectedItem = 0; ///< The equipped kind, as stored at the start.
    int itemIndex = 0;    ///< The last selection, as stored at the start.

    void BtnPressed();
    void SelectItem(int index);
    void BuyItem();
    void EquipItem();
    void WatchRewardedVideoAd();
    /// Gives and equips the current accessory.
    void RewardHandler();
    void unlock() { RewardHandler(); }
    /// Kept without a caller: a coin unlock that no button of the wardrobe calls.
    void UnlockItemUsingCoin(int index);
    void SaveSelectedItem() { Wardrobe::DressSelected(); }
    void Offobjecton_Back();
    void SetFalse();
    bool Owns(int index) const;
    bool IsEquipped(int index) const;

    void OnCreate() override { ins = this; }
    void OnEnable() override;
    void OnStart() override;

private:
    void ClearSelection();
};

} // namespace magpie
