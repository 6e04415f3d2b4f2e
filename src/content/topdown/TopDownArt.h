#pragma once

// The models of the top-down mode that the scenery library does not hold.

#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace magpie::content::topdown {

MeshPtr PistolMesh();
MeshPtr RifleMesh();
/// A glowing ring with a flag, standing on the origin.
MeshPtr FinishMesh();
/// An arrow on the floor that points along +Z.
MeshPtr ChevronMesh();
/// A laser post, its lens at `height` facing +Z.
MeshPtr LaserPostMesh(float height);
/// A beam along +Z, one metre long; scale it.
MeshPtr BeamMesh();
MeshPtr BombMesh();
/// A thin bar with its left end at the origin, one metre long; for health bars.
MeshPtr BarMesh(Color color);

/// That thief in that skin, head to toe, for a wide card.
TexturePtr SkinPicture(int thief, int skin);

/// A burst of sparks where an item was picked.
Template PickBurst();
/// A streak one metre along +Z: scale it to the length of the shot.
Template Tracer();

} // namespace magpie::content::topdown
