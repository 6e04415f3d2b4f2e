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

/// The selected character; the first when the stored number is out of range.
int SelectedCharacter(int characterCount = kCharacterCount);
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
