/*
 * Swaps the material of an item's mesh when a hit or exit event carries that item's ID. OnStart
 * caches the renderer and the ID that both handlers compare against, while the subscriptions last
 * from OnEnable to OnDisable.
 */
#include "heist/reticle/RayCastHit.h"

#include "economy/items/ItemInfoHandler.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventHandler.h"

namespace magpie {

void RayCastHit::OnEnable() {
    EventHandler::OnRayCastHit.AddListener(*this, &RayCastHit::Highlight);
    EventHandler::OnRayCastExit.AddListener(*this, &RayCastHit::Dim);
}

void RayCastHit::OnDisable() {
    EventHandler::OnRayCastHit.RemoveListener(*this, &RayCastHit::Highlight);
    EventHandler::OnRayCastExit.RemoveListener(*this, &RayCastHit::Dim);
}

void RayCastHit::OnStart() {
    meshRenderer = Owner().Require<MeshRenderer>();
    itemID = Owner().Require<ItemInfoHandler>().itemID;
}

// Objects that share an ID light up together. The renderer test covers an event that arrives
// before OnStart has run.
void RayCastHit::Highlight(int id) {
    if (id == itemID && meshRenderer) meshRenderer->SetMaterial(raycastedMaterial);
}

void RayCastHit::Dim(int id) {
    if (id == itemID && meshRenderer) meshRenderer->SetMaterial(normalMaterial);
}

} // namespace magpie
