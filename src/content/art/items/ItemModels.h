#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// The models and pictures of the catalogue's items, by catalogue id. An unknown id throws `DataError`.
namespace magpie::art {

/// Stands on its origin and faces +Z. Small things are larger than life, to be seen across a room.
MeshPtr ItemMesh(int itemID);
/// A new one each time, so that a highlight on one item stays on it.
MaterialPtr ItemMaterial();
/// The box that the model fits, in metres.
Vec3 ItemSize(int itemID);
/// On a clear background.
TexturePtr ItemPicture(int itemID);
/// The same view, small enough for a tile.
TexturePtr ItemTilePicture(int itemID);

} // namespace magpie::art
