/*
 * Ties a first-person player together: creation resolves the camera object and the weapon, and
 * each update turns the view before it fires, so that a shot follows this frame's aim.
 */
#include "kits/shooter/ShooterCharacter.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "kits/shooter/Gun.h"
#include "kits/touch/TouchInput.h"

namespace magpie {

void ShooterCharacter::OnCreate() {
    ins = this;
    if (const Camera* found = Owner().GetInChildren<Camera>(Search::IncludeInactive); found && !camera)
        camera = found->Owner();
    if (!equippedWeapon) equippedWeapon = Owner().GetInChildren<Gun>(Search::IncludeInactive);
    mouseLook.Init(Owner(), *camera);
}

void ShooterCharacter::OnUpdate() {
    mouseLook.Update(Owner(), *camera);
    if (!equippedWeapon) return;
    equippedWeapon->lowered = running;
    // `Held` can already be false when a short tap ends within one frame; `Pressed` still catches
    // it.
    if (TouchInput::Held(kFire) || TouchInput::Pressed(kFire))
        equippedWeapon->Fire({camera->Position(), camera->Forward()}, Owner());
}

} // namespace magpie
