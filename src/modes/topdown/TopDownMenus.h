#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "heist/intro/StoryTold.h"

#include <vector>

namespace magpie {

class MeshRenderer;
class Text;

/// The top-down levels screen: which levels are open, and the way into the chosen one.
class TopDownLevelSelection : public Component {
public:
    static constexpr const char* kStoryKey = kStoryPlayedKey;

    std::vector<Ref<Object>> levels;
    std::vector<Ref<Object>> locks; ///< By level.
    std::vector<Ref<Object>> glows; ///< By level: the highlight of the current one.
    Ref<Object> LoadingPanel;
    int levelCheck = 0; ///< The highest level open.

    void OnSelectLevel(int levelNo);
    void OnSelectLevelBtn();
    /// Kept without a caller: no button of this level list is wired to it.
    void DisableLockButtons();
    /// The story comes before the very first level.
    void LoadScene();

    void OnEnable() override;

private:
    void AfterInterstitial(std::function<void()> then);

    bool leaving_ = false;
};

/// The materials of one character, by material slot of its body.
struct CharacterAttribute {
    std::vector<MaterialPtr> _CharacterMaterials;
    std::vector<MaterialPtr> _GlovesMaterials;
    /// The same slots for each skin; skin 0 is `_CharacterMaterials`.
    std::vector<std::vector<MaterialPtr>> skins;
};

/// The skin buttons of one character.
struct SkinUI {
    std::vector<Ref<Object>> _SkinsButtons;
};

/// The renderers of a character's figure; the first is its body.
class SkinnedMeshReference : public Component {
public:
    std::vector<Ref<MeshRenderer>> mesh;
};

/// Offers the chosen character's other skins for a rewarded video. Nothing of it is saved: the default skin comes
/// back whenever the panel goes.
class TopDownPlayerSkins : public Component {
public:
    std::vector<CharacterAttribute> _CharacterAttributes; ///< By shop number.
    Ref<Object> _ChangePlayerButton;
    Ref<Object> _UnlockSkinPanel;
    Ref<Object> _AdNotAvailable;
    std::vector<SkinUI> _SkinsUI; ///< By shop number.
    int RandomTexture = 0;
    int level = 0;
    std::string _RewardedPlacement;
    CharacterAttribute myCharacter;

    void UnlockSkinByVideo(int selectedTexture);
    void WatchAd();
    void ChangeCharacterSkin();
    void ButtonsState();

    void OnEnable() override;
    void OnDisable() override;

private:
    int Character() const;
};

/// Writes the stored top-down level into its text.
class sHOWlEVELNO : public Component {
public:
    void OnEnable() override;
};

} // namespace magpie
