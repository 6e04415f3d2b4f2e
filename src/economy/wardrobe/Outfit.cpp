/*
 * Dresses character models from the wardrobe preferences and holds the list helpers that the shop
 * uses too. customItems and CustomizationEquip each show a saved accessory, while playerdummy
 * strips its preview unless the selected character wears something.
 */
#include "economy/wardrobe/Outfit.h"

#include "engine/Core.h"
#include "engine/render/MeshRenderer.h"

namespace magpie {

void customItems::OnStart() {
    if (!Wardrobe::SelectedWearsAccessory()) return;
    const auto kind = ItemType(Prefs::GetInt(Wardrobe::kEquippedKind));
    const auto worn = std::ranges::find(items, kind, &CustomizableItems::itemType);
    // A model with no list for the equipped kind stays as it is.
    if (worn == items.end()) return;
    itemIndex = Wardrobe::StoredIndex(Wardrobe::kSelectedItem, worn->items.size());
    ShowOnly(worn->items, itemIndex);
}

void CustomizationEquip::checkItem() {
    const auto show = [](ItemType kind, const std::vector<Ref<Object>>& accessories) {
        // The index is shared by the three kinds, so each looks at its own preference first; a
        // kind not worn is hidden whole.
        if (Prefs::GetInt(Wardrobe::KindKey(kind)) == 1)
            ShowOnly(accessories, Wardrobe::StoredIndex(Wardrobe::kEquippedIndex, accessories.size()));
        else
            SetAllActive(accessories, false);
    };
    show(ItemType::Glasses, Glasses);
    show(ItemType::Mask, Masks);
    show(ItemType::Hat, Hats);
}

void playerdummy::DisableItems() {
    if (Wardrobe::SelectedWearsAccessory()) return;
    Log::Info("----------------------");
    ShowAllSoon(false);
}

void playerdummy::ShowAllSoon(bool shown) {
    // Applied after a delay of 0.01, so right after the call the accessories still have their old
    // state.
    Schedule("ShowAll", 0.01f, [this, shown] {
        for (const auto* accessories : {&masks, &glasses, &hats}) SetAllActive(*accessories, shown);
    });
}

void characterproperties::OnCreate() {
    if (Prefs::GetInt(id) != 1) return;
    bought = true;
    discriptionForUnlock.clear();
}

void MaterialSetting::OnCreate() {
    // A model without a body or a material keeps what it wears, rather than stopping the scene.
    if (!testing && body && !BodyMat.empty() && BodyMat[0]) body->SetMaterial(BodyMat[0]);
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

// An index outside the list, such as -1, matches no entry and hides them all.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < int(objects.size()); ++i) objects[i]->SetActive(i == index);
}

} // namespace magpie
