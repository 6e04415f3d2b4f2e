/*
 * Reads the JSON of a place into one plan in world coordinates and stops at the first entry that
 * breaks a rule. Defaults go in first, then a reader takes the includes, the settings and each
 * kind of entry in a fixed order. An include is read by a nested reader that appends to the same
 * plan, with a frame that moves, turns and prefixes what it finds. Named things share a single
 * list of ids, which keeps them unique across files. Looks come from a counter that moves on with
 * each building and prop, so the order of entries matters.
 */
#include "content/world/Lookup.h"
#include "content/world/Plan.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace magpie::world {
namespace {

// The place handed in is at depth 0 and a reader at depth 8 may not include anything, which is how
// a circle of files is noticed.
constexpr int kMaxIncludeDepth = 8;
// `kJambWidth` is the wall that must remain at each end beside a door, and between two doors on
// one wall.
constexpr float kMinRoomSize = 2, kMinDoorWidth = 1.2f, kJambWidth = 0.3f;

struct Compass {
    std::string_view name;
    Vec2 direction;
};
// North is +Z and east is +X, before any turning by a frame.
constexpr Compass kCompass[] = {{"north", {0, 1}}, {"east", {1, 0}}, {"south", {0, -1}}, {"west", {-1, 0}}};

// Both limits are allowed. The fallback is checked as well, so a default taken from a kind or a
// style must lie within them too.
float Within(const Json& value, float min, float max, float fallback) {
    const float number = value.Float(fallback);
    if (number < min || number > max) value.Fail("expected " + Json{min}.Dump() + " to " + Json{max}.Dump());
    return number;
}

int Count(const Json& value) {
    Within(value.Required(), 1, 2000, 1);
    return value.Int();
}

/// The value itself, or the element of a list whose turn it is.
Json InTurn(const Json& value, int turn) {
    // A single value serves every turn, which lets an entry give either one style or a list to
    // cycle through.
    if (!value.IsArray()) return value;
    if (value.Items().empty()) value.Fail("expected at least one");
    // With three items, turns 0 to 4 pick items 0, 1, 2, 0, 1.
    return value[turn % int(value.Items().size())];
}

/// Where an included file or a building stands.
struct Frame {
    Vec2 origin{0};
    // `Moved` keeps this from 0 to 3.
    int quarterTurns = 0;
    std::string prefix;

    Vec2 Turned(Vec2 v) const {
        // One turn takes north (0, 1) to east (1, 0). Swapping and negating is exact, so lines
        // along an axis stay on one and can be compared with `==`.
        for (int i = 0; i < quarterTurns; ++i) v = {v.y, -v.x};
        return v;
    }
    Vec2 Point(const Json& point) const { return origin + Turned(point.ToVec2()); }
    Vec3 Position(const Json& point) const {
        // Two numbers lie on the ground. With three, the height is passed on as given; only X and
        // Z are turned and shifted.
        if (point.Items().size() != 3) return Raised(Point(point));
        return Raised(origin + Turned(Xz(point.ToVec3())), point.ToVec3().y);
    }
    float Yaw(const Json& yaw) const { return yaw.Float(0) + 90 * float(quarterTurns); }
    // Sides are named in the frame's own terms: after one quarter turn, "north" means east in the
    // world.
    Vec2 Direction(const Json& name) const { return Turned(Lookup(kCompass, &Compass::name, name, "side").direction); }
    Rect Area(const Json& rect) const {
        if (rect.Items().size() != 4) rect.Fail("expected [x, z, width, depth]");
        const Vec2 corner{rect[0].Float(), rect[1].Float()}, size{rect[2].Float(), rect[3].Float()};
        if (size.x <= 0 || size.y <= 0) rect.Fail("the width and depth must be more than 0");
        // Turning can change which corner is the lower one, so the rect is spanned anew. With one
        // turn, [1, 2, 3, 4] has corners (2, -1) and (6, -4) and becomes 4 wide and 3 deep.
        return Spanning(origin + Turned(corner), origin + Turned(corner + size));
    }
    Frame Moved(const Json& entry) const {
        const int yaw = entry["yaw"].Int(0);
        if (yaw % 90 != 0) entry["yaw"].Fail("expected a multiple of 90");
        // The offset is turned by the outer frame, and prefixes add up from the outside in. Adding
        // 4 brings negative turns back into range: a yaw of -90 in an unturned frame gives (0 - 1
        // + 4) % 4 = 3.
        return {origin + Turned(entry["at"].ToVec2({0, 0})), (quarterTurns + yaw / 90 % 4 + 4) % 4,
                prefix + entry["prefix"].String("")};
    }
};

/// Reads one file or inline place into a plan.
class Reader {
public:
    Reader(Plan& plan, Frame frame, int depth) : plan_(plan), frame_(std::move(frame)), depth_(depth) {}

