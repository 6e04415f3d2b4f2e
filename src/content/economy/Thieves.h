#pragma once

#include "content/art/people/Person.h"
#include "economy/wardrobe/Outfit.h"

namespace magpie {

/// Makes `root` that playable thief, who puts on the shop's accessory when the level starts.
people::Person BuildThief(Object& root, int number);
/// All four, by character number, each on an inactive child of `parent`. Activate `Wardrobe::SelectedCharacter()`.
std::vector<Ref<Object>> BuildThieves(Object& parent);
/// Lets any figure that stands for the player, such as a thief in prison clothes, wear the shop's accessory.
void AddWardrobe(Object& root, const people::Person& person);
/// Every accessory on that head, all inactive: hats, masks and glasses, in the shop's order.
std::vector<CustomizableItems> AddAllAccessories(Object& head);

} // namespace magpie
