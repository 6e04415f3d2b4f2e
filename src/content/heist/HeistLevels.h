#pragma once

// Heist levels as JSON in assets/levels/MODE/, one file a level: what docs/levels.md describes. Reading checks
// everything that can be checked before the place is built; a point that the place lacks fails while building. Both
// throw a `DataError` that names the file and the field.

#include "content/locks/Lockables.h"
#include "engine/math/Math.h"
#include "engine/storage/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace magpie::content {

/// What the player does at a target of the street, rather than stealing or arriving.
enum class StreetAction {
    None,
    Atm,   ///< Rob a cash machine and pocket its cash.
    Mug,   ///< Punch a civilian, whose friends flee, and search him.
    Rob,   ///< Search a civilian who stands still for it.
    Car,   ///< Open a parked car's door, take it and drive it to the getaway.
    Truck, ///< Watch a truck be left, take it over and drive it to the getaway.
};

/// Something to reach: an item to steal, or a place to walk into.
struct LevelTarget {
    int item = 0; ///< A catalogue id; 0 for a place.
    Json at;
    float yaw = 0;
    Vec2 size{3, 3};     ///< Of a place, over the ground.
    bool finish = false; ///< A place whose own trigger ends the level, rather than the objective chain.
    /// The `id` of a lock: for an item, the safe or drawers that hold it; with `open`, the lock to open.
    std::string lock;
    bool open = false; ///< Reached when that lock opens.
    StreetAction action = StreetAction::None;
    std::string vehicle = "sedan"; ///< Of a car to steal.
    Json getaway;                  ///< Where a stolen car or truck is driven.
    int crowd = 2;                 ///< The friends who flee a mugging.

    /// Reaching it ends the level, so it must come last; a car may be parked before the end instead.
    bool EndsLevel() const { return finish || action == StreetAction::Car || action == StreetAction::Truck; }
};

/// A gate in a fence that rises for whoever comes near, and stays up once the player has been through.
struct LevelGate {
    Json at;
    float yaw = 0; ///< The way through it.
    float width = 4;
};

/// A prop that flies to pieces when the player runs into it.
struct LevelBreakable {
    std::string prop;
    Json at;
    float yaw = 0;
};

/// A piece of the level's own story, of a `kind`: "boards", "door", "entry" or "charge".
struct LevelMissionProp {
    std::string kind;
    Json at;
    float yaw = 0;
};

/// One objective set: its targets are reached in order, under one objective text.
struct LevelObjective {
    std::string text;
    std::vector<LevelTarget> targets;
};

struct LevelLoot {
    int item = 0;
    Json at;
    float yaw = 0;
};

struct LevelGuard {
    std::vector<Json> route; ///< Points; one stands guard there.
    float wait = 0;          ///< Seconds at each point of the route.
    float speed = 1.3f;
    float range = 7;   ///< Of the view.
    float angle = 70;  ///< The view's whole width.
    float facing = 0;  ///< For one who stands guard.
    bool loop = false; ///< Round the route rather than there and back.
    /// How fast his sight empties the player's meter, in meters a second; the guards' usual rate when not given.
    std::optional<float> alert;
};

/// A locked door, a vault door to blow open, or a lockable thing that stands on the ground.
struct LevelLock {
    enum class Thing { Door, Safe, Drawers, Panel, Bomb, Vault };

    Thing thing = Thing::Door;
    std::string id; ///< For targets to name it; a door's and a vault's is their doorway's.
    Json at;        ///< The doorway's id for a door or a vault, else a point.
    float yaw = 0;
    lockables::LockPlan lock;
    std::vector<int> loot; ///< Loose loot inside a safe or a chest of drawers.
    bool cameras = false;  ///< A panel that puts every camera of the level out once it is open.
    float charge = 6;      ///< Seconds from planting a vault's charge to the blast.
};

struct LevelPicks {
    Json at;
    int count = 3;
};

/// A guard asleep on the floor, who snores when the player comes near and sees nothing.
struct LevelSleeper {
    Json at;
    float yaw = 0; ///< Where his head points.
};

/// A camera on a wall that sweeps to and fro, and stops on a player that it sees.
struct LevelCamera {
    Json at;
    float height = 2.6f;
    float yaw = 0;    ///< The middle of the sweep.
    float sweep = 70; ///< Degrees from one end to the other; 0 holds still.
    float period = 8; ///< Seconds for a sweep there and back.
    float range = 8;  ///< Of the view.
    float angle = 50; ///< The view's whole width.
};

/// A guard dog, who runs at a player who comes within `range` and goes home otherwise.
struct LevelDog {
    Json at;
    float yaw = 0;
    float range = 5;
    int coat = 0;
    std::optional<float> alert; ///< As a guard's, while the player is under its nose.
};