    void Read(const Json& place) {
        if (place.IsString()) return Include(place);
        place.Required().AllowOnly({"bounds", "base", "boundary", "backdrop", "cutaway", "seed", "include", "spots",
                                    "ground", "roads", "fences", "buildings", "fillers", "props", "lights", "signs"});
        // Neighbouring seeds start 7919 apart, so their runs of derived seeds do not meet until
        // one has counted that far. This uses the place's own seed, not one lent by an include.
        seed_ = std::uint32_t(place["seed"].Int(1)) * 7919;
        // Includes come before the settings, so that what this place states itself replaces what
        // they lend.
        for (const Json& entry : place["include"].Items()) Include(entry);
        ReadSettings(place);
        for (const auto& [id, point] : place["spots"].Members()) {
            const Vec3 position = frame_.Position(point);
            Name(point, id, position);
            // Ground round a spot is kept clear without a call to `KeepClear`.
            plan_.clearings.push_back({Xz(position), Xz(position), 0.9f});
        }
        for (const Json& entry : place["ground"].Items()) ReadGround(entry);
        for (const Json& entry : place["roads"].Items()) ReadRoad(entry);
        for (const Json& entry : place["fences"].Items()) ReadFence(entry);
        // Buildings, fillers and props draw on the same counter in this order; one more building
        // gives the fillers and props after it other seeds.
        for (const Json& entry : place["buildings"].Items()) ReadBuilding(entry);
        for (const Json& entry : place["fillers"].Items()) ReadFillers(entry);
        for (const Json& entry : place["props"].Items()) ReadProps(entry);
        for (const Json& entry : place["lights"].Items()) ReadLight(entry);
        for (const Json& entry : place["signs"].Items()) ReadSign(entry);
    }

private:
    void Include(const Json& entry) {
        // The short form, a bare file name, is read in the current frame with the current prefix.
        if (!entry.IsString()) entry.AllowOnly({"file", "at", "yaw", "prefix"});
        const std::string file = "places/" + (entry.IsString() ? entry : entry["file"]).String() + ".json";
        if (!Assets::Exists(file)) entry.Fail("there is no " + file);
        if (depth_ == kMaxIncludeDepth) entry.Fail("the includes go round in a circle");
        // Copies only the `Setting` part of the plan, not its lists.
        const Setting before = plan_;
        Reader{plan_, entry.IsString() ? frame_ : frame_.Moved(entry), depth_ + 1}.Read(Assets::ReadJson(file));
        // Empty bounds mean that no earlier include has lent a setting, so the one just read
        // stays.
        if (before.bounds.Empty()) return;
        // Only the first include lends its setting; the others just widen the bounds.
        const Rect bounds = Union(before.bounds, plan_.bounds);
        // Assigning through the base puts back the settings alone; the buildings, props and other
        // entries just read remain in the plan.
        static_cast<Setting&>(plan_) = before;
        plan_.bounds = bounds;
    }

    void ReadSettings(const Json& place) {
        if (place.Has("bounds")) plan_.bounds = frame_.Area(place["bounds"]);
        // The plan holds pointers to kinds, so the objects these readers return must outlive it.
        if (place.Has("base")) plan_.base = &ReadGroundKind(place["base"]);
        if (place.Has("boundary"))
            plan_.boundary = place["boundary"].String() == "none" ? nullptr : &ReadFenceKind(place["boundary"]);
        // The names follow the order of the enumerators in `Backdrop`; change both together.
        if (place.Has("backdrop"))
            plan_.backdrop =
                place["backdrop"].OneOf<Backdrop>({"suburb", "city", "forest", "farmland", "harbour", "none"});
        // The fallback is the present value, so leaving out the key keeps what an include or the
        // default set. The same goes for the seed below.
        plan_.cutaway = place["cutaway"].Bool(plan_.cutaway);
        plan_.seed = std::uint32_t(place["seed"].Int(int(plan_.seed)));
    }

