/*
 * Walks and resets object hierarchies, clamps angles and measures box colliders. Searches by name
 * go depth first, and the membership test is built on that search.
 */
#include "framework/helpers/DevExtensions.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace magpie::DevArchitecture::DevExtensions {

Object* FindChildByNameRecursive(Object& me, std::string_view name) {
    if (me.name == name) return &me;
    for (Object* child : me.Children())
        if (Object* found = FindChildByNameRecursive(*child, name)) return found;
    return nullptr;
}

bool isChild(Object& me, const Object* target) {
    return target && FindChildByNameRecursive(me, target->name) == target;
}

void SetActiveChildren(Object& gameObjet, bool value) {
    // The copy keeps the loop valid if switching a child changes the parent's list.
    for (Object* child : std::vector<Object*>{gameObjet.Children()}) child->SetActive(value);
}

void SetLayerRecursively(Object& obj, int layer) { obj.SetLayerRecursively(layer); }

float ClampAngle(float angle, float min, float max) {
    if (!std::isfinite(angle)) angle = 0;
    if (std::abs(angle) > 360) {
        const float rest = std::fmod(angle, 360.f);
        // fmod keeps the sign, and whole turns stay a full turn: 725 becomes 5, -725 becomes -5,
        // and 720 becomes 360, not 0.
        angle = rest == 0 ? std::copysign(360.f, angle) : rest;
    }
    // Tests min first, so min wins if the limits are crossed.
    return angle < min ? min : std::min(angle, max);
}

void ResetTransformation(Object& trans) {
    // This one is set in the world, whereas rotation and scale are reset relative to the parent.
    ResetTransformPosition(trans);
    trans.SetLocalRotation(kNoRotation);
    ResetTransformScale(trans);
}

void ResetTransformPosition(Object& trans) { trans.SetPosition({}); }

void ResetTransformScale(Object& trans) { trans.SetLocalScale(Vec3{1}); }

void ResetLocalScaleAndPosition(Object& trans) {
    trans.SetLocalPosition({});
    ResetTransformScale(trans);
}

void DestroyAllChilds(Object& transformObject) {
    for (Object* child : transformObject.Children()) child->Destroy();
}

Vec3 BoxSize(const BoxCollider& boxCollider) { return boxCollider.size * boxCollider.Owner().WorldScale(); }

} // namespace magpie::DevArchitecture::DevExtensions
