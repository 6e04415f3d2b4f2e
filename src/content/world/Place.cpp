/*
 * Turns a plan read from JSON into scene objects, then answers questions about where things in it
 * stand. The constructor only reads, and clearings added before the build go into the same plan
 * that the builders are handed. Filling runs in a fixed order, in which listed scenery claims its
 * ground before street furniture and scattered props are placed. The lists of rooms and props are
 * filled on the way, so "ID:N" points and lookups in those lists need the build, while spots and
 * doorways can be found before it.
 */
#include "content/world/Place.h"

#include "content/world/Lookup.h"
#include "content/world/Site.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Atmosphere.h"

#include <algorithm>

namespace magpie::world {
namespace {

constexpr int kScatterAttempts = 12;
/// Routes stay on the ground: roofs and the tops of lorries lie above this.
constexpr float kNavCeiling = 2.2f;

bool NamesSurface(const Json& point) { return point.IsString() && point.String().find(':') != std::string::npos; }

// Works on a copy of each placement, so the plan keeps its own. A prop that finds no place in
// `kScatterAttempts` tries is left out without an error.
void BuildScatter(Site& site, const Scatter& scatter) {
    for (Placement placement : scatter.props) {
        placement.scale *= placement.prop->surfaces.empty() ? site.rng.Range(0.85f, 1.15f) : 1;
        for (int attempt = 0; attempt < kScatterAttempts; ++attempt) {
            const Vec2 share{site.rng.Value(), site.rng.Value()};
            placement.position = Raised(scatter.area.Min() + scatter.area.Size() * share);
            placement.yaw = site.rng.Range(0.f, 360.f);
            if (site.terrain->IsOpen(Grown(placement.SolidCover(), 0.3f), scatter.area) && site.TryAdd(placement))
                break;
        }
    }
}

void DrawSign(MeshBuilder& b, const Sign& sign) {
    const auto placed = b.At(sign.position, {0, sign.yaw, 0});
    b.Paint(0x242A3C).Box({}, {sign.height * (float(sign.text.size()) + 0.8f), sign.height * 2, 0.1f}, 0.02f);
    b.Glow(sign.color).Lettering({0, 0, 0.07f}, sign.text, sign.height);
}

} // namespace

Place::Place(const Json& description) : plan_(std::make_shared<Plan>(ReadPlan(description))) {}

void Place::KeepClear(Vec3 point, float radius) { plan_->clearings.push_back({Xz(point), Xz(point), radius}); }

void Place::KeepClear(const Json& pointOrRoute, float radius) {
    if (!pointOrRoute.Present()) return;
    // `[3, 4]` is one point because its first item is a number; `[[3, 4], [5, 6]]` is a route, and
    // so is an empty array, which adds nothing.
    const bool route = pointOrRoute.IsArray() && (pointOrRoute.Items().empty() || !pointOrRoute[0].IsNumber());
    std::optional<Vec2> last;
    for (const Json& point : route ? pointOrRoute.Items() : std::vector{pointOrRoute}) {
        // `last` stays as it was, so the leg runs straight from the point before a surface to the
        // one after it.
        if (NamesSurface(point)) continue;
        const Vec2 next = Xz(Point(point));
        // The first point has no predecessor and becomes a clearing of its own: A, B, C give A-A,
        // A-B and B-C.
        plan_->clearings.push_back({last.value_or(next), next, radius});
        last = next;
    }
}

void Place::Build() {
    root_ = Object::Create("Place");
    Fill();
}

void Place::Build(Object& parent) {
    root_ = parent.AddChild("Place");
    Fill();
}

void Place::Fill() {
    root_->Add<Atmosphere>().ambience.skyline =
        plan_->backdrop != Backdrop::Forest && plan_->backdrop != Backdrop::Farmland;
    root_->Add<NavMeshRegion>(Bounds{Raised(Area().Min(), -0.5f), Raised(Area().Max(), kNavCeiling)});

    Site site{*plan_, *root_};
    BuildGround(site);
    BuildBoundary(site);
    for (const Fence& fence : plan_->fences) BuildFence(site, fence);
    for (const Placement& placement : plan_->props) {
        Object& object = site.Add(placement);
        // A prop without colliders still claims the ground under its whole bounds.
        site.Take(placement.prop->solids.empty() ? placement.Cover() : placement.SolidCover());
        if (!placement.id.empty()) props_.push_back({placement.id, object, placement.Surfaces()});
    }
    for (const Building& building : plan_->buildings)
        for (Room& room : BuildBuilding(site, building)) rooms_.push_back(std::move(room));
    // A square round the middle of the doorway: a width of 1.6 reaches 1.2 m to each side. It is
    // taken before street furniture and scatters are placed.
    for (const Doorway& doorway : plan_->doorways)
        site.Take(Grown(Spanning(Xz(doorway.position), Xz(doorway.position)), doorway.width / 2 + 0.4f));
    BuildStreetFurniture(site);
    for (const Scatter& scatter : plan_->scatters) BuildScatter(site, scatter);
    for (const LampPlan& lamp : plan_->lamps) AddLamp(*root_, lamp);
    for (const Sign& sign : plan_->signs) site.AddMesh("Sign", [sign](MeshBuilder& b) { DrawSign(b, sign); });
    BuildBackdrop(site);
}

Vec3 Place::Point(const Json& point) const {
    // Must come first: "ID:N" is a string too and would otherwise be looked up as a spot.
    if (NamesSurface(point)) return Surface(point);
    if (point.IsString()) return Lookup(plan_->spots, &Spot::id, point, "id").position;
    return point.Items().size() == 3 ? point.ToVec3() : Raised(point.ToVec2());
}

Vec3 Place::Surface(const Json& point) const {
    const std::string text = point.String(), id = text.substr(0, text.find(':'));
    const auto room = std::ranges::find(rooms_, id, &Room::id);
    const auto prop = std::ranges::find(props_, id, &NamedProp::id);
    if (room == rooms_.end() && prop == props_.end()) point.Fail("no room or prop \"" + id + "\" has been built");
    const std::vector<Vec3>& surfaces = room != rooms_.end() ? room->surfaces : prop->surfaces;
    // Comparing text instead of parsing a number turns away "desk:0", "desk:02" and "desk:x"
    // alike; they end in the failure below.
    for (std::size_t i = 0; i < surfaces.size(); ++i)
        if (text == id + ":" + std::to_string(i + 1)) return surfaces[i];
    point.Fail("\"" + id + "\" has " + std::to_string(surfaces.size()) + " surfaces");
}

std::vector<Vec3> Place::Points(const Json& points) const {
    std::vector<Vec3> positions;
    for (const Json& point : points.Items()) positions.push_back(Point(point));
    return positions;
}

// Searching the spots is enough, since the reader records named rooms, doorways and props there as
// well.
bool Place::Names(std::string_view id) const {
    return std::ranges::any_of(plan_->spots, [id](const Spot& spot) { return spot.id == id; });
}

Rect Place::Area() const { return plan_->bounds; }

const std::vector<Doorway>& Place::Doorways() const { return plan_->doorways; }

const Doorway& Place::DoorwayNamed(const Json& id) const { return Lookup(Doorways(), &Doorway::id, id, "doorway"); }

const Room& Place::RoomNamed(const Json& id) const { return Lookup(rooms_, &Room::id, id, "room"); }

Object& Place::PropNamed(const Json& id) const { return *Lookup(props_, &NamedProp::id, id, "prop id").object; }

} // namespace magpie::world
