#include "heist/intro/CutScene.h"

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "heist/player/PlayerSpawner.h"

namespace magpie {
namespace {

constexpr float kDelay = 3; ///< Seconds, for both the automatic press and `DisableGO`.

void Aim(const Ref<Object>& camera, const Ref<Object>& target) {
    if (camera && target) camera->LookAt(target->Position());
}

} // namespace

void SelectCutSceneCharacter::OnEnable() {
    Switch(character, false);
    // A stored number that has no character here shows the nearest one, as the levels do.
    if (!character.empty()) Switch(EntryAt(character, PlayerSpawner::ChosenCharacter(int(character.size()))), true);
}

void RotateAroundParent::OnUpdate() {
    const Object* parent = Owner().Parent();
    if (!parent) return;
    const Vec3 centre = parent->Position();
    const Quat turn = Euler(0, rotateSpeed * Time::Delta(), 0);
    Owner().SetPosition(centre + turn * (Owner().Position() - centre));
    Owner().SetRotation(turn * Owner().Rotation());
}

void RotateCharacter::OnDisable() { Aim(camera, target); }
void RotateToFinalPoint::OnEnable() { Aim(camera, target); }

void StartLevelOne::OnEnable() {
    Schedule("Next", kDelay, [this] {
        if (next) next->onClick.Invoke();
    });
}

void OnEnableOnDisable::DisableGO(Ref<Object> object) {
    Schedule("DisableGO", kDelay, [object] { Switch(object, false); });
}

} // namespace magpie
