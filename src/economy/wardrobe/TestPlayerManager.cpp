/*
 * Dresses the selected character in skins that are unlocked by watching a video. RandomTexture
 * holds the chosen skin, and ChangeCharacterSkin puts it on the materials, marks it unlocked and
 * updates the buttons. Enabling resets the unlock flags to skin 0 alone before it dresses the
 * character.
 */
#include "economy/wardrobe/TestPlayerManager.h"

#include "economy/Feedback.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"

namespace magpie {
namespace {

// The key holds no character number, so the characters share these flags, and OnEnable has to
// reset them.
std::string UnlockKey(int skin) { return Wardrobe::Numbered("PlayerSkinUnlocked", skin); }

bool Unlocked(int skin) { return Prefs::GetInt(UnlockKey(skin)) == 1; }

void Apply(const std::vector<MaterialPtr>& materials, const std::vector<TexturePtr>& skins, int skin) {
    for (const MaterialPtr& material : materials) {
        material->texture = skins.at(skin);
        material->SetTexture("_EmissionMap", skins[skin]);
    }
}

} // namespace

void TestPlayerManager::ButtonsState() {
    for (int character = 0; character < int(_SkinsUI.size()); ++character) {
        const auto& buttons = _SkinsUI[character]._SkinsButtons;
        for (int skin = 0; skin < int(buttons.size()); ++skin) {
            if (!buttons[skin]) continue;
            buttons[skin]->SetActive(character == character_ && skin != RandomTexture);
            buttons[skin]->Child(0).SetActive(!Unlocked(skin));
        }
    }
}

void TestPlayerManager::ChangeCharacterSkin() {
    // The cast turns a negative number into a huge one, so -1 falls back to 0 just as 3 does with
    // 3 textures. The glove list is not measured here and must be as long.
    if (std::size_t(RandomTexture) >= myCharacter._CharacterTextures.size()) RandomTexture = 0;
    Apply(myCharacter._CharacterMat, myCharacter._CharacterTextures, RandomTexture);
    Apply(myCharacter._GlovesrMat, myCharacter._CharacterGloves, RandomTexture);
    if (_UnlockSkinPanel) _UnlockSkinPanel->SetActive(false);
    Prefs::SetInt(UnlockKey(RandomTexture), 1);
    ButtonsState();
}

void TestPlayerManager::UnlockSkinByVideo(int skin) {
    // Set before the video, because the reward callback takes the skin from here.
    RandomTexture = skin;
    Unlocked(skin) ? ChangeCharacterSkin() : WatchAd();
}

void TestPlayerManager::WatchAd() {
    const bool shown = ShowVideoIfReady([self = Ref{*this}] {
        if (self) self->ChangeCharacterSkin();
    });
    _AdNotAvailable->SetActive(!shown);
}

void TestPlayerManager::OnEnable() {
    character_ = Wardrobe::SelectedCharacter(int(_CharacterAttributes.size()));
    myCharacter = _CharacterAttributes.at(character_);
    const std::size_t flags = std::max(_CharacterAttributes.size(), myCharacter._CharacterTextures.size());
    // With 5 characters and 3 textures, flags 0 to 4 are written: 1 for skin 0 and 0 for the rest.
    for (int skin = 0; skin < int(flags); ++skin) Prefs::SetInt(UnlockKey(skin), skin == 0);
    ChangeCharacterSkin();
}

void TestPlayerManager::OnDisable() {
    // Apply writes into the materials themselves, so skin 0 is put back on them here.
    RandomTexture = 0;
    ChangeCharacterSkin();
}

} // namespace magpie
