/*
 * Each accessor reads its JSON asset on the first call and keeps it in a function-local static, so
 * the returned reference stays valid and later calls read nothing.
 */
#include "content/economy/Tuning.h"

#include "engine/storage/Assets.h"

namespace magpie::tuning {

const Json& Progression() {
    static const Json data = Assets::ReadJson("economy/progression.json");
    return data;
}

const Json& Perks() {
    static const Json data = Assets::ReadJson("economy/perks.json");
    return data;
}

const Json& Contracts() {
    static const Json data = Assets::ReadJson("economy/contracts.json");
    return data;
}

// Keeps the list's order and any duplicates.
std::vector<int> Numbers(const Json& list) {
    std::vector<int> numbers;
    for (const Json& number : list.Required().Items()) numbers.push_back(number.Int());
    return numbers;
}

} // namespace magpie::tuning
