#pragma once

// Scenes leave out the objects that their level does not use, so most switching goes through these.

#include "engine/core/Object.h"

namespace magpie {

using ObjectList = std::vector<Ref<Object>>;

/// Switches an object on or off, if there is one.
inline void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// Switches a component's object.
template <std::derived_from<Component> T>
void Switch(const Ref<T>& component, bool on) {
    if (component) component->Owner().SetActive(on);
}

inline void Switch(const ObjectList& objects, bool on) {
    for (const Ref<Object>& object : objects) Switch(object, on);
}

/// The entry at `index`, or an empty handle when the list has none.
inline Ref<Object> EntryAt(const ObjectList& objects, int index) {
    return index >= 0 && index < std::ssize(objects) ? objects[std::size_t(index)] : nullptr;
}

/// Whether the collider belongs to the player on foot.
bool IsPlayer(const Collider& collider);
/// Sets a bool of the animator on or below `figure`, if there is one.
void SetAnimatorBool(const Ref<Object>& figure, std::string_view name, bool value);
/// The click of a button, when the scene has a sound manager.
void PlayButtonSound();

} // namespace magpie
