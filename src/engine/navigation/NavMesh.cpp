/*
 * Sends navigation queries to the surface of the enabled region nearest to the starting point.
 * Regions join and leave a list kept per run as they are enabled and disabled; `Surface::At`
 * searches that list and has the chosen region create its surface on first use. When the list is
 * empty, the queries give an invalid path, no point or false.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/RunState.h"
#include "engine/navigation/Surface.h"

namespace magpie {
namespace {

struct Regions {
    std::vector<NavMeshRegion*> enabled;
};

} // namespace

using navigation::Surface;

Surface& NavMeshRegion::BuiltSurface() {
    if (!surface_) surface_ = std::make_shared<Surface>(*this);
    return *surface_;
}

void NavMeshRegion::OnEnable() { PerRun<Regions>().enabled.push_back(this); }

void NavMeshRegion::OnDisable() { std::erase(PerRun<Regions>().enabled, this); }

Surface* Surface::At(Vec3 point) {
    const auto& regions = PerRun<Regions>().enabled;
    // A region that holds the point is at distance 0. On a tie the one earliest in the list wins.
    const auto nearest = std::ranges::min_element(
        regions, {}, [&](const NavMeshRegion* region) { return Distance(region->bounds.ClosestPoint(point), point); });
    return nearest == regions.end() ? nullptr : &(*nearest)->BuiltSurface();
}

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, int areaMask, float reach) {
    Surface* surface = Surface::At(from);
    return surface ? surface->FindPath(from, to, areaMask, reach) : NavPath{};
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float reach, int areaMask) {
    Surface* surface = Surface::At(point);
    return surface ? surface->Sample(point, reach, areaMask) : std::nullopt;
}

bool NavMesh::StraightWalk(Vec3 from, Vec3 to, int areaMask) {
    Surface* surface = Surface::At(from);
    return surface && surface->StraightWalk(from, to, areaMask);
}

} // namespace magpie
