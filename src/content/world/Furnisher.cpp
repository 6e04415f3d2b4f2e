/*
 * Chooses where furniture goes in a room and adds it to the site. Furnish makes a Furnisher, which
 * first notes the walls, openings and listed props, then tries candidate positions for the
 * furniture of the room's kind. A piece is accepted if it overlaps nothing, leaves the kept floor
 * empty and, by a flood fill in Walkway, leaves all goals within reach of the first door. Accepted
 * pieces are noted at once and so restrict later ones. Nothing enters the site before Build, so
 * Furnish can discard an arrangement with too few surfaces and start again.
 */
#include "content/world/Layout.h"
#include "content/world/Site.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr float kCell = 0.2f;
/// Wider than any walker, so that what passes here also passes on the navigation mesh.
constexpr float kWalkerRadius = 0.52f;
// How near a walker must come to a surface to use it.
constexpr float kArmsReach = 1.3f;
constexpr float kDoorApron = 1.6f, kFrontApron = 0.7f, kAisle = 1.5f;
/// Lamps, taps and headboards may stand this far up in front of a window.
constexpr float kOverSill = 0.3f;
// With the building cut away, taller pieces and those hung on walls are left out.
constexpr float kTallestInCutaway = 2.4f;
constexpr std::size_t kFewestSurfaces = 2;

/// Somewhere that a walker must be able to come within `reach` of.
struct Goal {
    Vec2 at;
    float reach;
};

/// The part of a room's floor that can be walked to from its first door.
class Walkway {
public:
    // Shrinks the floor and grows the solids by the walker's radius, so that the walker can be
    // treated as a point. A floor of 5 by 4 leaves 3.96 by 2.96, which is 20 by 15 grid points.
    Walkway(const Rect& floor, const std::vector<Rect>& solids, Vec2 start)
        : area_(Grown(floor, -kWalkerRadius)), size_(IVec2{area_.Size() / kCell} + 1), cells_(size_.x * size_.y, Free) {
        for (const Rect& solid : solids) {
            const Rect blocked = Grown(solid, kWalkerRadius);
            // Rounds inwards, so only grid points within the grown solid are blocked: a span of
            // 0.5 to 1.1 blocks points 3 to 5. A solid wholly off the grid gives `from` beyond
            // `to`, and the loops do nothing.
            const IVec2 from = glm::max(IVec2{glm::ceil((blocked.Min() - area_.Min()) / kCell)}, 0);
            const IVec2 to = glm::min(IVec2{glm::floor((blocked.Max() - area_.Min()) / kCell)}, size_ - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x) cells_[y * size_.x + x] = Blocked;
        }
        for (std::vector<IVec2> open{CellAt(start)}; !open.empty();) {
            const IVec2 c = open.back();
            open.pop_back();
            // Cells are tested when taken off the stack, so neighbours can be pushed without
            // checks, and one pushed twice is dropped the second time. If the starting cell is
            // blocked, nothing is reached at all.
            if (c.x < 0 || c.y < 0 || c.x >= size_.x || c.y >= size_.y || cells_[c.y * size_.x + c.x] != Free) continue;
            cells_[c.y * size_.x + c.x] = Reached;
            open.insert(open.end(), {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}});
        }
    }

    // The goal itself may lie inside a solid, as a table top does; one reached cell within the
    // circle is enough. The clamped corners keep the search on the grid.
    bool Reaches(const Goal& goal) const {
        const IVec2 from = CellAt(goal.at - goal.reach), to = CellAt(goal.at + goal.reach);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (cells_[y * size_.x + x] == Reached &&
                    Distance(area_.Min() + Vec2{x, y} * kCell, goal.at) <= goal.reach)
                    return true;
        return false;
    }

private:
    enum Cell : char { Free, Blocked, Reached };

    IVec2 CellAt(Vec2 point) const {
        return glm::clamp(IVec2{glm::round((point - area_.Min()) / kCell)}, IVec2{0}, size_ - 1);
    }

    // Keep this order: the size is worked out from the area, and the number of cells from the
    // size.
    Rect area_;
    IVec2 size_;
    std::vector<Cell> cells_;
};