/// A beam across the way at `height`. One with an `off` time blinks: `on` seconds lit, `off` dark.
struct LevelLaser {
    Json from, to;
    float height = 0.9f;
    float on = 0, off = 0;
    float delay = 0; ///< Seconds into its rhythm at the start.
};

/// A light switch by a wall: walking up to it puts out the lights of `rooms` and switches the player's torch on.
struct LevelSwitch {
    Json at;
    float yaw = 0; ///< Away from the wall that it is on.
    std::vector<Json> rooms;
    Vec2 size{1.6f, 1.6f}; ///< Of the ground in front of it that trips it.
};

/// A security lamp high on a wall, facing `yaw` away from it, that lights the ground in front while the player is
/// within `range` metres of the wall there.
struct LevelFloodlight {
    Json at;
    float yaw = 0;
    float range = 4;
};

/// The job of a contract location: which of its targets the contract asks for is known only when it is played.
struct LevelContract {
    int location = 0;               ///< A `ContractLocation`.
    std::vector<LevelLoot> targets; ///< One for each item that the location may be asked for.
    /// For each target: the kind of parked car that stands at its `at` with the target on its driver's seat, or
    /// empty for a target that stands on its own.
    std::vector<std::string> cars;
    LevelTarget finish; ///< A place, revealed once the target is taken.
    std::string escape; ///< What the alert says then.
    /// Of a city shop: the signs of the shop fronts across the street, dealt out to `shopPlots` anew in each play.
    std::vector<std::string> shopSigns;
    std::vector<Json> shopPlots;
};

struct HeistLevel {
    std::string source; ///< The asset's name.
    std::string title;
    Json place;
    Json spawn;
    float spawnYaw = 0;
    std::vector<LevelObjective> objectives;
    std::vector<LevelLoot> loot;
    std::vector<LevelGuard> guards;
    std::vector<LevelLock> locks;
    std::vector<LevelPicks> picks;
    std::vector<LevelSleeper> sleepers;
    std::vector<LevelCamera> cameras;
    std::vector<LevelDog> dogs;
    std::vector<LevelLaser> lasers;
    std::vector<LevelSwitch> switches;
    std::vector<LevelFloodlight> floodlights;
    std::vector<LevelGate> gates;
    std::vector<LevelBreakable> breakables;
    std::vector<LevelMissionProp> missions;
    bool vanish = false;                   ///< Offers the player the vanishing trick.
    std::optional<LevelContract> contract; ///< A contract's level has this instead of objectives.
};

/// Reads and checks one level file, by asset name: "levels/stealth/01.json".
HeistLevel ReadHeistLevel(const std::string& asset);
/// The same from a parsed description whose errors name `source`.
HeistLevel ReadHeistLevel(const Json& description, std::string source);

/// The levels of one mode, level N from the file NN.json, and where each one's objective sets begin among those of
/// its scene. A file that is missing or damaged is logged and keeps its place, as a level of one set that cannot be
/// played, so that the others still play as the numbers that the menus and the saves give them.
class LevelBook {
public:
    /// From the files of assets/levels/`folder`: at least `count` levels, more when there are files for more. A mode
    /// without one good level is an error.
    LevelBook(std::string folder, int count);

    int LevelCount() const { return int(files_.size()); }
    int SetCount() const { return firstSets_.back(); }
    /// Of level `level`, from 0.
    int FirstSet(int level) const { return firstSets_.at(std::size_t(level)); }
    /// The level that holds the set; a set beyond the last belongs to the last level.
    int LevelOfSet(int set) const;
    /// The number of sets of each level, in order.
    std::vector<int> SetsPerLevel() const;
    /// Throws the `DataError` that names the file of a level that cannot be played.
    HeistLevel Read(int level) const;
    /// Empty for a level that cannot be played.
    const std::string& Title(int level) const { return titles_.at(std::size_t(level)); }

private:
    std::vector<std::string> files_;
    std::vector<std::string> titles_;
    std::vector<std::string> faults_; ///< Why each level cannot be played; empty for those that can.
    std::vector<int> firstSets_;      ///< One more than there are levels: the last is the count of all sets.
};

/// The first-person stealth levels of "Night Environment".
const LevelBook& StealthLevels();
/// The third-person crazy-theft levels of "GamePlayTPS".
const LevelBook& CrazyLevels();
/// The third-person outdoor-theft levels of "GameplayNewTps".
const LevelBook& OutdoorLevels();
/// The level of a contract location, from assets/levels/contract/NN.json by location number; none for a number that
/// is no location. Throws the `DataError` that names a location's file that is missing or damaged.
std::optional<HeistLevel> ContractLevel(int location);

} // namespace magpie::content
