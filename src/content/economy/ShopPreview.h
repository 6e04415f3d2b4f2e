#pragma once

#include "economy/wardrobe/Outfit.h"

namespace magpie::screens {

/// The shop's stage: the four thieves on a podium, far from the menu's scenery and seen by a camera of their own.
struct ShopPreview {
    Ref<Object> root; ///< Inactive at first.
    TexturePtr view;
    std::vector<Ref<Object>> thieves;
    std::vector<MaterialPtr> materials; ///< By thief.
    /// For hats, masks and glasses: an empty object for each accessory. While one is active, the thieves try it on.
    std::vector<CustomizableItems> fittings;
};

/// The camera moves in on the face while `closeUp` is active.
ShopPreview BuildShopPreview(Object& closeUp);

TexturePtr AccessoryPicture(ItemType kind, int index);
TexturePtr SkinPicture(int thief, int skin);

} // namespace magpie::screens