/// Fills one room, a piece at a time, taking the first position that is free and cuts nothing off.
class Furnisher {
public:
    // The walls are noted before the props so that the first door becomes goals_[0], where the
    // flood fills start. The seed depends on the plan, building and room alone, so a second
    // Furnisher for the same room begins with the same draws.
    Furnisher(Site& site, const Layout& layout, int room)
        : site_(site), layout_(layout), room_(layout.building.rooms[room]), floor_(Grown(room_.area, -kHalfWall)),
          rng_(site.plan.seed * 977 + layout.building.seed * 31 + std::uint32_t(room)) {
        for (const Edge& wall : layout.walls)
            if (wall.front == room) NoteWall(wall);
        for (const Placement& listed : site.plan.props) {
            if (!Grown(floor_, 0.05f).Contains(Xz(listed.position))) continue;
            Note(listed);
            aprons_.push_back(Grown(listed.Cover(), 0.4f));
            // Half the diagonal plus a walker's radius and one cell, so that standing beside the
            // prop counts: about 1.43 for a prop of 1 by 1.
            goals_.push_back({Xz(listed.position), Length(listed.Cover().Size()) / 2 + kWalkerRadius + kCell});
        }
        for (const Clearing& clearing : site.plan.clearings)
            for (const Vec2 end : {clearing.from, clearing.to})
                if (floor_.Contains(end)) goals_.push_back({end, kWalkerRadius + kCell});
        const Walkway walkway{floor_, solids_, goals_[0].at};
        // Goals out of reach before any piece is added are dropped; otherwise CutsOff would blame
        // them on each new piece and refuse it.
        std::erase_if(goals_, [&](const Goal& goal) { return !walkway.Reaches(goal); });
    }

    /// False when too few surfaces found room. `tablesFirst` makes sure of them at the cost of other pieces.
    bool Arrange(bool tablesFirst) {
        // With the first door blocked by a listed prop there is nothing to keep open, and no way to tell.
        if (!room_.furnished || goals_.empty()) return true;
        if (tablesFirst) AddTables();
        const float perimeter = 2 * (floor_.width + floor_.height);
        const auto copies = [&](const Furnishing& f) {
            // The total wanted, the first one included. A floor of 5 by 4 has a perimeter of 18,
            // so a piece wanted for each 6 of wall comes to 3.
            return f.wallEach > 0 ? RoundToInt(perimeter / f.wallEach) : 1;
        };
        // One of everything comes first, so that a small room is not all bookcases.
        for (const Furnishing& furnishing : room_.kind->furniture) Place(furnishing);
        // Starts at 1 because the loop above has had its turn, and gives up on a piece at the
        // first failure.
        for (const Furnishing& furnishing : room_.kind->furniture)
            for (int i = 1; i < copies(furnishing) && Place(furnishing);) ++i;
        return AddTables();
    }

    /// Puts what was arranged into the scene, and returns the room's surfaces.
    std::vector<Vec3> Build(const RoomLamps& lamps) const {
        // Listed props are not in arranged_, so they are not added here, though their surfaces are
        // among those returned.
        for (const Placement& placement : arranged_)
            if (placement.prop->lamps.empty())
                site_.Add(placement);
            else
                site_.AddLamp(placement, lamps);
        return surfaces_;
    }

private:
    // Adds small tables until there are enough surfaces, counting those of listed props. Does
    // nothing if there are enough already, which makes the second call in Arrange harmless.
    bool AddTables() {
        const bool homely = room_.kind->walls.finish == Finish::Wallpaper || room_.kind->walls.finish == Finish::Plain;
        while (surfaces_.size() < kFewestSurfaces)
            if (!Place({Stand::Wall, homely ? "side_table" : "small_crate"})) return false;
        return true;
    }

    void NoteWall(const Edge& wall) {
        walls_.push_back(wall);
        for (const Opening& opening : layout_.OpeningsIn(wall)) {
            // Widened sideways only. The blocked space in front starts 0.3 above the sill, so with
            // a sill at 0.9 a piece up to 1.2 high fits beneath the window.
            const Rect hole = Grown(opening.In(wall), Vec2{0.3f, 0});
            const auto strip = [&](float depth) { return Spanning(wall.At(hole.x), wall.At(hole.Max().x, depth)); };
            fixtures_.push_back(
                {Raised(strip(0.5f).Min(), opening.sill + kOverSill), Raised(strip(0.5f).Max(), opening.top)});
            if (opening.kind != Opening::Kind::Door) continue;
            aprons_.push_back(strip(kDoorApron));
            // One radius clear of the wall's face, the nearest a walker's middle can come to it.
            goals_.push_back({opening.at + wall.normal * (kHalfWall + kWalkerRadius), 1.5f * kCell});
        }
    }

    // Records a piece as an obstacle for later ones. Its surfaces become goals too, so later
    // pieces cannot wall them in.
    void Note(const Placement& placement) {
        fixtures_.push_back(placement.prop->bounds.Transformed(placement.Space()));
        if (!placement.prop->solids.empty()) solids_.push_back(placement.SolidCover());
        for (const Vec3 surface : placement.Surfaces()) {
            surfaces_.push_back(surface);
            goals_.push_back({Xz(surface), kArmsReach});
        }
    }

