#pragma once

#include "engine/render/Mesh.h"

namespace magpie {
class Object;
}

namespace magpie::people {

enum class HeldProp { Torch, Pistol, Taser, Rifle, Baton, Axe, Knife, Phone, LootSack };

/// About its grip. Guns and the torch point along +Z, the others along +Y.
MeshPtr HeldPropMesh(HeldProp prop);
/// A new, active child of a hand (of `Person::back` for the sack). Its child "Tip" marks the muzzle, lens or blade.
Object& AddHeldProp(Object& socket, HeldProp prop);

} // namespace magpie::people
