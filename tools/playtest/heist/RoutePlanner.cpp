/*
 * Plans timed walks to a destination on a half-unit grid, sampled from the navigation mesh as
 * cells are needed. The constructor marks the goal cells and starts a flood from them, whose
 * distances steer the searches of Safe and Bold. Each plan makes a Search with its own nodes and
 * best costs, while cells, neighbours and distances stay in the planner for later plans. Safe
 * treats danger as a wall in time, Escape ignores it on the way, and Bold pays extra for it.
 */
#include "heist/RoutePlanner.h"

#include "engine/navigation/NavMesh.h"

#include <deque>

namespace magpie::playtest {
namespace {

constexpr float kCell = 0.5f;
constexpr float kHorizon = (kSlots - 2) * kSlotSeconds;
constexpr IVec2 kAround[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

IVec2 KeyOf(Vec3 point) { return {RoundToInt(point.x / kCell), RoundToInt(point.z / kCell)}; }
// The small addition keeps a time computed as slot times kSlotSeconds from rounding down into the
// slot before, which may be a dangerous one. Times past the last slot count as the last.
int SlotOf(float time) { return std::min(int(time / kSlotSeconds + 1e-3f), kSlots - 1); }

/// The first slot from `slot` on whose danger is as given, or `kSlots`.
int NextSlot(const SlotSet& danger, int slot, bool dangerous) {
    if (dangerous && danger.none()) return kSlots;
    while (slot < kSlots && danger[std::size_t(slot)] != dangerous) ++slot;
    return slot;
}

} // namespace

struct RoutePlanner::Node {
    Cell* cell;
    const Node* parent;
    float leave, arrive;
    float cost;
};

/// A best-first search over cells, each of which may be visited once in every `span` of time that is told apart.
class RoutePlanner::Search {
public:
    Search(RoutePlanner& planner, Vec3 from, const Hazards& hazards, float caution)
        : hazards_(hazards), caution_(caution), id_(++planner.searches_) {
        Offer({&planner.CellAt(from), nullptr, 0, 0, 0}, -1, 0);
    }

    const SlotSet& Danger(Cell& cell) {
        if (std::exchange(cell.dangerOf, id_) != id_) cell.danger = hazards_.DangerAt(cell.point, caution_);
        return cell.danger;
    }

    void Offer(const Node& node, int span, float estimate) {
        const auto [best, isNew] = bestCost_.try_emplace({node.cell->key.x, node.cell->key.y, span}, node.cost);
        if (!isNew && best->second <= node.cost + 1e-3f) return;
        best->second = node.cost;
        open_.emplace(node.cost + estimate, nodes_.size());
        nodes_.push_back(node);
    }

    const Node* Next() {
        constexpr std::size_t kMostNodes = 150'000;
        if (open_.empty() || nodes_.size() > kMostNodes) return nullptr;
        const Node& node = nodes_[open_.top().second];
        open_.pop();
        return &node;
    }

