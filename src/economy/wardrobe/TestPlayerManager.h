#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace magpie {

/// A character's materials, and the textures that each skin gives them.
struct CharacterAttributes {
    std::vector<MaterialPtr> _CharacterMat, _GlovesrMat;
    std::vector<TexturePtr> _CharacterTextures, _CharacterGloves; ///< By skin.
};

/// A character's skin buttons. The first child of each is its lock badge.
struct SkinsUI {
    std::vector<Ref<Object>> _SkinsButtons;
};

/// The skin panel: each video unlocks a skin of the selected character, for as long as the panel stays open.
class TestPlayerManager : public Component {
public:
    // By character number.
    std::vector<CharacterAttributes> _CharacterAttributes;
    std::vector<SkinsUI> _SkinsUI;

    Ref<Object> _ChangePlayerButton;
    Ref<Object> _UnlockSkinPanel; ///< Closed by a change of skin; may be empty.
    Ref<Object> _AdNotAvailable;
    int RandomTexture = 0; ///< The skin on show, or about to be.
    CharacterAttributes myCharacter;

    void ButtonsState();
    void ChangeCharacterSkin();
    void UnlockSkinByVideo(int skin);
    void WatchAd();

    void OnEnable() override;
    void OnDisable() override;

private:
    int character_ = 0;
};

} // namespace magpie
