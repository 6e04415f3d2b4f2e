#pragma once

// The heist scenes. Each plays the level of its mode that "CurrentHouseLevel" points into.

#include <string>

namespace magpie {
class LevelSets;
enum class SelectedMode;
} // namespace magpie

namespace magpie::content {

class LevelBook;

/// The levels of that story mode: stealth, outdoor theft, and crazy theft for any other.
const LevelBook& HeistLevelBook(SelectedMode mode);
/// The levels of the three story modes as their scenes play them, for the menus' level cards.
const LevelSets& HeistLevelSets();
/// The title of `level`, from 0, of that story mode.
std::string HeistLevelTitle(SelectedMode mode, int level);

/// Chooses first-person stealth level `level`, from 0, as the menus would, and returns the scene to load.
std::string PrepareStealthLevel(int level);
/// "Night Environment": the stealth levels, in first person.
void BuildNightEnvironment();

/// Chooses crazy-theft level `level`, from 0, as the menus would, and returns the scene to load.
std::string PrepareCrazyLevel(int level);
/// "GamePlayTPS": the crazy-theft levels, in third person.
void BuildGamePlayTps();

/// Chooses outdoor-theft level `level`, from 0, as the menus would, and returns the scene to load.
std::string PrepareOutdoorLevel(int level);
/// "GameplayNewTps": the outdoor-theft levels, in third person.
void BuildGameplayNewTps();

/// "BankScene": a contract at a place in town, in first person. Its target vanishes when stolen, pays once, and
/// opens the way to the getaway.
void BuildBankScene();
/// A contract's level, in whichever scene plays its location: the houses in "ContractScene", the town in
/// "BankScene".
void BuildContractHeist();
/// Whether "ContractScene" is to play a contract rather than the city: a contract is in hand and the open world is
/// not the stored mode.
bool PlaysContractHeist();

} // namespace magpie::content
