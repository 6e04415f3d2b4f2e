/*
 * Lets callers ignore what a scene lacks: without a figure, an animator or a sound manager nothing
 * happens. The player is known by the tag on the collider's own object.
 */
#include "heist/Switching.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {

bool IsPlayer(const Collider& collider) { return collider.Owner().tag == DevGameConstants::PLAYER_TAG; }

void SetAnimatorBool(const Ref<Object>& figure, std::string_view name, bool value) {
    if (auto* animator = figure ? figure->GetInChildren<Animator>() : nullptr) animator->SetBool(name, value);
}

void PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundsEnum::Button);
}

} // namespace magpie
