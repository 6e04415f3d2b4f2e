// What stands beyond the bounds, so that no view ends on bare ground.

#include "content/world/Site.h"

namespace magpie::world {
namespace {

/// A ring around the bounds, `distance` away, with one of `choices` every `spacing` metres.
struct Belt {
    // Measured outwards from the bounds. `AlongExits` also adds half of it to the set-back from a
    // road.
    float distance;
    float spacing;
    // A name may be repeated to give it a larger share: "house" twice among four entries is half
    // of the list. The views point at string literals, so they stay valid.
    std::vector<std::string_view> choices;
};

struct Surroundings {
    std::vector<Belt> buildings; ///< Of styles.
    std::vector<Belt> props;
};

// The backdrop's value is the index, so the rows must follow the order of its enumerators. Each
// row lists buildings first and props second. The table is built once, on the first call, and the
// last row is empty and places nothing.
const Surroundings& SurroundingsOf(Backdrop backdrop) {
    static const Surroundings all[] = {
        {{{9, 17, {"house", "cottage", "townhouse", "house"}}},
         {{3.5f, 8, {"far_oak", "far_oak", "far_pine"}}, {25, 7, {"far_oak", "far_pine"}}}},
        {{{3, 13, {"apartments", "office", "apartments", "townhouse"}}}, {}},
        {{},
         {{3, 4.5f, {"far_pine", "far_pine", "far_oak"}},
          {8, 5, {"far_pine"}},
          {15, 6, {"far_pine"}},
          {48, 36, {"hill"}}}},
        {{{20, 48, {"barn", "cottage"}}},
         {{5, 11, {"far_oak", "far_oak", "far_pine"}}, {17, 9, {"far_oak"}}, {52, 36, {"hill"}}}},
        {{{9, 19, {"warehouse", "warehouse", "apartments"}}}, {{4, 9, {"container"}}}},
        {}};
    return all[int(backdrop)];
}

/// Calls `place` along the four sides, with the direction towards the bounds.
void AlongBelt(const Rect& bounds, const Belt& belt, const std::function<void(const Edge&)>& place) {
    for (const Edge& side : Patchwork{{{Grown(bounds, belt.distance), 0}}}.Edges()) {
        if (side.front != 0) continue;
        // Each step gets an equal share of the side as its frontage: a side of 100 with 5 steps
        // gives 20 each. The division stands inside the loop, so a side without steps never
        // divides by zero.
        const std::vector<float> steps = Spread(side.length, belt.spacing);
        for (const float x : steps) place({side.At(x), side.normal, side.length / float(steps.size())});
    }
}

/// Calls `place` along both sides of the roads where they lead away from the bounds.
void AlongExits(const Site& site, const Rect& bounds, const Belt& belt, const std::function<void(const Edge&)>& place) {
    constexpr float kReach = 56;
    for (const Road& road : site.terrain->roads) {
        const Edge line = Edge::Between(road.from, road.to);
        const std::vector<float> steps = Spread(line.length, belt.spacing);
        // From the middle of the road to the frontage. A road 6 wide with a pavement of 2 and a
        // belt distance of 9 gives 3 + 2 + 4.5 = 9.5.
        const float setBack = road.width / 2 + road.pavement + belt.distance / 2;
        for (const float x : steps) {
            // Leaves out steps too near the bounds and those more than `kReach` beyond them. With
            // a spacing of 17 the near limit is 8.5 + 1.5 = 10.
            if (Grown(bounds, belt.spacing / 2 + 1.5f).Contains(line.At(x)) ||
                !Grown(bounds, kReach).Contains(line.At(x)))
                continue;
            // The normal is turned against the offset, so on either side the frontage faces the
            // road.
            for (const float side : {-1.f, 1.f})
                place({line.At(x, side * setBack), line.normal * -side, line.length / float(steps.size())});
        }
    }
}

// Tests the plot and takes it in one go; on failure nothing is recorded. The test against taken
// ground uses a plot 0.1 smaller on each side, so that neighbours which merely touch do not block
// each other.
bool Claim(Site& site, const Rect& plot) {
    if (!site.terrain->IsOpen(plot) || site.IsTaken(Grown(plot, -0.1f))) return false;
    site.Take(plot);
    return true;
}

void PlaceBuilding(Site& site, const Belt& belt, const Edge& frontage) {
    constexpr float kDepth = 9, kWidest = 13.5f;
    Building building = Building::InStyle(ReadStyle(site.rng.Pick(belt.choices)), site.rng.Next());
    // Read before storeys are added, so the extra height depends on the style's own number.
    const bool tall = building.storeys > 2;
    building.storeys += site.rng.Range(0, tall ? 3 : building.style->name == "house" ? 2 : 1);
    // Outside the city the factor of 0.8 leaves gaps: a frontage of 17 is capped at 13.5 and
    // becomes 10.8 wide. In the city a frontage of 13 is used in full.
    const float width = std::min(frontage.length, kWidest) * (site.plan.backdrop == Backdrop::City ? 1 : 0.8f);
    // Beside a road only half of the plot may be free.
    for (const Vec2 span : {Vec2{-1, 1}, Vec2{-1, 0}, Vec2{0, 1}}) {
        // Tries the whole width, then each half: for a width of 12, from -6 to 6, then -6 to 0,
        // then 0 to 6. The plot reaches `kDepth` behind the frontage, away from the normal.
        const Rect plot = Spanning(frontage.At(span.x * width / 2), frontage.At(span.y * width / 2, -kDepth));
        if (!Claim(site, plot)) continue;
        building.Fill(Grown(plot, -0.15f), frontage.normal);
        // The first plot that can be claimed ends the search, so a frontage gets at most one
        // building, and none if all three are refused.
        return BuildDistantBuilding(site, building);
    }
}

void PlaceProp(Site& site, const Belt& belt, const Edge& frontage) {
    const Prop& prop = PropNamed(site.rng.Pick(belt.choices), {.variant = site.rng.Range(0, 8)});
    const Vec2 at = frontage.center + site.rng.InsideUnitCircle() * 1.4f;
    // A prop without solids is treated as something that grows: it gets any rotation and a varied
    // size. The others keep their scale and line up with the frontage.
    const bool natural = prop.solids.empty();
    const Placement placement{&prop, Raised(at), natural ? site.rng.Range(0.f, 360.f) : frontage.Yaw() + 90,
                              natural ? site.rng.Range(0.85f, 1.35f) : 1};
    // A natural prop claims only a small square around its centre, so that crowns may overlap. An
    // extent of 4 claims 1.8 each way. When the claim fails the prop is dropped, not moved.
    if (Claim(site, natural ? Grown(Spanning(at, at), prop.bounds.Extents().x * 0.45f) : placement.Cover()))
        site.Add(placement);
}

} // namespace

void BuildBackdrop(Site& site) {
    const Surroundings& surroundings = SurroundingsOf(site.plan.backdrop);
    // Seen from above, near buildings would hide the level.
    const Rect bounds = Grown(site.plan.bounds, site.plan.cutaway && !surroundings.buildings.empty() ? 8 : 0);
    const auto fill = [&](const std::vector<Belt>& belts, void (*place)(Site&, const Belt&, const Edge&)) {
        for (const Belt& belt : belts) {
            const auto onPlot = [&](const Edge& frontage) { place(site, belt, frontage); };
            // In a cutaway view with buildings the bounds are already 8 larger, so a belt at
            // distance 9 stands 17 from the plan's own bounds.
            AlongBelt(bounds, belt, onPlot);
            // Only the first belt of a list follows the roads. It is recognised by its address, so
            // the loop must go on taking belts by reference. An empty list never gets here, and
            // `front` is not called on it.
            if (&belt == &belts.front()) AlongExits(site, bounds, belt, onPlot);
        }
    };
    // Buildings come first because plots go to whoever claims them first; the props then fill what
    // is left.
    fill(surroundings.buildings, PlaceBuilding);
    fill(surroundings.props, PlaceProp);
}

} // namespace magpie::world