    /// Returns the id with its prefix; an empty one names nothing.
    std::string Name(const Json& entry, const std::string& id, Vec3 position) {
        if (id.empty()) return id;
        const std::string name = frame_.prefix + id;
        // Spots, rooms, doorways and props all pass through here, so a room and a prop cannot
        // share an id either. A file with ids that is included twice needs a different prefix each
        // time.
        if (std::ranges::count(plan_.spots, name, &Spot::id)) entry.Fail("the id \"" + name + "\" is taken");
        plan_.spots.push_back({name, position});
        return name;
    }

    void ReadGround(const Json& entry) {
        entry.AllowOnly({"kind", "rect", "color"});
        const GroundKind& kind = ReadGroundKind(entry["kind"]);
        plan_.ground.push_back({frame_.Area(entry["rect"]), &kind, entry["color"].ToColor(Color::Hex(kind.coat.rgb))});
    }

    void ReadRoad(const Json& entry) {
        entry.AllowOnly({"from", "to", "width", "pavement", "lamps", "trees", "crossings"});
        const auto spacing = [&](const Json& value, float fallback) {
            // Zero means none and has to be tested first, as it lies below the smallest spacing of
            // 3.
            return value.Float(fallback) == 0 ? 0 : Within(value, 3, 1000, fallback);
        };
        Road road{frame_.Point(entry["from"]),      frame_.Point(entry["to"]),
                  Within(entry["width"], 3, 30, 7), Within(entry["pavement"], 0, 20, 2.5f),
                  spacing(entry["lamps"], 14),      spacing(entry["trees"], 0)};
        // Exactly one coordinate must match. A slanted road matches in neither and a road of no
        // length in both, and both fail.
        if ((road.from.x == road.to.x) == (road.from.y == road.to.y)) entry.Fail("a road runs along X or along Z");
        for (const Json& crossing : entry["crossings"].Items()) road.crossings.push_back(frame_.Point(crossing));
        plan_.roads.push_back(road);
    }

    void ReadFence(const Json& entry) {
        entry.AllowOnly({"kind", "points", "rect", "height", "color", "gaps"});
        const FenceKind& kind = ReadFenceKind(entry["kind"]);
        Fence fence{&kind,
                    {},
                    Within(entry["height"], 0.5f, 12, kind.height),
                    entry["color"].ToColor(Color::Hex(kind.coat.rgb))};
        if (entry.Has("rect")) {
            const Rect r = frame_.Area(entry["rect"]);
            // Five points, with the first repeated at the end to close the loop.
            fence.points = {r.Min(), {r.x, r.Max().y}, r.Max(), {r.Max().x, r.y}, r.Min()};
        }
        for (const Json& point : entry["points"].Items()) fence.points.push_back(frame_.Point(point));
        if (fence.points.size() < 2) entry.Fail("expected a rect, or two or more points");
        // Only neighbours are compared: a run between equal points would have no direction, but a
        // closed loop may end where it began.
        if (std::ranges::adjacent_find(fence.points) != fence.points.end()) entry.Fail("a point is repeated");
        // Gaps come after the points and the height, because `ReadGap` uses both.
        for (const Json& gap : entry["gaps"].Items()) fence.gaps.push_back(ReadGap(gap, fence));
        plan_.doorways.insert(plan_.doorways.end(), fence.gaps.begin(), fence.gaps.end());
        plan_.fences.push_back(fence);
    }

    Doorway ReadGap(const Json& entry, const Fence& fence) {
        // A bare `[x, z]` has no fields, so the id, width and leaf below take their defaults.
        const Json fields = entry.IsArray() ? Json{} : entry;
        if (fields.Present()) fields.AllowOnly({"id", "at", "width", "leaf"});
        const Vec2 point = frame_.Point(entry.IsArray() ? entry : entry["at"]);
        for (std::size_t i = 1; i < fence.points.size(); ++i) {
            const Edge run = Edge::Between(fence.points[i - 1], fence.points[i]);
            // Up to half a metre off the run is accepted. Near a corner the earlier run wins, and
            // its yaw is used.
            if (!run.Holds(point, 0.5f)) continue;
            // Moves the point onto the fence line: a gap at z = 0.3 beside a run along z = 0 ends
            // up at z = 0.
            const Vec3 position = Raised(run.At(run.Along(point)));
            return {Name(entry, fields["id"].String(""), position),
                    position,
                    run.Yaw(),
                    Within(fields["width"], kMinDoorWidth, 40, 2),
                    std::min(fence.height, 3.2f),
                    fields.Has("leaf") ? ReadLeaf(fields["leaf"]) : fence.kind->leaf};
        }
        entry.Fail("the gap is not on its fence");
    }

