/*
 * Keeps the player's selection, purchases and dress as numbers in `Prefs`, and holds no copy of
 * them. Ownership, dress and the choice of who plays rest on one reading of the selected number,
 * which is brought into range at each read and never written back. The only other state is a
 * per-run note of what has been logged.
 */
#include "economy/wardrobe/Wardrobe.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace magpie::Wardrobe {
namespace {

constexpr const char* kCharacterSavedItem = "CharacterSavedItem";

/// The stored numbers already reported this run, so that a reader called each frame says it once.
struct Reported {
    std::optional<int> outOfRange;
    std::optional<int> notHired;
};

} // namespace

int SelectedCharacter(int characterCount) {
    const int stored = Prefs::GetInt(kSelectedPlayer);
    // The inner `max` keeps the upper bound at 0 for an empty list, since `clamp` needs ordered
    // bounds. With four characters, 7 becomes 3 and -2 becomes 0.
    const int chosen = std::clamp(stored, 0, std::max(characterCount - 1, 0));
    if (chosen != stored && std::exchange(PerRun<Reported>().outOfRange, stored) != stored)
        Log::Warning("Stored \"{}\" {} names no character; character {} is taken", kSelectedPlayer, stored, chosen);
    return chosen;
}

int PlayingCharacter(int characterCount) {
    const int chosen = SelectedCharacter(characterCount);
    if (chosen == 0 || OwnsCharacter(chosen)) return chosen;
    if (std::exchange(PerRun<Reported>().notHired, chosen) != chosen)
        Log::Warning("Character {} is not hired; character 0 plays", chosen);
    return 0;
}

int StoredIndex(std::string_view key, std::size_t count) {
    const int index = Prefs::GetInt(key);
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    return std::size_t(index) < count ? index : 0;
}

const char* KindKey(ItemType kind) { return std::array{"", "Hats", "Mask", "Glasses"}.at(std::size_t(kind)); }

std::string Numbered(std::string_view key, int number) { return std::string{key} + std::to_string(number); }

bool OwnsCharacter(int character) { return Prefs::GetInt(Numbered(kCharacterUnlock, character)) == 1; }

void UnlockCharacter(int character) { Prefs::SetInt(Numbered(kCharacterUnlock, character), 1); }

bool SelectedWearsAccessory() { return Prefs::GetInt(Numbered(kCharacterSavedItem, SelectedCharacter())) == 1; }

void DressSelected() {
    // Every character's flag is written, so the previous wearer loses the accessory.
    for (int character = 0; character < kCharacterCount; ++character)
        Prefs::SetInt(Numbered(kCharacterSavedItem, character), character == SelectedCharacter());
    Prefs::Save();
}

} // namespace magpie::Wardrobe
