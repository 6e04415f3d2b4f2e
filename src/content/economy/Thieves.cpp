/*
 * Builds the playable thieves and hangs the shop's accessories on their heads: BuildThieves runs
 * BuildThief on each new child, which adds them through AddWardrobe and AddAllAccessories.
 */
#include "content/economy/Thieves.h"

#include "content/art/people/Accessories.h"
#include "engine/core/Object.h"

namespace magpie {

// A character number is used as an index into what BuildThieves returns, so the two counts have to
// agree.
static_assert(people::kThiefCount == Wardrobe::kCharacterCount);

people::Person BuildThief(Object& root, int number) {
    const people::Person person = people::BuildPerson(root, people::Thief(number));
    AddWardrobe(root, person);
    return person;
}

std::vector<Ref<Object>> BuildThieves(Object& parent) {
    std::vector<Ref<Object>> thieves;
    for (int number = 0; number < people::kThiefCount; ++number) {
        Object& thief = parent.AddChild(people::ThiefName(number));
        thief.SetActive(false);
        BuildThief(thief, number);
        thieves.push_back(thief);
    }
    return thieves;
}

void AddWardrobe(Object& root, const people::Person& person) {
    root.Add<customItems>().items = AddAllAccessories(*person.head);
}

std::vector<CustomizableItems> AddAllAccessories(Object& head) {
    // The position in this list is cast to people::Accessory below, so the order must match that
    // enum: 0 hats, 1 masks, 2 glasses.
    std::vector<CustomizableItems> kinds{{ItemType::Hat, {}}, {ItemType::Mask, {}}, {ItemType::Glasses, {}}};
    for (int kind = 0; kind < int(kinds.size()); ++kind)
        for (int index = 0; index < people::kAccessoriesPerKind; ++index) {
            Object& accessory = people::AddAccessory(head, people::Accessory(kind), index);
            accessory.SetActive(false);
            kinds[kind].items.push_back(accessory);
        }
    return kinds;
}

} // namespace magpie
