#pragma once

#include "content/art/MeshBuilder.h"
#include "content/art/people/PersonLook.h"

namespace magpie::people {

// Meshes on the joints of Skeleton.h, to be shown with a `PaletteMaterial`.

MeshPtr PersonMesh(const PersonShape& shape);
MeshPtr ArmsMesh(const PersonShape& shape);

/// The head's share of `PersonMesh`.
void DrawHead(MeshBuilder& b, const PersonShape& shape);

} // namespace magpie::people
