#include "engine/core/Ref.h"

#include "engine/core/Fault.h"

namespace magpie {
namespace {

constexpr std::uint32_t kNoSlotsYet[] = {1};

// The table outlives every run, so that a static handle from an earlier run reads as empty in the next.
constinit std::vector<std::uint32_t> slotGenerations;
constinit std::vector<std::uint32_t> freeSlots;

} // namespace

const std::uint32_t* Referable::generations = kNoSlotsYet;

Referable::Referable() {
    if (freeSlots.empty()) {
        slotGenerations.resize(std::max<std::size_t>(slotGenerations.size() + 1, 2), 1);
        generations = slotGenerations.data();
        slot_ = std::uint32_t(slotGenerations.size() - 1);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    generation_ = slotGenerations[slot_];
}

void Referable::Expire() {
    if (!Alive()) return;
    ++slotGenerations[slot_];
    freeSlots.push_back(slot_);
}

void Referable::ThrowEmpty(const std::type_info& handleType) {
    throw std::logic_error("use of an empty " + TypeName(handleType));
}

} // namespace magpie
