/*
 * Turns the JSON description of a heist level into a HeistLevel, and keeps numbered folders of
 * such levels as books. ReadHeistLevel takes the description section by section through the small
 * readers above it, which fill in defaults and reject values out of range, and then checks the
 * names that tie objectives to locks. A LevelBook reads each of its levels once when it is built,
 * to learn its title, its number of objective sets or its fault, and reads the file again when a
 * level is asked for. The story modes each have one shared book, while contract levels are read
 * singly by location. Errors travel as DataError, which only the book's constructor catches, so
 * that one bad level does not take the others with it.
 */
#include "content/heist/HeistLevels.h"

#include "content/economy/EconomyObjects.h"
#include "content/world/Cars.h"
#include "content/world/Props.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "heist/flow/SelectedMode.h"

#include <algorithm>
#include <charconv>

namespace magpie::content {
namespace {

/// A catalogue id, checked against the kind of thing that it is meant to be.
int ReadItem(const Json& id, bool objective) {
    // The checks below run on the same id: it must be in the catalogue, and on the right side of
    // kFirstObjectiveItemId, which splits objective items from loose loot. Without the second
    // check, a thing meant only for a mission could lie about as ordinary loot.
    const int item = id.Int();
    if (std::ranges::none_of(Catalogue(), [item](const StolableItems& entry) { return entry.ID == item; }))
        id.Fail(fmt::format("the catalogue has no item {}", item));
    if (objective && item < kFirstObjectiveItemId)
        id.Fail(
            fmt::format("an objective takes an item from {} up, and {} is loose loot", kFirstObjectiveItemId, item));
    if (!objective && item >= kFirstObjectiveItemId)
        id.Fail(
            fmt::format("loose loot takes an item below {}, and {} is for objectives", kFirstObjectiveItemId, item));
    return item;
}

// Reads a number that must be above 0. The fallback passes through the same test, so a default
// handed in here has to be above 0 too, or leaving the key out would fail.
float Positive(const Json& value, float fallback) {
    const float number = value.Float(fallback);
    if (number <= 0) value.Fail("expected a number above 0");
    return number;
}

/// A watcher's `view`: how far it sees, and how wide, up to `widest` degrees.
void ReadView(const Json& view, float widest, float& range, float& angle) {
    // On entry `range` and `angle` hold the defaults of the guard or camera, and a key that is
    // left out keeps its default. The limit comes from the caller: 360 degrees for a guard, 180
    // for a camera.
    view.AllowOnly({"range", "angle"});
    range = Positive(view["range"], range);
    angle = Positive(view["angle"], angle);
    if (angle > widest) view["angle"].Fail(fmt::format("expected at most {} degrees", widest));
}

// Reads one target of an objective, and also the finish of a contract. Exactly one key says what
// kind of target it is; the other keys qualify it, and those that would mean nothing for that kind
// are refused instead of being silently ignored.
LevelTarget ReadTarget(const Json& target) {
    static const std::pair<const char*, StreetAction> kActions[]{{"atm", StreetAction::Atm},
                                                                 {"mug", StreetAction::Mug},
                                                                 {"rob", StreetAction::Rob},
                                                                 {"car", StreetAction::Car},
                                                                 {"truck", StreetAction::Truck}};
    target.AllowOnly({"item", "place", "finish", "open", "at", "in", "yaw", "size", "atm", "mug", "rob", "car", "truck",
                      "getaway", "crowd", "vehicle"});
    LevelTarget read;
    const auto named = [&](const auto& action) { return target.Has(action.first); };
    // Counts the keys that name a kind. A target with both "atm" and "place" counts 2 and one with
    // only "yaw" counts 0, and both are refused, so the branches below may test the kinds in any
    // order.
    const int kinds = int(target.Has("item")) + int(target.Has("place")) + int(target.Has("finish")) +
                      int(target.Has("open")) + int(std::ranges::count_if(kActions, named));
    if (kinds != 1)
        target.Fail("a target is an \"item\", a \"place\", a \"finish\", a lock to \"open\", an \"atm\", a \"mug\", a "
                    "\"rob\", a \"car\" or a \"truck\"");
    if (target.Has("in") && !target.Has("item")) target["in"].Fail("only an item stands in a lock's keeping");
    if (target.Has("item")) {
        read.item = ReadItem(target["item"], true);
        // An item stands either at a point of its own or inside a lock's furniture, never both.
        // With "in", `at` stays unset and only the lock's name is kept; CheckLockNames later makes
        // sure that the name exists and belongs to a safe or drawers.
        if (target.Has("in")) {
            if (target.Has("at")) target["at"].Fail("an item \"in\" a safe or drawers stands on their shelf");
            read.lock = target["in"].String();
        } else {
            read.at = target["at"].Required();
        }
    } else if (target.Has("open")) {
        // A lock to open is known by name alone. Its position comes from the lock's own entry, so
        // the target records none.
        read.open = true;
        read.lock = target["open"].String();
    } else if (const auto action = std::ranges::find_if(kActions, named); action != std::end(kActions)) {
        read.action = action->second;
        // The action's key carries the position as its value, so "atm" is followed directly by the
        // point where the machine stands.
        read.at = target[action->first];
    } else {
        read.finish = target.Has("finish");
        read.at = target[read.finish ? "finish" : "place"];
    }
    // Cars and trucks are driven away, so they must say where to, and their default area is 6 by 6
    // instead of the default in LevelTarget.
    const bool drives = read.action == StreetAction::Car || read.action == StreetAction::Truck;
    if (drives)
        read.getaway = target["getaway"].Required();
    else if (target.Has("getaway"))
        target["getaway"].Fail("only a \"car\" or a \"truck\" has a getaway");
    if (target.Has("vehicle") && read.action != StreetAction::Car)
        target["vehicle"].Fail("only a \"car\" has a vehicle");
    if (target.Has("vehicle")) {
        // Called only for its check of the kind, since the result is dropped; the name itself is
        // what the target keeps.
        world::ReadCarKind(target["vehicle"]);
        read.vehicle = target["vehicle"].String();
    }
    if (target.Has("crowd") && read.action != StreetAction::Mug) target["crowd"].Fail("only a \"mug\" has a crowd");
    // The range test runs for every target, not only a "mug", so the default crowd in LevelTarget
    // has to lie within 0 to 6 as well.
    read.crowd = target["crowd"].Int(read.crowd);
    if (read.crowd < 0 || read.crowd > 6) target["crowd"].Fail("expected 0 to 6 friends");
    read.yaw = target["yaw"].Float(0);
    read.size = target["size"].ToVec2(drives ? Vec2{6, 6} : read.size);
    if (read.size.x <= 0 || read.size.y <= 0) target["size"].Fail("expected a width and a depth above 0");
    return read;
}

LevelObjective ReadObjective(const Json& objective) {
    objective.AllowOnly({"text", "targets"});
    LevelObjective read{objective["text"].Required().String(), {}};
    for (const Json& target : objective["targets"].Required().Items()) read.targets.push_back(ReadTarget(target));
    if (read.targets.empty()) objective["targets"].Fail("an objective needs at least one target");
    return read;
}

LevelGuard ReadGuard(const Json& guard) {
    guard.AllowOnly({"route", "wait", "speed", "view", "facing", "loop", "alert"});
    LevelGuard read;
    // A route is a list of points. A list whose first entry is a number, such as [3, 4], is one
    // point and gets wrapped into a route of one; [[3, 4], [5, 6]] is taken as two points. A value
    // that is no list at all is also a single point.
    const Json route = guard["route"].Required();
    // One point alone may be written without the brackets around the route.
    read.route = route.IsArray() && !route.Items().empty() && !route[0].IsNumber() ? route.Items() : std::vector{route};
    read.wait = guard["wait"].Float(read.wait);
    if (read.wait < 0) guard["wait"].Fail("expected 0 or more seconds");
    read.speed = Positive(guard["speed"], read.speed);
    read.facing = guard["facing"].Float(read.facing);
    read.loop = guard["loop"].Bool(read.loop);
    // Read only when the key is there, so that a guard without "alert" keeps the default of
    // LevelGuard and not the 1 passed here as fallback.
    if (guard.Has("alert")) read.alert = Positive(guard["alert"], 1);
    ReadView(guard["view"], 360, read.range, read.angle);
    return read;
}

LevelLock ReadLock(const Json& entry) {
    using Thing = LevelLock::Thing;
    // The order of this table matters: the position of an entry picks the default lock from
    // kDefaults below. Drawers are at index 2 and get a Pin lock, a panel is at index 3 and gets a
    // Panel lock. A new thing needs an entry at the same index in both.
    static const std::pair<const char*, Thing> kThings[]{{"door", Thing::Door},       {"safe", Thing::Safe},
                                                         {"drawers", Thing::Drawers}, {"panel", Thing::Panel},
                                                         {"bomb", Thing::Bomb},       {"vault", Thing::Vault}};
    static const lockables::LockKind kDefaults[]{lockables::LockKind::Pin,  lockables::LockKind::Safe,
                                                 lockables::LockKind::Pin,  lockables::LockKind::Panel,
                                                 lockables::LockKind::Bomb, lockables::LockKind::Bomb};
    entry.AllowOnly(
        {"door", "safe", "drawers", "panel", "bomb", "vault", "id", "yaw", "lock", "loot", "cameras", "charge"});
    const auto named = [&](const auto& thing) { return entry.Has(thing.first); };
    if (std::ranges::count_if(kThings, named) != 1)
        entry.Fail("a lock is on one \"door\", \"safe\", \"drawers\", \"panel\", \"bomb\" or \"vault\"");
    const auto found = std::ranges::find_if(kThings, named);
    LevelLock read;
    read.thing = found->second;
    read.at = entry[found->first];
    // Doors and vaults fill a doorway, which may be given by a string. Without an "id" of its own,
    // such a lock is called by that string. Other locks without an "id" stay nameless, and no
    // target can refer to them.
    const bool inDoorway = read.thing == Thing::Door || read.thing == Thing::Vault;
    read.id = entry.Has("id") ? entry["id"].String() : inDoorway && read.at.IsString() ? read.at.String() : "";
    read.yaw = entry["yaw"].Float(0);
    // A vault is blown open by a charge that the player plants, not picked.
    if (read.thing == Thing::Vault && entry.Has("lock")) entry["lock"].Fail("a vault is blown open, not unlocked");
    read.lock = entry.Has("lock") ? lockables::ReadLock(entry["lock"])
                                  : lockables::LockPlan{kDefaults[found - std::begin(kThings)]};
    const bool holds = read.thing == Thing::Safe || read.thing == Thing::Drawers;
    if (entry.Has("loot") && !holds) entry["loot"].Fail("only a safe or drawers hold loot");
    // The catalogue check with `false` keeps objective items out of ordinary loot. An item of an
    // objective goes into a safe through the target's "in" instead.
    for (const Json& item : entry["loot"].Items()) read.loot.push_back(ReadItem(item, false));
    read.cameras = entry["cameras"].Bool(false);
    if (entry.Has("cameras") && read.thing != Thing::Panel) entry["cameras"].Fail("only a panel switches cameras");
    if (entry.Has("charge") && read.thing != Thing::Vault) entry["charge"].Fail("only a vault has a charge");
    // Runs for every kind of lock, not just a vault, so the default charge in LevelLock must stay
    // above 0, or each lock without a "charge" would be refused.
    read.charge = Positive(entry["charge"], read.charge);
    return read;
}

float NotNegative(const Json& value, float fallback) {
    const float number = value.Float(fallback);
    if (number < 0) value.Fail("expected 0 or more");
    return number;
}

// Reads a contract level's goals and holds them against the contract list in both directions:
// every item placed here must be asked for by some contract at this location, and every item asked
// for must have a place. Otherwise a player could accept a contract that the level cannot fulfil.
LevelContract ReadContract(const Json& contract) {
    contract.AllowOnly({"location", "targets", "finish", "escape", "shops"});
    LevelContract read;
    const Json location = contract["location"].Required();
    read.location = location.Int();
    std::vector<int> wanted;
    for (const HouseContracts& entry : ContractTargets())
        if (entry.houseID == read.location) wanted.push_back(entry.itemID);
    if (wanted.empty()) location.Fail(fmt::format("no contract asks for anything at location {}", read.location));
    for (const Json& target : contract["targets"].Required().Items()) {
        target.AllowOnly({"item", "at", "car", "yaw", "vehicle"});
        // Equal answers mean that both keys are there or neither is; exactly one of them must say
        // where the item is.
        const Json item = target["item"].Required();
        // An item in a parked car is taken through its door: the car stands where the item would.
        if (target.Has("car") == target.Has("at")) target.Fail("a target stands \"at\" a point or in a \"car\"");
        if (target.Has("vehicle") && !target.Has("car")) target["vehicle"].Fail("only a \"car\" has a vehicle");
        const Json at = target[target.Has("car") ? "car" : "at"];
        read.targets.push_back({ReadItem(item, true), at, target["yaw"].Float(0)});
        // `cars` runs parallel to `targets`: index n of one belongs to index n of the other. An
        // empty string marks an item that stands in the open, and a car without a "vehicle" is a
        // sedan. Push to both lists together, or the cars shift to the wrong items.
        read.cars.push_back(target.Has("car") ? target["vehicle"].String("sedan") : "");
        if (target.Has("vehicle")) world::ReadCarKind(target["vehicle"]);
        if (std::ranges::count(wanted, read.targets.back().item) == 0)
            item.Fail(
                fmt::format("no contract asks for item {} at location {}", read.targets.back().item, read.location));
    }
    for (const int item : wanted)
        if (std::ranges::count(read.targets, item, &LevelLoot::item) == 0)
            contract["targets"].Fail(fmt::format("a contract may ask for item {}, which has no place here", item));
    read.finish = ReadTarget(contract["finish"].Required());
    if (read.finish.item != 0) contract["finish"].Fail("the finish is a \"place\"");
    read.escape = contract["escape"].Required().String();
    // The shops are optional, but once they are given, both the signs and the plots are required,
    // three of each.
    if (const Json shops = contract["shops"]; shops.Present()) {
        shops.AllowOnly({"signs", "plots"});
        for (const Json& sign : shops["signs"].Required().Items()) read.shopSigns.push_back(sign.String());
        read.shopPlots = shops["plots"].Required().Items();
        if (read.shopSigns.size() != 3 || read.shopPlots.size() != 3)
            shops.Fail("a street has three shop fronts and three plots for them");
    }
    return read;
}

LevelCamera ReadCamera(const Json& camera) {
    camera.AllowOnly({"at", "height", "yaw", "sweep", "period", "view"});
    LevelCamera read;
    read.at = camera["at"].Required();
    read.height = Positive(camera["height"], read.height);
    read.yaw = camera["yaw"].Float(read.yaw);
    read.sweep = NotNegative(camera["sweep"], read.sweep);
    if (read.sweep > 340) camera["sweep"].Fail("expected at most 340 degrees");
    read.period = Positive(camera["period"], read.period);
    ReadView(camera["view"], 180, read.range, read.angle);
    return read;
}

LevelDog ReadDog(const Json& dog) {
    dog.AllowOnly({"at", "yaw", "range", "coat", "alert"});
    LevelDog read;
    read.at = dog["at"].Required();
    read.yaw = dog["yaw"].Float(read.yaw);
    read.range = Positive(dog["range"], read.range);
    read.coat = dog["coat"].Int(read.coat);
    if (read.coat < 0 || read.coat > 2) dog["coat"].Fail("expected 0, 1 or 2");
    if (dog.Has("alert")) read.alert = Positive(dog["alert"], 1);
    return read;
}

// Reads a laser, which may blink. An "off" above 0 makes it blink, and then "on" must be given and
// be above 0, or the beam would never show. With "off" at 0, "on" may be left out or be 0.
LevelLaser ReadLaser(const Json& laser) {
    laser.AllowOnly({"from", "to", "height", "on", "off", "delay"});
    LevelLaser read;
    read.from = laser["from"].Required();
    read.to = laser["to"].Required();
    read.height = Positive(laser["height"], read.height);
    read.off = NotNegative(laser["off"], read.off);
    read.on = read.off > 0 ? Positive(laser["on"].Required(), read.on) : NotNegative(laser["on"], read.on);
    read.delay = NotNegative(laser["delay"], read.delay);
    return read;
}

/// Every lock that a target names is in the level, once, and can do what the target asks of it.
void CheckLockNames(const Json& description, const HeistLevel& level) {
    // Each lock is compared with those before it, so the error points at the later one of a pair.
    // Nameless locks are skipped, and any number of them may stand in a level.
    for (std::size_t lock = 0; lock < level.locks.size(); ++lock)
        for (std::size_t other = 0; other < lock; ++other)
            if (!level.locks[lock].id.empty() && level.locks[lock].id == level.locks[other].id)
                description["locks"][int(lock)].Fail(
                    fmt::format("another lock is called \"{}\"", level.locks[lock].id));
    for (std::size_t set = 0; set < level.objectives.size(); ++set)
        for (std::size_t index = 0; index < level.objectives[set].targets.size(); ++index) {
            const LevelTarget& target = level.objectives[set].targets[index];
            if (target.lock.empty()) continue;
            // The indices of the parsed sets and targets fit the JSON because ReadGoals adds
            // exactly one entry for each one it reads, in order. Skipping an entry there would
            // make errors point at the wrong place here.
            const Json entry = description["objectives"][int(set)]["targets"][int(index)];
            const auto lock = std::ranges::find(level.locks, target.lock, &LevelLock::id);
            // The lines after this one use `lock` without another test, so they count on Fail not
            // returning.
            if (lock == level.locks.end()) entry.Fail(fmt::format("the level has no lock called \"{}\"", target.lock));
            const bool holds = lock->thing == LevelLock::Thing::Safe || lock->thing == LevelLock::Thing::Drawers;
            // A target to "open" may name any kind of lock, while an item needs one with room for
            // it.
            if (!target.open && !holds) entry["in"].Fail(fmt::format("\"{}\" is not a safe or drawers", target.lock));
        }
}

/// A contract, or the objective sets, of which only the very last target may end the level.
void ReadGoals(const Json& description, HeistLevel& level) {
    if (description.Has("contract")) {
        level.contract = ReadContract(description["contract"]);
        if (description.Has("objectives")) description["objectives"].Fail("a contract's level has no objectives");
    } else {
        for (const Json& objective : description["objectives"].Required().Items())
            level.objectives.push_back(ReadObjective(objective));
        if (level.objectives.empty()) description["objectives"].Fail("a level needs at least one objective");
        // Nothing can follow the end of the level. A car that is not the last is parked at its getaway instead, and
        // getting out of it moves the chain on to the next set.
        for (std::size_t set = 0; set < level.objectives.size(); ++set)
            for (std::size_t target = 0; target < level.objectives[set].targets.size(); ++target) {
                const LevelTarget& read = level.objectives[set].targets[target];
                const bool lastOfSet = target + 1 == level.objectives[set].targets.size();
                // With two sets of two targets, one that ends the level may be the second target
                // of the second set. A car may also be the second target of the first set, but a
                // finish or a truck there is refused, as is any of them as the first target of a
                // set.
                if (!read.EndsLevel() || (lastOfSet && set + 1 == level.objectives.size()) ||
                    (lastOfSet && read.action == StreetAction::Car))
                    continue;
                description["objectives"][int(set)]["targets"][int(target)].Fail(
                    "only the very last target may be a \"finish\" or a \"truck\", and a \"car\" the last of its set");
            }
    }
}

/// Light switches, floodlights, gates, breakables and mission props.
void ReadFixtures(const Json& description, HeistLevel& level) {
    for (const Json& entry : description["switches"].Items()) {
        entry.AllowOnly({"at", "yaw", "rooms", "size"});
        LevelSwitch read{entry["at"].Required(), entry["yaw"].Float(0), entry["rooms"].Required().Items()};
        if (read.rooms.empty()) entry["rooms"].Fail("a switch puts out the lights of at least one room");
        read.size = entry["size"].ToVec2(read.size);
        if (read.size.x <= 0 || read.size.y <= 0) entry["size"].Fail("expected a width and a depth above 0");
        level.switches.push_back(std::move(read));
    }
    for (const Json& lamp : description["floodlights"].Items()) {
        lamp.AllowOnly({"at", "yaw", "range"});
        level.floodlights.push_back({lamp["at"].Required(), lamp["yaw"].Float(0), Positive(lamp["range"], 4)});
    }
    for (const Json& gate : description["gates"].Items()) {
        gate.AllowOnly({"at", "yaw", "width"});
        level.gates.push_back({gate["at"].Required(), gate["yaw"].Float(0), Positive(gate["width"], 4)});
    }
    for (const Json& prop : description["breakables"].Items()) {
        prop.AllowOnly({"prop", "at", "yaw"});
        const Json name = prop["prop"].Required();
        // Checks the prop's name while the level is being read, so that a wrong one is reported
        // with its place in the file. The result is not kept.
        world::ReadProp(name);
        level.breakables.push_back({name.String(), prop["at"].Required(), prop["yaw"].Float(0)});
    }
    for (const Json& prop : description["missions"].Items()) {
        prop.AllowOnly({"kind", "at", "yaw"});
        const Json kind = prop["kind"].Required();
        const std::array<std::string_view, 4> kinds{"boards", "door", "entry", "charge"};
        if (std::ranges::find(kinds, kind.String()) == kinds.end())
            kind.Fail("a mission prop is \"boards\", \"door\", \"entry\" or \"charge\"");
        level.missions.push_back({kind.String(), prop["at"].Required(), prop["yaw"].Float(0)});
    }
}

} // namespace

// The asset's path doubles as the level's source.
HeistLevel ReadHeistLevel(const std::string& asset) { return ReadHeistLevel(Assets::ReadJson(asset), asset); }

// Reads a whole level. Title, place, spawn and goals are required; the other lists may be left out
// and are then empty. A new section has to be added to the list of allowed keys here as well as
// read below.
HeistLevel ReadHeistLevel(const Json& description, std::string source) {
    description.AllowOnly({"title", "place", "spawn", "objectives", "loot", "guards", "locks", "picks", "sleepers",
                           "cameras", "dogs", "lasers", "switches", "floodlights", "gates", "breakables", "missions",
                           "vanish", "contract"});
    HeistLevel level;
    level.source = std::move(source);
    level.title = description["title"].Required().String();
    level.place = description["place"].Required();

    const Json spawn = description["spawn"].Required();
    spawn.AllowOnly({"at", "yaw"});
    level.spawn = spawn["at"].Required();
    level.spawnYaw = spawn["yaw"].Float(0);

    ReadGoals(description, level);
    for (const Json& loot : description["loot"].Items()) {
        loot.AllowOnly({"item", "at", "yaw"});
        level.loot.push_back({ReadItem(loot["item"].Required(), false), loot["at"].Required(), loot["yaw"].Float(0)});
    }
    for (const Json& guard : description["guards"].Items()) level.guards.push_back(ReadGuard(guard));
    for (const Json& lock : description["locks"].Items()) level.locks.push_back(ReadLock(lock));
    // Has to follow both ReadGoals and the locks, since it compares the names in one with the
    // other.
    CheckLockNames(description, level);
    for (const Json& picks : description["picks"].Items()) {
        picks.AllowOnly({"at", "count"});
        const int count = picks["count"].Int(3);
        if (count < 1) picks["count"].Fail("expected at least 1 pick");
        level.picks.push_back({picks["at"].Required(), count});
    }
    for (const Json& sleeper : description["sleepers"].Items()) {
        sleeper.AllowOnly({"at", "yaw"});
        level.sleepers.push_back({sleeper["at"].Required(), sleeper["yaw"].Float(0)});
    }
    for (const Json& camera : description["cameras"].Items()) level.cameras.push_back(ReadCamera(camera));
    for (const Json& dog : description["dogs"].Items()) level.dogs.push_back(ReadDog(dog));
    for (const Json& laser : description["lasers"].Items()) level.lasers.push_back(ReadLaser(laser));
    ReadFixtures(description, level);
    level.vanish = description["vanish"].Bool(false);
    return level;
}

// `count` is the least number of levels that the book holds; a file with a higher number raises
// it. Numbers start at 1 in file names and at 0 in the lists, so 01.json is level 0.
LevelBook::LevelBook(std::string folder, int count) : firstSets_{0} {
    const std::string path = "levels/" + folder;
    for (const std::string& file : Assets::List(path)) {
        const std::string name = file.substr(path.size() + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // For "07.json" the parse stops at ".json" with 7 read, and the length is 7. "7.json" is
        // too short and "100.json" too long, so both only earn a warning. The view built from
        // `end` needs the terminating zero, which std::string provides.
        if (error == std::errc{} && number >= 1 && std::string_view{end} == ".json" && name.size() == 7)
            count = std::max(count, number);
        else
            Log::Warning("{}: not a level, whose files are named 01.json, 02.json and so on", file);
    }
    int playable = 0;
    for (int number = 1; number <= count; ++number) {
        std::string& file = files_.emplace_back(fmt::format("{}/{:02}.json", path, number));
        // A level that fails to read still counts as one set. The levels after it then keep their
        // own place in the numbering.
        int sets = 1;
        try {
            const HeistLevel level = ReadHeistLevel(file);
            sets = int(level.objectives.size());
            titles_.push_back(level.title);
            faults_.emplace_back();
            ++playable;
        } catch (const DataError& error) {
            // An empty title and the error's text go in at the level's index, so that files,
            // titles and faults stay the same length.
            titles_.emplace_back();
            faults_.emplace_back(error.what());
            Log::Error("Level {} of {} cannot be played: {}", number, folder, error.what());
        }
        // Holds the running total, starting from 0, and so has one entry more than there are
        // levels. Levels of 2 and 3 sets give 0, 2, 5.
        firstSets_.push_back(firstSets_.back() + sets);
    }
    if (playable == 0) throw DataError{path + ": there are no levels that can be played"};
}

// Takes an index from 0. The bounds check of `at` covers the unchecked access to `files_` below,
// as both lists have the same length. A level with a known fault throws that same fault again
// without reading the file.
HeistLevel LevelBook::Read(int level) const {
    if (const std::string& fault = faults_.at(std::size_t(level)); !fault.empty()) throw DataError{fault};
    return ReadHeistLevel(files_[std::size_t(level)]);
}

int LevelBook::LevelOfSet(int set) const {
    // Finds the first level that starts after `set`, and the one before it holds the set. With
    // starts 0, 2, 5, set 2 finds the 5 at index 2 and gives level 1. Set 5 or higher runs past
    // the end and is clamped to the last level, and a negative set counts as 0.
    const auto after = std::ranges::upper_bound(firstSets_, std::max(set, 0));
    return std::clamp(int(after - firstSets_.begin()) - 1, 0, LevelCount() - 1);
}

std::vector<int> LevelBook::SetsPerLevel() const {
    std::vector<int> counts;
    // The differences between neighbouring starts give back the number of sets: 0, 2, 5 becomes 2
    // and 3. A faulty level shows up with 1.
    for (std::size_t level = 0; level + 1 < firstSets_.size(); ++level)
        counts.push_back(firstSets_[level + 1] - firstSets_[level]);
    return counts;
}

// The book is built on the first call and shared from then on, so that call pays for reading every
// level of the folder. If no level can be played, the constructor throws, and the next call tries
// again.
const LevelBook& StealthLevels() {
    static const LevelBook book{"stealth", StoryLevels::CountOf(SelectedMode::Stealth)};
    return book;
}

const LevelBook& CrazyLevels() {
    static const LevelBook book{"crazy", StoryLevels::CountOf(SelectedMode::CrazyTheft)};
    return book;
}

// Gives nothing for a location outside the contract range, but throws for one inside it whose file
// is wrong, so callers must handle both.
std::optional<HeistLevel> ContractLevel(int location) {
    if (location < ContractLocation::kFirstHouse || location > ContractLocation::kLast) return std::nullopt;
    const std::string file = fmt::format("levels/contract/{:02}.json", location);
    HeistLevel level = ReadHeistLevel(file);
    // The location stands in the file's name and again inside the file. The two must agree, or a
    // copied file could offer the targets of another house.
    if (!level.contract || level.contract->location != location)
        throw DataError{fmt::format("{}: contract.location: expected {}", file, location)};
    return level;
}

const LevelBook& OutdoorLevels() {
    static const LevelBook book{"outdoor", StoryLevels::CountOf(SelectedMode::OutdoorTheft)};
    return book;
}

} // namespace magpie::content
