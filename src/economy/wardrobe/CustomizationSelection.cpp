/*
 * Runs one tab of the accessory shop: trying on, paying by coins or video, and equipping.
 * Preferences carry the state: one per accessory for ownership, one per kind for whether that kind
 * is worn, and a shared index and kind for the equipped accessory. Coins and video both end in
 * RewardHandler, which records ownership, selects and equips.
 */
#include "economy/wardrobe/CustomizationSelection.h"

#include "ads/startup/Tavrion.h"
#include "economy/Feedback.h"
#include "economy/currency/coinmanager.h"
#include "economy/wardrobe/Outfit.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace magpie {
namespace {

void RefreshCoins() {
    if (coinmanager::ins) coinmanager::ins->Showcoins();
}

} // namespace

void CustomizationSelection::BtnPressed() {
    // CharacterSelection reaches the shop through ins, so it has to follow the pressed tab.
    ins = this;
    SetAllActive(OtherPanels, false);
    SetAllActive(OtherItems, false);
    for (const Ref<Image>& tab : OtherBtns) tab->sprite = DisableSprite;
    Btn->sprite = PressedSprite;
    Panel->SetActive(true);
    ClearSelection();
}

void CustomizationSelection::SelectItem(int index) {
    CurrentItem = index;
    ShowOnly(Selectors, index);
    SetAllActive(Items, false);
    Items.at(index)->SetActive(true);
    if (Object* holder = Items[index]->Parent()) holder->SetActive(true);
    // Stored on trying on, even when not owned; Customization_Back puts the equipped index back.
    Prefs::SetInt(Wardrobe::kSelectedItem, index);

    SetShown(*EquipBtn, Owns(index));
    BuyBtn->SetActive(!Owns(index));
    EquipBtn->sprite = IsEquipped(index) ? EquipedSprite : EquipSprite;
    TextPrice->text = std::to_string(Price.at(index));
}

void CustomizationSelection::BuyItem() {
    ClickSound->Play();
    if (!CoinWallet::TrySpend(Price.at(CurrentItem))) {
        NotEnoughCoins->SetActive(true);
        Schedule("SetFalse", 3, [this] { SetFalse(); });
        return;
    }
    unlock();
    RefreshCoins();
}

void CustomizationSelection::EquipItem() {
    ClickSound->Play();
    // Clears the three kinds before its own key is set to 1, so that at most one of them is worn.
    // With a hat on, equipping mask 2 leaves the hat's key at 0, the mask's at 1 and the index at
    // 2; the other order would wipe the new flag.
    for (ItemType kind : {ItemType::Hat, ItemType::Mask, ItemType::Glasses}) Prefs::SetInt(Wardrobe::KindKey(kind), 0);
    EquipBtn->sprite = EquipedSprite;
    Prefs::SetInt(key, 1);
    Prefs::SetInt(Wardrobe::kEquippedIndex, CurrentItem);
    Prefs::SetInt(Wardrobe::kEquippedKind, int(itemType));
    Prefs::Save();
    Log::Info("Saveitem-----------");
    onEquipped.Invoke();
}

void CustomizationSelection::WatchRewardedVideoAd() {
    ClickSound->Play();
    Tavrion* ads = Tavrion::Instance();
    if (!ads) return;
    // The video pays for what it was started for, whatever is selected by the time the reward comes.
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, " ", [self = Ref{*this}, wanted = CurrentItem] {
        // The shop may be gone by the time the reward comes, so the reference is tested before
        // use.
        if (!self) return;
        self->Schedule("RewardHandler", 0.25f, [self, wanted] {
            self->CurrentItem = wanted;
            self->RewardHandler();
        });
    });
}

void CustomizationSelection::RewardHandler() {
    // Ownership comes first, since SelectItem reads it to show the equip button instead of the buy
    // button. EquipItem comes last and replaces the sprite that SelectItem chose from the earlier
    // state.
    Prefs::SetInt(Wardrobe::Numbered(key, CurrentItem), 1);
    SelectItem(CurrentItem);
    EquipItem();
}

void CustomizationSelection::UnlockItemUsingCoin(int index) {
    const int kind = Prefs::GetInt(Wardrobe::kEquippedKind);
    Prefs::SetInt(fmt::format("CharacterItemUnlock{}{}{}", Wardrobe::SelectedCharacter(), kind, index), 1);
}

void CustomizationSelection::Offobjecton_Back() {
    for (const auto* objects : {&Selectors, &Items, &OtherItems}) SetAllActive(*objects, false);
    Log::Info("ItemOfffffffff-----------------");
}

void CustomizationSelection::SetFalse() { NotEnoughCoins->SetActive(false); }

bool CustomizationSelection::Owns(int index) const { return Prefs::GetInt(Wardrobe::Numbered(key, index)) == 1; }

bool CustomizationSelection::IsEquipped(int index) const {
    // The index is shared by the kinds, so it is not enough alone: with hat 2 worn, mask 2 has the
    // same index, but the preference of its kind is 0.
    return Prefs::GetInt(key) == 1 && Wardrobe::StoredIndex(Wardrobe::kEquippedIndex, Items.size()) == index;
}

void CustomizationSelection::OnEnable() {
    Prefs::SetInt(Wardrobe::Numbered(key, 0), 1);
    ClearSelection();
}

void CustomizationSelection::OnStart() {
    RefreshCoins();
    selectedItem = Prefs::GetInt(Wardrobe::kEquippedKind);
    itemIndex = Wardrobe::StoredIndex(Wardrobe::kSelectedItem, Items.size());
    // Only the shop of the equipped kind starts with an accessory selected.
    if (selectedItem == int(itemType)) SelectItem(itemIndex);
}

void CustomizationSelection::ClearSelection() {
    SetAllActive(Selectors, false);
    BuyBtn->SetActive(false);
    SetShown(*EquipBtn, false);
}

} // namespace magpie
