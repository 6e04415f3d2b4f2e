/*
 * Turns JSON lists of perks into the two perk assets, with one template serving both kinds.
 */
#include "economy/perks/Perk.h"

#include "engine/storage/Json.h"

namespace magpie {
namespace {

template <class SkillPerk>
std::vector<SkillPerk> ReadPerks(const Json& list) {
    std::vector<SkillPerk> perks;
    for (const Json& entry : list.Required().Items()) {
        Perk perk;
        perk.name = entry["name"].String();
        perk.ID = entry["id"].Int();
        perk.description = entry["description"].String();
        perk.requiredPlayerLevel = entry["playerLevel"].Int();
        perk.requiredSkillLevel = entry["skillLevel"].Int();
        perk.requiredPerkPoints = entry["points"].Int();
        const int upgradesTo = entry["upgradesTo"].Int();
        // The braces fill the Perk base first and then the one int of the derived struct, so
        // upgradesTo lands in lockPickSkillValue or stealthSkillValue. A field declared ahead of
        // that int would take the value instead.
        perks.push_back({perk, upgradesTo});
    }
    return perks;
}

} // namespace

LockPickPerkAsset LockPickPerkAsset::FromJson(const Json& list) { return {ReadPerks<LockPerk>(list)}; }

StealthPerkAsset StealthPerkAsset::FromJson(const Json& list) { return {ReadPerks<StealthPerk>(list)}; }

} // namespace magpie
