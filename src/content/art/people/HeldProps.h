#pragma once

namespace magpie {
class Object;
}

namespace magpie::people {

enum class HeldProp { Torch, Pistol, Taser, Rifle, Baton, Axe, Knife, Phone, LootSack };

/// A new, active child of a hand (of `Person::back` for the sack), held by its grip: guns and the torch point along
/// +Z, the others along +Y. Its child "Tip" marks the muzzle, lens or blade.
Object& AddHeldProp(Object& socket, HeldProp prop);

} // namespace magpie::people