    Building ReadShell(const Json& entry, int turn) {
        // Takes a new seed for each building, so a row of fillers in one style can still vary in
        // colour.
        Building building = Building::InStyle(ReadStyle(InTurn(entry["style"], turn)), ++seed_);
        building.sign = InTurn(entry["sign"], turn).String("");
        // Without the key, the style's number of storeys stands.
        if (entry.Has("storeys")) building.storeys = int(Within(InTurn(entry["storeys"], turn), 1, 20, 1));
        building.height = Within(entry["height"], 3, 12, building.height);
        building.color = entry["color"].ToColor(building.color);
        building.roofColor = entry["roof"].ToColor(building.roofColor);
        return building;
    }

    void ReadFillers(const Json& entry) {
        entry.AllowOnly({"style", "rect", "facing", "count", "sign", "storeys", "height", "color", "roof"});
        const Vec2 facing = frame_.Direction(entry.Has("facing") ? entry["facing"] : Json{"south"});
        const Rect row = frame_.Area(entry["rect"]);
        const int count = entry.Has("count") ? Count(entry["count"]) : 1;
        // Swapping the parts of `facing` gives the axis along the row. For a 20 by 8 row facing
        // south with a count of 4, the step is (5, 0).
        const Vec2 step = row.Size() * glm::abs(Vec2{facing.y, facing.x}) / float(count);
        for (int i = 0; i < count; ++i) {
            // Cuts from both ends and leaves the depth whole: in that row, plot 1 runs from 5 to
            // 10 along X.
            const Rect plot = Rect::Between(row.Min() + step * float(i), row.Max() - step * float(count - 1 - i));
            if (std::min(plot.width, plot.height) < 3) entry.Fail("each building must be 3 m or more across");
            Building building = ReadShell(entry, i);
            // The outer faces of walls stand off the footprint; neighbours must not share those planes.
            building.Fill(Grown(plot, -0.15f), facing);
            // The door of a filler stays with its building; it is not added to the plan's doorways
            // and has no id.
            plan_.buildings.push_back(building);
        }
    }

    void ReadBuilding(const Json& entry) {
        entry.AllowOnly({"style", "rooms", "doors", "at", "yaw", "sign", "storeys", "height", "color", "roof"});
        const Frame frame = frame_.Moved(entry);
        Building building = ReadShell(entry, 0);
        const std::vector<Json> rooms = entry["rooms"].Items();
        if (rooms.empty()) entry["rooms"].Fail("expected at least one room");
        // All rooms are read before the doors, since a door finds its wall by the rooms it joins.
        for (const Json& room : rooms) ReadRoom(room, frame, building);
        for (const Json& door : entry["doors"].Items()) building.doorways.push_back(ReadDoor(door, frame, building));
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            // Doors sit on the edge of a room, so the rect is grown a little to take them in. A
            // door in a shared wall counts for both rooms.
            const auto opens = [&](const Doorway& d) {
                return Grown(building.footprint[i], 0.1f).Contains(Xz(d.position));
            };
            if (std::ranges::none_of(building.doorways, opens)) rooms[i].Fail("the room has no door");
        }
        plan_.doorways.insert(plan_.doorways.end(), building.doorways.begin(), building.doorways.end());
        plan_.buildings.push_back(building);
    }

