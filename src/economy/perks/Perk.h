#pragma once

#include "framework/DevBehaviour.h"

#include <vector>

namespace magpie {

class Json;

namespace DevArchitecture {

/// A named upgrade of a skill, bought with perk points.
struct Perk {
    std::string name; ///< Also the preference key of its purchase.
    int ID = 0;
    std::string description;
    int requiredPlayerLevel = 0;
    int requiredSkillLevel = 0;
    int requiredPerkPoints = 0; ///< Spent on purchase.
};

} // namespace DevArchitecture

using DevArchitecture::Perk;

/// A perk of lock picking.
struct LockPerk : Perk {
    int lockPickSkillValue = 0;
};

/// A perk of stealth.
struct StealthPerk : Perk {
    int stealthSkillValue = 0;
};

/// The lock-picking perks, in the order of their buttons.
struct LockPickPerkAsset {
    std::vector<LockPerk> lockPerks;

    static LockPickPerkAsset FromJson(const Json& list);
};

/// The stealth perks, in the order of their buttons.
struct StealthPerkAsset {
    std::vector<StealthPerk> stealthPerk;

    static StealthPerkAsset FromJson(const Json& list);
};

/// Holds both perk lists for a scene.
class PerkManager : public DevBehaviour {
public:
    LockPickPerkAsset lockPickScriptable;
    StealthPerkAsset stealthPerkScriptable;
};

/// Says which perk a button stands for.
class PerkInfoHandler : public DevBehaviour {
public:
    int perkID = 0;
};

} // namespace magpie
