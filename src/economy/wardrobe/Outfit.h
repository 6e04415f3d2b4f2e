#pragma once

// The components on a character's model.

#include "economy/wardrobe/Wardrobe.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace magpie {

class MeshRenderer;

/// The accessories of one kind on a character, in the shop's order.
struct CustomizableItems {
    ItemType itemType = ItemType::None;
    std::vector<Ref<Object>> items;
};

/// Puts the saved accessory on a character in a level, when that character wears it.
class customItems : public Component {
public:
    std::vector<CustomizableItems> items;
    int itemIndex = 0;

    void OnStart() override;
};

/// Shows the equipped accessory, and no other, whenever it is enabled.
class CustomizationEquip : public Component {
public:
    std::vector<Ref<Object>> Glasses, Masks, Hats;

    void checkItem();

    void OnEnable() override { checkItem(); }
};

/// The shop's preview of a character, which takes the accessories off unless that character wears one.
class playerdummy : public Component {
public:
    inline static Ref<playerdummy> ins;

    std::vector<Ref<Object>> masks, glasses, hats;

    void DisableItems();
    /// Shows all of them.
    /// Kept without a caller: a step of the outfit screen that its buttons do not call.
    void OnItem_customization() { ShowAllSoon(true); }
    /// Leaving the customization is `DisableItems`' job.
    /// Kept without a caller: a step of the outfit screen that its buttons do not call.
    void offcustomization() {}
    void ShowAllSoon(bool shown);

    void OnCreate() override { ins = this; }
    void OnEnable() override { DisableItems(); }
};

/// What a shop entry knows of its character.
class characterproperties : public Component {
public:
    std::string id; ///< The preference that is 1 once it is bought.
    int price = 0;
    bool bought = false;
    std::string discriptionForUnlock;

    void OnCreate() override;
};

/// Gives a character's body its default material.
class MaterialSetting : public Component {
public:
    Ref<MeshRenderer> body, low, face;
    std::vector<MaterialPtr> BodyMat;
    bool testing = false; ///< Leaves the material as it is.

    void OnCreate() override;
};

/// Marks an accessory's object; it has no behaviour.
class characteritem_enable : public Component {};

/// Switches all of a list on or off.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);
/// Shows that entry of a list and hides the rest.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index);

} // namespace magpie
