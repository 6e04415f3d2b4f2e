/*
 * Records the concrete type of each component passed to `Count` in a map that belongs to the run,
 * and lists the types by short name on request.
 */
#include "engine/core/Census.h"

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/RunState.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace magpie {
namespace {

struct Counted {
    std::unordered_map<std::type_index, const std::type_info*> types;
};

/// A class as its header names it: no namespace, no outer class, no template arguments.
std::string PlainName(const std::type_info& type) {
    const std::string name = ShortTypeName(type);
    return name.substr(0, name.find('<'));
}

} // namespace

void Census::Count(const Component& component) {
    // Gives the most derived type, but only once construction is complete; within a base
    // constructor it would name the base.
    const std::type_info& type = typeid(component);
    PerRun<Counted>().types.try_emplace(type, &type);
}

std::vector<std::string> Census::Made() {
    std::vector<std::string> names;
    for (const auto& [index, type] : PerRun<Counted>().types) names.push_back(PlainName(*type));
    std::sort(names.begin(), names.end());
    // `unique` drops only neighbours, hence the sort. Types that differ just in namespace or
    // template arguments merge into one name.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace magpie
