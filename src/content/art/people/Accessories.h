#pragma once

#include "engine/render/Mesh.h"

namespace magpie {
class Object;
}

namespace magpie::people {

enum class Accessory { Hat, Mask, Glasses };

inline constexpr int kAccessoriesPerKind = 4;

const char* AccessoryName(Accessory kind, int index);
/// About the middle of a head that faces +Z.
MeshPtr AccessoryMesh(Accessory kind, int index);
/// A new, active child of `Person::head`. While a hat is active it takes the place of the wearer's own headgear.
Object& AddAccessory(Object& head, Accessory kind, int index);

} // namespace magpie::people
