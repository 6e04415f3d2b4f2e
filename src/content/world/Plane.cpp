/*
 * Measures against lines on the ground plane and flattens overlapping rectangles, each with a
 * value, into a grid of cells. The `Patchwork` constructor turns the rectangles' sides into grid
 * lines, then paints the cells between them. The queries only read that grid: `LinesAt` goes from
 * a point to cell indices, `Corner` goes back to coordinates, and the searches in between work in
 * whole cells.
 */
#include "content/world/Plane.h"

#include <algorithm>

namespace magpie::world {
namespace {

/// Sides nearer than this are one line, which absorbs the rounding of sums and turns.
constexpr float kSnap = 0.005f;

} // namespace

Vec2 ClosestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 leg = to - from;
    // The weight is where the point's projection falls on the leg: for (1, 3) and a leg from (0,
    // 0) to (4, 0) it is 4 / 16. A leg of no length would divide by zero.
    return from == to ? from : Lerp(from, to, glm::dot(point - from, leg) / glm::dot(leg, leg));
}

std::vector<float> Spread(float length, float spacing) {
    // A length of 2 at 0.66 rounds to 3 steps, with middles at -0.67, 0 and 0.67. A length shorter
    // than half a step still gets one, at 0.
    const int count = std::max(RoundToInt(length / spacing), 1);
    std::vector<float> middles;
    for (int i = 0; i < count; ++i) middles.push_back(length * ((float(i) + 0.5f) / float(count) - 0.5f));
    return middles;
}

Edge Edge::Between(Vec2 from, Vec2 to) {
    // The normal is the run turned so that `Right` gives the run back; swapping the ends flips it.
    const Vec2 right = Normalized(to - from);
    return {(from + to) / 2.f, {-right.y, right.x}, Distance(from, to)};
}

bool Edge::Holds(Vec2 point, float tolerance) const {
    return std::abs(glm::dot(point - center, normal)) <= tolerance && std::abs(Along(point)) <= length / 2;
}

Patchwork::Patchwork(const std::vector<Patch>& layers) {
    if (layers.empty()) return;
    for (const int axis : {0, 1}) {
        auto& lines = lines_[axis];
        for (const Patch& layer : layers) lines.insert(lines.end(), {layer.rect.Min()[axis], layer.rect.Max()[axis]});
        // `unique` compares neighbours only and needs `b - a` not to be negative.
        std::ranges::sort(lines);
        lines.erase(std::unique(lines.begin(), lines.end(), [](float a, float b) { return b - a < kSnap; }),
                    lines.end());
        size_[axis] = int(lines.size()) - 1;
    }
    cells_.assign(std::size_t(size_.x * size_.y), kNothing);
    for (const Patch& layer : layers) {
        // Looked up again, since a near side may have been merged into another.
        const IVec2 from = LinesAt(layer.rect.Min()), to = LinesAt(layer.rect.Max());
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) cells_[y * size_.x + x] = layer.value;
    }
}

IVec2 Patchwork::LinesAt(Vec2 point) const {
    const auto line = [&](int axis) {
        // The last line at or below the point. With lines at 0, 4 and 10, both 4 and 3.999 give 1;
        // below 0 gives -1 and past 10 gives 2, which `Cell` treats as outside.
        return int(std::ranges::upper_bound(lines_[axis], point[axis] + kSnap / 2) - lines_[axis].begin()) - 1;
    };
    return {line(0), line(1)};
}

int Patchwork::Cell(IVec2 cell) const {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
    return inside ? cells_[cell.y * size_.x + cell.x] : kNothing;
}

int Patchwork::At(Vec2 point) const { return Cell(LinesAt(point)); }

std::vector<Patchwork::Patch> Patchwork::Patches() const {
    std::vector<Patch> patches;
    std::vector<int> left = cells_;
    const auto at = [&](int x, int y) { return left.begin() + (y * size_.x + x); };
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            const int value = *at(x, y);
            if (value == kNothing) continue;
            IVec2 end{x + 1, y};
            while (end.x < size_.x && *at(end.x, y) == value) ++end.x;
            // The first pass takes row `y` itself, so a patch is at least one row deep. Blanking
            // the cells in the copy keeps a later patch from claiming them again.
            for (; end.y < size_.y && std::count(at(x, end.y), at(end.x, end.y), value) == end.x - x; ++end.y)
                std::fill(at(x, end.y), at(end.x, end.y), kNothing);
            patches.push_back({Rect::Between(Corner({x, y}), Corner(end)), value});
        }
    }
    return patches;
}

std::vector<Edge> Patchwork::Edges() const {
    std::vector<Edge> edges;
    for (const IVec2 across : {IVec2{1, 0}, IVec2{0, 1}}) {
        const IVec2 along = 1 - across;
        // The `y` of either unit vector doubles as an axis index: 0 for {1, 0}, 1 for {0, 1}. The
        // outermost lines count too, as the cells beyond them read as `kNothing`.
        for (int line = 0; line <= size_[across.y]; ++line) {
            const auto cell = [&](int step) { return across * line + along * step; };
            const auto sides = [&](int step) { return std::pair{Cell(cell(step)), Cell(cell(step) - across)}; };
            for (int start = 0, end = 0; start < size_[along.y]; start = end) {
                while (end < size_[along.y] && sides(end) == sides(start)) ++end;
                const auto [front, back] = sides(start);
                if (front == back) continue;
                const Vec2 from = Corner(cell(start)), to = Corner(cell(end));
                edges.push_back({(from + to) / 2.f, Vec2{across}, Distance(from, to), front, back});
                edges.push_back({(from + to) / 2.f, Vec2{-across}, Distance(from, to), back, front});
            }
        }
    }
    return edges;
}

bool Patchwork::Painted(IVec2 from, IVec2 to) const {
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (Cell({x, y}) == kNothing) return false;
    return true;
}

Rect Patchwork::LargestAround(const Rect& seed) const {
    const IVec2 from = LinesAt(seed.Min()), to = LinesAt(seed.Max());
    Rect best = seed;
    // Tries each span of columns around the seed and stretches it south and north while whole rows
    // are painted. The loops end because nothing outside the grid is painted. Among equal areas
    // the first found stays.
    for (int west = from.x; Painted({west, from.y}, to); --west) {
        for (int east = to.x; Painted({west, from.y}, {east, to.y}); ++east) {
            int south = from.y, north = to.y;
            while (Painted({west, south - 1}, {east, south})) --south;
            while (Painted({west, north}, {east, north + 1})) ++north;
            const Rect rect = Rect::Between(Corner({west, south}), Corner({east, north}));
            if (rect.width * rect.height > best.width * best.height) best = rect;
        }
    }
    return best;
}

} // namespace magpie::world
