/*
 * Drives the top-down level list and the trial of other skins on the placed character. A chosen
 * level goes to Prefs through `AfterInterstitial`, which runs the ad, then the loading panel, then
 * `LoadScene`, where the story scene may come first. For skins, `RandomTexture` carries the choice
 * from `UnlockSkinByVideo` past the rewarded video to `ChangeCharacterSkin`, which paints the
 * figure held by `TopDownGameManager`.
 */
#include "modes/topdown/TopDownMenus.h"

#include "ads/startup/Tavrion.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"
#include "modes/topdown/TopDownGameManager.h"

namespace magpie {
namespace {

constexpr const char* kPrisonLevelsKey = "PrisonLevels";

void ShowEach(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(shown);
}

} // namespace

// TopDownLevelSelection

void TopDownLevelSelection::OnEnable() {
    leaving_ = false;
    levelCheck = NearestValid(Prefs::GetInt(TopDownGameManager::kUnlockKey), TopDownGameManager::kLevelCount);
    ShowEach(glows, false);
    // Only the newest open level glows, while all locks up to it go: with `levelCheck` 3, glow 3
    // shows and locks 0 to 3 are hidden.
    if (levelCheck < std::ssize(glows) && glows[levelCheck]) glows[levelCheck]->SetActive(true);
    ShowEach(locks, true);
    for (int level = 0; level <= levelCheck && level < std::ssize(locks); ++level)
        if (locks[level]) locks[level]->SetActive(false);
}

void TopDownLevelSelection::AfterInterstitial(std::function<void()> then) {
    // A second tap while the ad or the loading is under way is dropped, so it can't change the
    // level or load twice. `OnEnable` clears the flag.
    if (leaving_) return;
    leaving_ = true;
    // Shared, because `proceed` is copied when it is handed to the ads. All copies then see the
    // same function, and the first to run empties it, so a late or repeated callback does nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(then));
    const auto proceed = [this, once] {
        if (!*once) return;
        std::exchange(*once, nullptr)();
        if (LoadingPanel) LoadingPanel->SetActive(true);
        Schedule("LoadScene", 0.1f, [this] { LoadScene(); });
    };
    Tavrion* ads = Tavrion::Instance();
    // A false result means that the way on must be taken here, as it must when there is no ads
    // object.
    if (!ads || !ads->ShowInterestitial(reporting::Placeholders::Default, "TopDownLevelSelection", proceed)) proceed();
}

void TopDownLevelSelection::OnSelectLevel(int levelNo) {
    const int level = NearestValid(levelNo, TopDownGameManager::kLevelCount);
    AfterInterstitial([level] { Prefs::SetInt(TopDownGameManager::kLevelKey, level); });
}

void TopDownLevelSelection::OnSelectLevelBtn() {
    // An empty lambda and not an empty function: `proceed` takes an empty function as already done
    // and would never load the scene.
    AfterInterstitial([] {});
}

void TopDownLevelSelection::LoadScene() {
    StoreMode(SelectedMode::TopDown);
    // The story may have been told already before another mode's first level.
    if (StoryWasTold()) {
        Scenes::Load(TopDownGameManager::kScene);
    } else {
        Scenes::Load(DevGameConstants::STORY_SCENE);
        // Written when the story scene is asked for, not when the story ends, so leaving it midway
        // doesn't clear the key.
        Prefs::SetInt(kStoryKey, 1);
    }
}

void TopDownLevelSelection::DisableLockButtons() { ShowEach(locks, false); }

// TopDownPlayerSkins

int TopDownPlayerSkins::Character() const { return Wardrobe::PlayingCharacter(int(_CharacterAttributes.size())); }

void TopDownPlayerSkins::OnEnable() {
    if (!_CharacterAttributes.empty()) myCharacter = _CharacterAttributes[Character()];
    ButtonsState();
    ChangeCharacterSkin();
    if (StoredMode() == SelectedMode::Prison) level = Prefs::GetInt(kPrisonLevelsKey) + 1;
}

void TopDownPlayerSkins::OnDisable() {
    // Must come before the call below, which reads it: 0 selects the default materials. During a
    // scene teardown the figure is not repainted.
    RandomTexture = 0;
    if (!Scenes::TearingDown()) ChangeCharacterSkin();
}

void TopDownPlayerSkins::ButtonsState() {
    const int character = Character();
    if (character >= std::ssize(_SkinsUI)) return;
    const auto& buttons = _SkinsUI[character]._SkinsButtons;
    ShowEach(buttons, false);
    // The skin now chosen has no button: with three buttons and `RandomTexture` 1, buttons 0 and 2
    // show.
    for (int skin = 0; skin < std::ssize(buttons); ++skin)
        if (skin != RandomTexture && buttons[skin]) buttons[skin]->SetActive(true);
}

void TopDownPlayerSkins::UnlockSkinByVideo(int selectedTexture) {
    // Only notes the choice. The figure changes once the video has been rewarded.
    RandomTexture = selectedTexture;
    if (_UnlockSkinPanel) _UnlockSkinPanel->SetActive(true);
}

void TopDownPlayerSkins::WatchAd() {
    Tavrion* ads = Tavrion::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(reporting::Placeholders::Default, true)) {
        if (_AdNotAvailable) _AdNotAvailable->SetActive(true);
        return;
    }
    // The panel may be gone by the time the video ends, so the callback holds a Ref and tests it.
    ads->showRewardedVideoAds(reporting::Placeholders::Default, " ", [self = Ref{this}] {
        if (self) self->ChangeCharacterSkin();
    });
}

void TopDownPlayerSkins::ChangeCharacterSkin() {
    const TopDownGameManager* manager = TopDownGameManager::ins.Get();
    Object* character = manager ? manager->currentplayer.Get() : nullptr;
    if (character) {
        // Skin 0 and numbers past the end fall back to the default materials: with 3 entries in
        // `skins`, only 1 and 2 count as skins.
        const bool hasSkin = RandomTexture > 0 && RandomTexture < std::ssize(myCharacter.skins);
        const auto& materials = hasSkin ? myCharacter.skins[RandomTexture] : myCharacter._CharacterMaterials;
        const auto* reference = character->Get<SkinnedMeshReference>();
        if (reference && !reference->mesh.empty() && reference->mesh[0]) {
            MeshRenderer& body = *reference->mesh[0];
            for (int slot = 0; slot < std::ssize(materials); ++slot) body.SetMaterial(materials[slot], slot);
        }
        // The gloves sit on the figure's own renderer, in slot 1, apart from the body mesh painted
        // above. They take the last glove material whatever the skin.
        if (auto* own = character->Get<MeshRenderer>(); own && !myCharacter._GlovesMaterials.empty())
            own->SetMaterial(myCharacter._GlovesMaterials.back(), 1);
    }
    // Runs even when no character is placed, so the panel closes and the buttons match
    // `RandomTexture` either way.
    if (_UnlockSkinPanel) _UnlockSkinPanel->SetActive(false);
    ButtonsState();
}

// sHOWlEVELNO

void sHOWlEVELNO::OnEnable() {
    if (auto* text = Owner().Get<Text>()) text->text = std::to_string(Prefs::GetInt(TopDownGameManager::kLevelKey));
}

} // namespace magpie