    bool Place(const Furnishing& furnishing) {
        const Prop& prop =
            PropNamed(furnishing.prop, {.variant = furnishing.stand == Stand::Hung ? rng_.Range(0, 64) : variant_});
        if (layout_.cutaway && (furnishing.stand == Stand::Hung || prop.bounds.max.y > kTallestInCutaway)) return false;
        if (furnishing.stand == Stand::Underfoot) return LayRug(prop);
        bool placed = false;
        for (const Placement& candidate : Candidates(furnishing.stand, prop)) {
            // The call must come on every pass: `placed || TryPlace(...)` would stop filling rows
            // after the first success. Other stands leave the loop with one piece.
            placed |= TryPlace(candidate, furnishing.stand);
            if (placed && furnishing.stand != Stand::Rows) break;
        }
        return placed;
    }

    /// The yaw that lays a prop's longer side along the room's.
    float Lengthwise(const Prop& prop) const {
        return (floor_.width >= floor_.height) == (prop.bounds.Size().x >= prop.bounds.Size().z) ? 0 : 90;
    }

    // The rug is not passed to Note, so furniture may stand on it and it blocks no path. It grows
    // with the room's shorter side: 6 gives a scale of 1.2.
    bool LayRug(const Prop& prop) {
        const float scale = std::clamp(std::min(floor_.width, floor_.height) / 5, 1.f, 2.2f);
        const Placement rug{&prop, Raised(floor_.Center()), Lengthwise(prop), scale};
        if (!Encloses(Grown(floor_, -0.3f), rug.Cover())) return false;
        arranged_.push_back(rug);
        return true;
    }

    std::vector<Placement> Candidates(Stand stand, const Prop& prop) {
        if (stand != Stand::Middle && stand != Stand::Rows) return AlongWalls(stand, prop);
        const float yaw = Lengthwise(prop);
        std::vector<Placement> candidates;
        if (stand == Stand::Rows) {
            // The gap between rows is 1.6. With 0.52 blocked on either side, a strip 0.56 wide
            // stays open to walk in, more than two cells.
            const Vec2 pitch = Placement{&prop, {}, yaw}.Cover().Size() + kAisle + 0.1f;
            // Whole pitches that fit, and at least one, leaving it to TryPlace to refuse a floor
            // that is too small. With 9 of floor and a pitch of 2.8, 6.3 / 2.8 rounds down to 2,
            // for a span of 5.6.
            const Vec2 span = glm::max(glm::floor((floor_.Size() - kAisle - 1.2f) / pitch), 1.f) * pitch;
            for (const float x : Spread(span.x, pitch.x))
                for (const float z : Spread(span.y, pitch.y))
                    candidates.push_back({&prop, Raised(floor_.Center() + Vec2{x, z}), yaw});
            return candidates;
        }
        // A grid of 7 by 7 positions 0.6 apart, up to 1.8 from the centre each way, then sorted
        // nearest first.
        for (int i = 0; i < 49; ++i)
            candidates.push_back({&prop, Raised(floor_.Center() + Vec2{i % 7 - 3, i / 7 - 3} * 0.6f), yaw});
        std::ranges::stable_sort(candidates, {},
                                 [&](const Placement& p) { return Distance(Xz(p.position), floor_.Center()); });
        return candidates;
    }

    /// Best first: corners for what belongs there; else a wall's middle, or beside another piece, which
    /// leaves the longest stretches free.
    std::vector<Placement> AlongWalls(Stand stand, const Prop& prop) {
        std::vector<std::pair<float, Placement>> ranked;
        for (const Edge& wall : walls_) {
            // How far the piece can slide either way from the wall's middle; below zero it does
            // not fit.
            const float slack = wall.length / 2 - kHalfWall - prop.bounds.Extents().x - 0.06f;
            if (slack < 0) continue;
            // At least 1, so the division below is sound even without slack. Both ends and the
            // exact middle are always among the positions.
            const int steps = int(slack / 0.2f) + 1;
            for (int i = -steps; i <= steps; ++i) {
                const float x = slack * float(i) / float(steps) - prop.bounds.Center().x;
                const Vec2 at = wall.At(x, kHalfWall + (stand == Stand::Hung ? 0 : 0.04f - prop.bounds.min.z));
                const Placement placement{&prop, Raised(at), wall.Yaw()};
                const bool cornered = std::abs(i) == steps;
                // A random draw plus a bonus. In a corner stand, an end drawing 0.3 scores 1.3 and
                // beats a position elsewhere that drew 0.9. The bonus of 0.5 for standing beside a
                // solid is weaker, so luck can outweigh it.
                float appeal = rng_.Value();
                if (stand == Stand::Corner)
                    appeal += cornered;
                else if (i == 0)
                    appeal += 1;
                else if (stand == Stand::Wall && !cornered && Hits(solids_, Grown(placement.Cover(), 0.25f)))
                    appeal += 0.5f;
                // Negated because the sort puts the smallest first.
                ranked.push_back({-appeal, placement});
            }
        }
        std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
        std::vector<Placement> candidates;
        for (const auto& entry : ranked) candidates.push_back(entry.second);
        return candidates;
    }

