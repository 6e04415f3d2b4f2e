#pragma once

#include <string>
#include <vector>

namespace magpie {

enum class ItemType { None, Hat, Mask, Glasses };

/// The preferences that say who the player is and what they own and wear.
namespace Wardrobe {

inline constexpr int kCharacterCount = 4;
inline constexpr const char* kSelectedPlayer = "SelectedPlayer";
inline constexpr const char* kEquippedKind = "Item";
inline constexpr const char* kEquippedIndex = "EquipItem";
inline constexpr const char* kSelectedItem = "SelectedItem";
/// Numbered by character, 1 once hired.
inline constexpr const char* kCharacterUnlock = "CharacterUnlock";

/// The selected character, brought to the nearest of `characterCount`. Every reader of "SelectedPlayer" comes here,
/// so that an old or edited number means the same character everywhere; such a number is logged once a run.
int SelectedCharacter(int characterCount = kCharacterCount);
/// The character who plays a level: the selected one when hired, else the first, who is never for sale. Another
/// store shares "SelectedPlayer", and what it picks is no hiring.
int PlayingCharacter(int characterCount = kCharacterCount);
/// The index stored under `key`; 0 when a list of `count` has no such entry.
int StoredIndex(std::string_view key, std::size_t count);
/// The flag that is 1 while an accessory of that kind is equipped: "Hats", "Mask" or "Glasses".
const char* KindKey(ItemType kind);
/// The key of one of a numbered family of flags.
std::string Numbered(std::string_view key, int number);

bool OwnsCharacter(int character);
void UnlockCharacter(int character);
/// Whether the selected character is the one who wears the equipped accessory.
bool SelectedWearsAccessory();
/// Hands the equipped accessory to the selected character.
void DressSelected();

} // namespace Wardrobe
} // namespace magpie
