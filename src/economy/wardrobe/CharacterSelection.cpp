/*
 * Moves through the characters, sells and selects them, and switches between the carousel and the
 * accessories. Browsing writes the character on show to the preferences at once, bought or not,
 * while lastOwned_ remembers the latest owned one shown. Disabling the shop or pausing the app
 * stores lastOwned_ instead.
 */
#include "economy/wardrobe/CharacterSelection.h"

#include "economy/currency/coinmanager.h"
#include "economy/wardrobe/CustomizationSelection.h"
#include "economy/wardrobe/Outfit.h"
#include "engine/Core.h"

namespace magpie {

void CharacterSelection::Check_status() {
    // Ownership is tested first, so that a character already bought is not charged again.
    if (Wardrobe::OwnsCharacter(currentIndex) || !CoinWallet::TrySpend(charactersprice.at(currentIndex))) return;
    Wardrobe::UnlockCharacter(currentIndex);
    ShowCurrent();
    if (coinmanager::ins) coinmanager::ins->Showcoins();
}

void CharacterSelection::Buyit() {
    if (charactersprice.at(currentIndex) < CoinWallet::Balance()) return;
    Log::Info("---------------------2");
    buy_btn->SetActive(true);
}

void CharacterSelection::Selectcharter() {
    Prefs::SetInt(Wardrobe::kSelectedPlayer, currentIndex);
    // This disables the shop, and OnDisable then stores lastOwned_ over the value just written.
    // The two agree because ShowCurrent shows the select button only for an owned character.
    LeaveFor(mode_Selection);
}

void CharacterSelection::Back_Mainmenu() {
    if (CustomizationSelection::ins) CustomizationSelection::ins->Offobjecton_Back();
    LeaveFor(Mainmenu);
}

void CharacterSelection::SetFalse() {
    if (CustomizationSelection::ins) CustomizationSelection::ins->SetFalse();
}

void CharacterSelection::OnEnable() {
    // Makes 0, the starting value of lastOwned_, a character that is owned.
    Wardrobe::UnlockCharacter(0);
    currentIndex = Wardrobe::SelectedCharacter(int(characters.size()));
    _characters->SetActive(true);
    ShowCurrent();
}

void CharacterSelection::OnDisable() {
    Prefs::SetInt(Wardrobe::kSelectedPlayer, lastOwned_);
    Prefs::Save();
    if (_characters) _characters->SetActive(false);
}

// A game in the background may be ended without notice, so that counts as leaving too.
void CharacterSelection::OnAppPause(bool paused) {
    if (ActiveAndEnabled()) Prefs::SetInt(Wardrobe::kSelectedPlayer, paused ? lastOwned_ : currentIndex);
}

void CharacterSelection::Browse(int step) {
    const int count = int(characters.size());
    // Adding count keeps a step back from going negative: with 5 characters, 0 - 1 + 5 gives 4,
    // and a step on from 4 gives 10 % 5, which is 0. The list must not be empty.
    currentIndex = (currentIndex + step + count) % count;
    Prefs::SetInt(Wardrobe::kSelectedPlayer, currentIndex);
    if (CustomizationSelection::ins) SetAllActive(CustomizationSelection::ins->Items, false);
    ShowCurrent();
}

void CharacterSelection::ShowCurrent() {
    const bool owned = Wardrobe::OwnsCharacter(currentIndex);
    if (owned) lastOwned_ = currentIndex;
    ShowOnly(characters, currentIndex);
    buy_btn->SetActive(!owned);
    Select_btn->SetActive(owned);
    // The arrows stop at the ends although Browse would wrap. The upper end goes by
    // kCharacterCount, so the model list needs that length.
    nextBtn->SetActive(currentIndex != Wardrobe::kCharacterCount - 1);
    previousBtn->SetActive(currentIndex != 0);
}

void CharacterSelection::LeaveFor(const Ref<Object>& screen) {
    if (screen) screen->SetActive(true);
    Owner().SetActive(false);
}

void customizationsw::Customization_Back() {
    const CharacterSelection& shop = *CharacterSelection::ins;
    if (!Wardrobe::SelectedWearsAccessory()) Log::Info("itemoffffffffffffffffff");
    // DisableItems does nothing when the selected character wears an accessory, so a worn one
    // stays on the model.
    shop.characters.at(shop.currentIndex)->Require<playerdummy>().DisableItems();
    // Levels dress the thief by the last selection, which must not stay on something that was only tried on.
    Prefs::SetInt(Wardrobe::kSelectedItem, Prefs::GetInt(Wardrobe::kEquippedIndex));
    ShowAccessories(false);
}

void customizationsw::ShowAccessories(bool shown) {
    Customization_Panel->SetActive(shown);
    topbar->SetActive(shown);
    Selection_Panel->SetActive(!shown);
    Customization_Button->SetActive(!shown);
}

} // namespace magpie