    void ReadRoom(const Json& entry, const Frame& frame, Building& building) {
        entry.AllowOnly({"id", "kind", "rect", "lit", "furnish", "walls", "floor"});
        const RoomKind& kind = ReadRoomKind(entry["kind"]);
        const Rect area = frame.Area(entry["rect"]);
        if (std::min(area.width, area.height) < kMinRoomSize) entry["rect"].Fail("a room must be 2 m or more across");
        // Shrinking by a centimetre lets rooms share a wall without counting as overlapping.
        for (const RoomPlan& other : building.rooms)
            if (Grown(area, -0.01f).Overlaps(other.area)) entry["rect"].Fail("overlaps \"" + other.id + "\"");
        // The footprint and the rooms grow together: `Floors` numbers its patches by footprint,
        // and `ReadJoin` uses those numbers as room indices.
        building.footprint.push_back(area);
        // The id falls back to the name of the kind, so a second room of that kind under the same
        // prefix needs an id of its own.
        building.rooms.push_back({Name(entry, entry["id"].String(kind.name), Raised(area.Center())), &kind, area,
                                  entry["walls"].ToColor(Color::Hex(kind.walls.rgb)),
                                  entry["floor"].ToColor(Color::Hex(kind.floor.rgb)), entry["lit"].Bool(true),
                                  entry["furnish"].Bool(true)});
    }

    /// The longest wall that "room>room" or "room>side" names, facing as its doorway will.
    Edge ReadJoin(const Json& join, const Frame& frame, const Building& building) const {
        const std::string text = join.String();
        const std::size_t arrow = text.find('>');
        if (arrow == std::string::npos) join.Fail("expected \"room>room\" or \"room>south\"");
        const auto roomIndex = [&](const std::string& id) {
            // Rooms were stored with their prefix, while the join is written without it.
            const auto room = std::ranges::find(building.rooms, frame.prefix + id, &RoomPlan::id);
            if (room == building.rooms.end()) join.Fail("this building has no room \"" + id + "\"");
            return int(room - building.rooms.begin());
        };
        const std::string second = text.substr(arrow + 1);
        // The name of a side wins over a room with that id.
        const bool outside = std::ranges::count(kCompass, second, &Compass::name) > 0;
        const int first = roomIndex(text.substr(0, arrow));
        // The order is front, then back. "hall>kitchen" has the hall in front; "hall>south" has
        // nothing in front and the hall behind.
        const auto sides = outside ? std::pair{Patchwork::kNothing, first} : std::pair{first, roomIndex(second)};
        Edge longest;
        for (const Edge& wall : building.Floors().Edges())
            if (std::pair{wall.front, wall.back} == sides && (!outside || wall.normal == frame.Direction(second)) &&
                wall.length > longest.length)
                longest = wall;
        if (longest.length == 0) join.Fail(outside ? "the room has no outer wall there" : "the rooms share no wall");
        return longest;
    }

    Doorway ReadDoor(const Json& entry, const Frame& frame, const Building& building) {
        const Json fields = entry.IsString() ? Json{} : entry, join = entry.IsString() ? entry : entry["join"];
        if (fields.Present()) fields.AllowOnly({"id", "join", "shift", "width", "leaf"});
        const Edge wall = ReadJoin(join, frame, building);
        const float width = Within(fields["width"], kMinDoorWidth, 40, 1.6f), shift = fields["shift"].Float(0);
        // Half the door, its jamb and the shift must fit in half the wall. On a 4 m wall, a 1.6 m
        // door needs 0.8 + 0.3, which leaves a shift of up to 0.9 either way.
        if (std::abs(shift) + width / 2 + kJambWidth > wall.length / 2 + 0.01f)
            entry.Fail("the door does not fit its wall of " + Json{wall.length}.Dump() + " m");
        // A positive shift goes east or north in the building's own frame, whichever way the wall
        // faces: `abs` keeps only the wall's axis and the turned (1, 1) supplies the sign.
        const Vec3 position = Raised(wall.center + frame.Turned({1, 1}) * glm::abs(wall.Right()) * shift);
        // Only doors along the same wall line matter. Two of 1.6 m need 1.9 m between their
        // middles.
        for (const Doorway& other : building.doorways)
            if (wall.Holds(Xz(other.position)) &&
                Distance(position, other.position) < (width + other.width) / 2 + kJambWidth)
                entry.Fail("overlaps the door \"" + other.id + "\"");

        // An outer door takes the leaf of the style, an inner one that of the room behind it, the
        // second in the join.
        Leaf leaf = wall.front == Patchwork::kNothing ? building.style->leaf : building.rooms[wall.back].kind->leaf;
        // Changes only the default; a leaf given in the entry still wins below.
        if (width > 2.8f && (leaf == Leaf::Steel || leaf == Leaf::Front)) leaf = Leaf::Shutter;
        // The join itself serves as the id when none is given. The height leaves half a metre
        // below the building's: at 3 m, a narrow door is 2.5 high instead of 2.6.
        return {Name(entry, fields["id"].String(join.String()), position),
                position,
                wall.Yaw(),
                width,
                std::min(width > 2.8f ? 3.4f : 2.6f, building.height - 0.5f),
                fields.Has("leaf") ? ReadLeaf(fields["leaf"]) : leaf};
    }

