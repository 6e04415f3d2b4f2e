#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace magpie {

class MeshRenderer;

/// Lights an item up while the reticle rests on one of its kind.
class RayCastHit : public Component {
public:
    MaterialPtr normalMaterial, raycastedMaterial;
    Ref<MeshRenderer> meshRenderer; ///< Its own.
    int itemID = 0;                 ///< From its own `ItemInfoHandler`.

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Highlight(int id);
    void Dim(int id);
};

} // namespace magpie
