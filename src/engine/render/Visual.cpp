/*
 * Resolves which material each slot is drawn with, and keeps the enabled components in a roster
 * that belongs to the run. `OnEnable` stores the ticket that `OnDisable` needs to leave again.
 */
#include "engine/render/Visual.h"

#include "engine/core/RunState.h"
#include "engine/render/Roster.h"

#include <algorithm>

namespace magpie {

MaterialPtr Visual::SharedMaterial(int slot) const {
    return slot >= 0 && slot < int(materials.size()) ? materials[slot] : nullptr;
}

void Visual::SetMaterial(MaterialPtr material, int slot) {
    // New slots repeat the last material, because it already served those parts; their look does
    // not change.
    if (slot >= int(materials.size())) materials.resize(slot + 1, materials.empty() ? nullptr : materials.back());
    materials.at(slot) = std::move(material);
}

const MaterialPtr& Visual::OwnMaterial(int slot) {
    // Expired entries must go first: they would lock to null and make an empty slot pass for an
    // own copy.
    std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
    const MaterialPtr current = SharedMaterial(slot);
    if (std::ranges::none_of(copies_, [&](const auto& copy) { return copy.lock() == current; })) {
        SetMaterial(MakeMaterial(*ShownMaterial(slot)), slot);
        copies_.push_back(materials[slot]);
    }
    return materials[slot];
}

MaterialPtr Visual::ShownMaterial(int slot) const {
    const MaterialPtr material = SharedMaterial(std::min(slot, int(materials.size()) - 1));
    return material ? material : DefaultMaterial();
}

MaterialPtr Visual::DefaultMaterial() const {
    static const MaterialPtr plain = MakeMaterial();
    return plain;
}

std::vector<Visual*> Visual::All() { return PerRun<Roster<Visual>>().Members(); }
std::uint64_t Visual::AllStamp() { return PerRun<Roster<Visual>>().Stamp(); }
void Visual::OnEnable() { ticket_ = PerRun<Roster<Visual>>().Join(*this); }
void Visual::OnDisable() { PerRun<Roster<Visual>>().Leave(ticket_); }

} // namespace magpie