    static LampManner Manner(const Json& entry) {
        return {entry["flicker"].Bool(false), Within(entry["near"], 0, 100, 0)};
    }

    void ReadProps(const Json& entry) {
        const auto placed = [&](int turn, Vec3 position) {
            // Each prop gets its own variant, from 0 to 1023, even when the props of an entry are
            // otherwise alike.
            PropLook look{.variant = int(++seed_ % 1024)};
            if (entry.Has("color")) look.color = entry["color"].ToColor();
            return Placement{&ReadProp(InTurn(entry["prop"], turn), look), position, frame_.Yaw(entry["yaw"]),
                             Within(entry["scale"], 0.1f, 10, 1),          "",       Manner(entry)};
        };
        if (entry.Has("scatter")) {
            entry.AllowOnly({"prop", "scatter", "count", "color", "scale"});
            Scatter scatter{frame_.Area(entry["scatter"])};
            // Positions stay at the origin here; `BuildScatter` chooses them, along with the yaw.
            for (int i = 0, count = Count(entry["count"]); i < count; ++i) scatter.props.push_back(placed(i, {}));
            plan_.scatters.push_back(scatter);
        } else if (entry.Has("from")) {
            entry.AllowOnly({"prop", "from", "to", "count", "yaw", "color", "scale"});
            const Vec3 from = frame_.Position(entry["from"]), to = frame_.Position(entry["to"]);
            // Both ends are included: 5 props from 0 to 10 stand at 0, 2.5, 5, 7.5 and 10. The
            // `max` avoids dividing by zero, so a single prop stands at `from`.
            for (int i = 0, count = Count(entry["count"]); i < count; ++i)
                plan_.props.push_back(placed(i, Lerp(from, to, float(i) / float(std::max(count - 1, 1)))));
        } else if (entry["at"].Required()[0].IsArray()) {
            // A list of points allows no id, as one id cannot name several props.
            entry.AllowOnly({"prop", "at", "yaw", "color", "scale", "flicker", "near"});
            int turn = 0;
            for (const Json& point : entry["at"].Items()) plan_.props.push_back(placed(turn++, frame_.Position(point)));
        } else {
            entry.AllowOnly({"prop", "id", "at", "yaw", "color", "scale", "flicker", "near"});
            // The reference stays valid through `Name`, which adds to the spots and not to the
            // props.
            Placement& one = plan_.props.emplace_back(placed(0, frame_.Position(entry["at"])));
            one.id = Name(entry, entry["id"].String(""), one.position);
        }
    }

    void ReadLight(const Json& entry) {
        entry.AllowOnly({"at", "color", "range", "intensity", "flicker", "near"});
        plan_.lamps.push_back({frame_.Position(entry["at"]), entry["color"].ToColor(LampPlan{}.color),
                               Within(entry["range"], 0.5f, 60, 8), Within(entry["intensity"], 0, 5, 1), 0,
                               Manner(entry)});
    }

    void ReadSign(const Json& entry) {
        entry.AllowOnly({"text", "at", "yaw", "height", "color"});
        plan_.signs.push_back({entry["text"].String(), frame_.Position(entry["at"]), frame_.Yaw(entry["yaw"]),
                               Within(entry["height"], 0.05f, 5, 0.4f), entry["color"].ToColor(Color::Hex(0xFFE2A0))});
    }

    // Shared with the readers of all includes.
    Plan& plan_;
    Frame frame_;
    int depth_;
    // Raised before each use. Every reader has its own, so what an include contains does not alter
    // the looks of the place that includes it.
    std::uint32_t seed_ = 0;
};

} // namespace

Plan ReadPlan(const Json& description) {
    // Set before reading, so that an include or the place itself can replace them.
    Plan plan{{.base = &ReadGroundKind("grass"), .boundary = &ReadFenceKind("hedge")}};
    Reader{plan, {}, 0}.Read(description);
    // Bounds have no default, but those of an include will do.
    if (plan.bounds.Empty()) description.Fail("the place has no bounds");
    return plan;
}

} // namespace magpie::world
