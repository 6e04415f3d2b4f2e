#pragma once

#include "economy/Manager.h"

namespace magpie {

/// Where the perk points are stored, and how many a new player has.
class PerkPointHandler : public DevBehaviour {
public:
    int initialPerkPoints = 1;
    std::string _perkPoint = "PerkPoint"; ///< A preference key.

    int PERK_POINTS() const;
    /// Stores the balance and saves the preferences.
    void PERK_POINTS(int balance);
};

/// Counts the perk points: one for each player level-up. Every change is announced by `OnPerkPointUpdate`.
class PerkPointsManager : public Manager<PerkPointsManager, PerkPointHandler> {
public:
    int perkPoints = 0;

    void AddPerkPoint(int value = 1);
    /// Does not check the balance.
    void ConsumePerkPoints(int value) { AddPerkPoint(-value); }
    int GetPerkPoints() const { return perkPoints; }
    void LoadPerkPoints() { perkPoints = PERK_POINTS(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayLevelUp() { AddPerkPoint(); }
};

/// Shows the perk points in the `Text` of its object.
class PerkPointLoader : public DevBehaviour {
public:
    void UpdatePerkPoints();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace magpie