    // Nothing is recorded until all tests have passed, so a refused position leaves no trace. Hung
    // pieces skip the floor tests and need only clear space, with 0.2 to spare sideways.
    bool TryPlace(const Placement& placement, Stand stand) {
        const Bounds box = placement.prop->bounds.Transformed(placement.Space());
        const Bounds padded =
            stand == Stand::Hung ? Bounds{box.min - Vec3{0.2f, 0, 0.2f}, box.max + Vec3{0.2f, 0, 0.2f}} : box;
        if (std::ranges::any_of(fixtures_, [&](const Bounds& fixture) { return fixture.Overlaps(padded); }))
            return false;
        if (stand != Stand::Hung) {
            const Rect cover = Footprint(box);
            const bool free = stand == Stand::Middle || stand == Stand::Rows;
            const Vec2 front = Xz(Euler(0, placement.yaw, 0) * kForward) * (stand == Stand::Corner ? 0 : kFrontApron);
            // The floor the piece needs: all round it if it stands free, else its own cover and
            // the strip in front. Corner pieces need only their cover.
            const Rect apron =
                free ? Grown(cover, kFrontApron) : Union(cover, Spanning(cover.Min() + front, cover.Max() + front));
            // Aprons may overlap one another, but no piece may stand on another's apron. CutsOff
            // comes last since it repeats the flood fill.
            if (!Encloses(floor_, apron) || Hits(aprons_, cover) || Hits(solids_, apron) || site_.IsKeptClear(cover) ||
                CutsOff(placement))
                return false;
            // Shrunk a little so that pieces standing edge to edge do not count as overlapping.
            aprons_.push_back(Grown(apron, -0.02f));
        }
        Note(placement);
        arranged_.push_back(placement);
        return true;
    }

    static bool Hits(const std::vector<Rect>& rects, const Rect& rect) {
        return std::ranges::any_of(rects, [&](const Rect& other) { return other.Overlaps(rect); });
    }

    // Tries the piece on copies of the solids and goals. Its own surfaces count as well, so a
    // table that nobody could reach is refused.
    bool CutsOff(const Placement& placement) const {
        if (placement.prop->solids.empty()) return false;
        std::vector<Rect> solids = solids_;
        solids.push_back(placement.SolidCover());
        std::vector<Goal> goals = goals_;
        for (const Vec3 surface : placement.Surfaces()) goals.push_back({Xz(surface), kArmsReach});
        const Walkway walkway{floor_, solids, goals[0].at};
        return !std::ranges::all_of(goals, [&](const Goal& goal) { return walkway.Reaches(goal); });
    }

    Site& site_;
    const Layout& layout_;
    const RoomPlan& room_;
    Rect floor_;
    Rng rng_;
    // Must stay below rng_, from which it takes the first draw.
    int variant_ = rng_.Range(0, 64); ///< One for the room, so that its pieces match.
    std::vector<Edge> walls_;
    std::vector<Bounds> fixtures_; ///< Windows, doors and everything placed.
    std::vector<Rect> solids_;
    std::vector<Rect> aprons_; ///< Floor that must stay empty.
    std::vector<Goal> goals_;
    std::vector<Placement> arranged_;
    std::vector<Vec3> surfaces_;
};

} // namespace

// The second attempt starts from nothing and puts tables first. Its result is built even if it is
// still short of surfaces, so callers may get fewer than kFewestSurfaces.
std::vector<Vec3> Furnish(Site& site, const Layout& layout, int room, const RoomLamps& lamps) {
    if (Furnisher usual{site, layout, room}; usual.Arrange(false)) return usual.Build(lamps);
    Furnisher cramped{site, layout, room};
    cramped.Arrange(true);
    return cramped.Build(lamps);
}

} // namespace magpie::world
