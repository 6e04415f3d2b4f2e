#include "economy/wardrobe/Wardrobe.h"

#include "engine/storage/Prefs.h"

#include <array>

namespace magpie::Wardrobe {
namespace {

constexpr const char* kCharacterUnlock = "CharacterUnlock";
constexpr const char* kCharacterSavedItem = "CharacterSavedItem";

} // namespace

int SelectedCharacter(int characterCount) { return StoredIndex(kSelectedPlayer, characterCount); }

int StoredIndex(std::string_view key, std::size_t count) {
    const int index = Prefs::GetInt(key);
    return std::size_t(index) < count ? index : 0;
}

const char* KindKey(ItemType kind) { return std::array{"", "Hats", "Mask", "Glasses"}.at(std::size_t(kind)); }

std::string Numbered(std::string_view key, int number) { return std::string{key} + std::to_string(number); }

bool OwnsCharacter(int character) { return Prefs::GetInt(Numbered(kCharacterUnlock, character)) == 1; }

void UnlockCharacter(int character) { Prefs::SetInt(Numbered(kCharacterUnlock, character), 1); }

bool SelectedWearsAccessory() { return Prefs::GetInt(Numbered(kCharacterSavedItem, SelectedCharacter())) == 1; }

void DressSelected() {
    for (int character = 0; character < kCharacterCount; ++character)
        Prefs::SetInt(Numbered(kCharacterSavedItem, character), character == SelectedCharacter());
    Prefs::Save();
}

} // namespace magpie::Wardrobe