    static std::vector<RouteStep> RouteTo(const Node* node) {
        std::vector<RouteStep> route;
        for (; node; node = node->parent) route.push_back({node->cell->point, node->leave, node->arrive});
        std::ranges::reverse(route);
        return route;
    }

private:
    const Hazards& hazards_;
    float caution_;
    int id_;
    // Nodes point to their parents and Next hands out pointers, so growth must not move the
    // elements; appending to a deque does not.
    std::deque<Node> nodes_;
    std::map<std::array<int, 3>, float> bestCost_;
    std::priority_queue<std::pair<float, std::size_t>, std::vector<std::pair<float, std::size_t>>, std::greater<>>
        open_;
};

RoutePlanner::RoutePlanner(Destination destination, float speed) : destination_(std::move(destination)), speed_(speed) {
    const int span = CeilToInt(destination_.reach / kCell) + 1;
    for (int z = -span; z <= span; ++z)
        for (int x = -span; x <= span; ++x) {
            Cell& cell = CellAt(KeyOf(destination_.point) + IVec2{x, z});
            if (!cell.ground || Length(Flat(cell.point - destination_.point)) > destination_.reach) continue;
            if (destination_.suits && !destination_.suits(cell.point)) continue;
            cell.isGoal = true;
            flood_.emplace(cell.toGo = 0, cell.key.x, cell.key.y);
        }
}

RoutePlanner::Cell& RoutePlanner::CellAt(IVec2 key) {
    // Neighbour lists and nodes hold Cell pointers, which stay valid because an unordered_map does
    // not move its elements on rehashing. The packed key is unique while key.y stays within half a
    // million either way.
    const auto [entry, isNew] = cells_.try_emplace(std::int64_t{key.x} * 1'000'000 + key.y);
    Cell& cell = entry->second;
    if (isNew) {
        // All walkable ground is level, and a cell leans towards it so that narrow gaps are not missed.
        const Vec3 centre{float(key.x) * kCell, 0.1f, float(key.y) * kCell};
        const std::optional<Vec3> onMesh = NavMesh::Sample(centre, 0.4f);
        cell.key = key;
        cell.ground = onMesh && Length(Flat(*onMesh - centre)) < kCell * 0.6f;
        cell.point = onMesh.value_or(centre);
    }
    return cell;
}

RoutePlanner::Cell& RoutePlanner::CellAt(Vec3 point) {
    const Vec3 onMesh = NavMesh::Sample(point).value_or(point);
    Cell* nearest = &CellAt(KeyOf(onMesh));
    float least = kNoWay;
    for (int z = -2; z <= 2; ++z)
        for (int x = -2; x <= 2; ++x) {
            Cell& cell = CellAt(KeyOf(onMesh) + IVec2{x, z});
            // The penalty of 10 outweighs the distances within this patch of 5 by 5 cells, so a
            // cell behind a wall wins only when none can be walked to straight.
            const float distance =
                Distance(cell.point, onMesh) + (cell.ground && NavMesh::StraightWalk(onMesh, cell.point) ? 0 : 10);
            if (cell.ground && distance < least) std::tie(nearest, least) = std::pair{&cell, distance};
        }
    return *nearest;
}

const std::vector<RoutePlanner::Cell*>& RoutePlanner::Neighbours(Cell& cell) {
    if (cell.neighbours) return *cell.neighbours;
    cell.neighbours.emplace();
    for (const IVec2 offset : kAround) {
        Cell& other = CellAt(cell.key + offset);
        // Both ways, as a cast that starts on the very edge of the mesh may fail.
        if (other.ground &&
            (NavMesh::StraightWalk(cell.point, other.point) || NavMesh::StraightWalk(other.point, cell.point)))
            cell.neighbours->push_back(&other);
    }
    return *cell.neighbours;
}

// Runs Dijkstra's algorithm outwards from the goals and stops once this cell is settled, leaving
// the queue for a later call to resume. A cell cut off from the goals drains the queue and keeps
// kNoWay.
float RoutePlanner::DistanceToGo(Cell& cell) {
    while (!cell.settled && !flood_.empty()) {
        Cell& reached = CellAt(IVec2{std::get<1>(flood_.top()), std::get<2>(flood_.top())});
        flood_.pop();
        if (std::exchange(reached.settled, true)) continue;
        for (Cell* other : Neighbours(reached)) {
            const float distance = reached.toGo + Distance(reached.point, other->point);
            if (distance < other->toGo) flood_.emplace(other->toGo = distance, other->key.x, other->key.y);
        }
    }
    return cell.toGo;
}

std::optional<std::vector<RouteStep>> RoutePlanner::Safe(Vec3 from, const Hazards& hazards, float caution, float stay) {
    Search search{*this, from, hazards, caution};
    const float distance = DistanceToGo(CellAt(from));
    while (const Node* node = search.Next()) {
        // Waiting here is possible until the cell's next dangerous slot begins. A start already in
        // danger gives a time no later than its arrival and is dropped, which leaves the search
        // without a route.
        const float safeUntil = float(NextSlot(search.Danger(*node->cell), SlotOf(node->arrive), true)) * kSlotSeconds;
        if (safeUntil <= node->arrive) continue;
        const bool staysSafe = safeUntil >= std::min(node->arrive + stay + kSlotSeconds, kHorizon);
        // A long way need not fit in the foretold time: in the last 4 seconds before the horizon,
        // a cell more than 40 nearer is accepted, such as one with 55 to go from a start with 100.
        const bool farEnough = node->arrive > kHorizon - 4 && node->cell->toGo < distance - 40;
        if ((node->cell->isGoal && staysSafe) || farEnough) return Search::RouteTo(node);

        for (Cell* next : Neighbours(*node->cell)) {
            const float walk = Distance(node->cell->point, next->point) / speed_;
            const SlotSet& danger = search.Danger(*next);
            // Each safe span of the neighbour that can be entered before this cell's own runs out.
            for (int slot = NextSlot(danger, SlotOf(node->arrive + walk), false); slot < kSlots;) {
                // Any waiting is done in the cell before: ready at 2, with a walk of 0.25 and a
                // span that opens at 3, the player leaves at 2.75 and arrives at 3.
                const float arrive = std::max(node->arrive + walk, float(slot) * kSlotSeconds);
                // Half the walk counts as still in the old cell, so that half must be over when
                // its danger begins. Later spans mean later arrivals, so the loop can end here.
                if (arrive - walk / 2 > safeUntil || arrive > kHorizon) break;
                const int end = NextSlot(danger, slot, true);
                // The slot that ends a span identifies it, so arrivals in the same span compete
                // and the earlier is kept. The factor 1.05 leans towards the goal, accepting a
                // slightly later arrival for a smaller search.
                search.Offer({next, node, arrive - walk, arrive, arrive}, end, 1.05f * DistanceToGo(*next) / speed_);
                slot = NextSlot(danger, end, false);
            }
        }
    }
    return std::nullopt;
}

std::vector<RouteStep> RoutePlanner::Escape(Vec3 from, const Hazards& hazards) {
    constexpr int kBreathingSlots = 10;
    Search search{*this, from, hazards, 1};
    while (const Node* node = search.Next()) {
        const int slot = SlotOf(node->arrive);
        // Ten slots in a row from the arrival must be free of danger. The start itself can
        // qualify, which gives a route of one step.
        if (NextSlot(search.Danger(*node->cell), slot, true) >= slot + kBreathingSlots) return Search::RouteTo(node);
        if (node->arrive > 8) break;
        for (Cell* next : Neighbours(*node->cell)) {
            const float arrive = node->arrive + Distance(node->cell->point, next->point) / speed_;
            search.Offer({next, node, node->arrive, arrive, arrive}, 0, 0);
        }
    }
    return Bold(from, hazards);
}

std::vector<RouteStep> RoutePlanner::Bold(Vec3 from, const Hazards& hazards) {
    constexpr float kDangerCost = 12;
    Search search{*this, from, hazards, 0.3f};
    while (const Node* node = search.Next()) {
        if (node->cell->isGoal) return Search::RouteTo(node);
        for (Cell* next : Neighbours(*node->cell)) {
            const float walk = Distance(node->cell->point, next->point) / speed_, arrive = node->arrive + walk;
            // One second walked in danger costs as much as 12 outside it, so a detour of 11 quiet
            // seconds is still preferred.
            const float cost =
                node->cost + walk * (search.Danger(*next)[std::size_t(SlotOf(arrive))] ? kDangerCost : 1);
            search.Offer({next, node, node->arrive, arrive, cost}, 0, DistanceToGo(*next) / speed_);
        }
    }
    return {};
}

} // namespace magpie::playtest
