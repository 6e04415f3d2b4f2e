/*
 * Works out the light at surface points from lamps, ambient light and the boxes in their way. The
 * constructor lists the boxes, the roofs among them and the blockers of each lamp; `Within`
 * narrows these lists to a region, so that `Sample` has less to walk. The lists hold pointers to
 * the caller's boxes and lamps, which must stay alive and in place.
 */
#include "engine/render/bake/LightField.h"

#include <algorithm>

namespace magpie {
namespace {

/// Samples hover this far off their surface, clear of its own occluder.
constexpr float kLift = 0.03f;
/// Corner shading probes the free space at these two heights over a surface.
constexpr float kNearProbe = 0.25f, kFarProbe = 0.75f;
constexpr float kTallestRoom = 40;
constexpr float kRoofSpan = 2.4f;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
float Brightest(Vec3 light) { return std::max({light.r, light.g, light.b}); }

std::vector<const SolidBox*> Overlapping(const std::vector<const SolidBox*>& boxes, const Bounds& region) {
    std::vector<const SolidBox*> kept;
    for (const SolidBox* box : boxes)
        if (box->WorldBounds().Overlaps(region)) kept.push_back(box);
    return kept;
}

} // namespace

SolidBox::SolidBox(const Occluder& occluder, const Mat4& transform) {
    const Mat4 matrix = transform * Compose(occluder.center, occluder.rotation, occluder.size);
    center_ = matrix[3];
    Mat3 axes;
    for (int axis = 0; axis < 3; ++axis) {
        // The matrix stretches a unit cube, so a column's length is the box's full side.
        half_[axis] = Length(Vec3{matrix[axis]}) / 2;
        axes[axis] = Normalized(Vec3{matrix[axis]});
    }
    // The transpose serves as the inverse, which holds for perpendicular axes of unit length.
    toLocal_ = glm::transpose(axes);
    bounds_ = Bounds::Around({}, Vec3{1}).Transformed(matrix);
}

bool SolidBox::IsRoof() const { return std::min(bounds_.Size().x, bounds_.Size().z) > kRoofSpan; }

float SolidBox::DistanceTo(Vec3 point) const {
    return Length(glm::max(glm::abs(toLocal_ * (point - center_)) - half_, 0.f));
}

bool SolidBox::Blocks(Vec3 from, Vec3 to) const {
    const Vec3 start = toLocal_ * (from - center_);
    // Entries and exits are fractions of the way to `to`: a wall 0.2 thick, halfway along a
    // segment of 2, is entered at 0.45 and left at 0.55. The addend avoids dividing by zero when
    // the segment runs parallel to a side.
    const Vec3 inverse = 1.f / (toLocal_ * (to - from) + 1e-9f);
    const Vec3 a = (-half_ - start) * inverse, b = (half_ - start) * inverse;
    const Vec3 entries = glm::min(a, b), exits = glm::max(a, b);
    const float entry = std::max({entries.x, entries.y, entries.z}), exit = std::min({exits.x, exits.y, exits.z});
    return entry > 0 && entry < exit && exit < 1;
}

LightField::LightField(const std::vector<SolidBox>& boxes, const std::vector<Lamp>& lamps) {
    for (const SolidBox& box : boxes) {
        nearby_.push_back(&box);
        if (box.IsRoof()) roofs_.push_back(&box);
    }
    for (const Lamp& lamp : lamps) sources_.push_back({&lamp, lamp.Reach(), Overlapping(nearby_, lamp.Reach())});
}

LightField LightField::Within(const Bounds& region) const {
    LightField field;
    // The far probe sits `kFarProbe` off the surface and looks as far again, hence twice that on
    // each side.
    Bounds around{region.min - kFarProbe * 2, region.max + kFarProbe * 2};
    field.nearby_ = Overlapping(nearby_, around);
    // Raised only after the nearby boxes are picked, since just the search for a roof looks this
    // far up.
    around.max.y += kTallestRoom;
    field.roofs_ = Overlapping(roofs_, around);
    for (const Source& source : sources_) {
        if (!source.reach.Overlaps(region)) continue;
        Bounds between{region.min - kLift, region.max + kLift};
        // With the lamp included, the bounds hold each segment from the region to it, so no
        // blocker gets lost.
        between.Include(source.lamp->position);
        field.sources_.push_back({source.lamp, source.reach, Overlapping(source.blockers, between)});
    }
    return field;
}

LightSample LightField::Sample(Vec3 point, Vec3 normal, const Ambience& ambience) const {
    const Vec3 lifted = point + normal * kLift;
    const bool buried = Clearance(lifted, kLift) == 0;

    // Light wraps a little around surfaces, standing in for what bounces. Buried ones have no wall to stop that.
    const float wrap = buried ? 0 : 0.35f;
    Vec3 lamps;
    for (const Source& source : sources_) {
        const float strength = source.lamp->StrengthAt(lifted);
        if (strength <= 0) continue;
        // With a wrap of 0.35, light fades out at a cosine of about -0.54 instead of 0.
        const float facing = glm::dot(normal, Normalized(source.lamp->position - lifted)) * (1 - wrap) + wrap;
        if (facing > 0 && source.Reaches(lifted)) lamps += source.lamp->color * (strength * facing);
    }

    // The surface's own box is as far from the probe as the probe is high, so a free surface gives
    // 0. A wall 0.1 from the near probe gives 0.6.
    const float tight = 1 - Clearance(point + normal * kNearProbe, kNearProbe) / kNearProbe;
    const float wide = 1 - Clearance(point + normal * kFarProbe, kFarProbe) / kFarProbe;
    const float open = 1 - 0.17f * tight - 0.26f * wide * wide;

    // Stepping away from a wall first keeps its outside from counting as indoors under the eaves.
    const Vec3 ambient = Indoors(lifted + Flat(normal) * kFarProbe)
                             ? Rgb(ambience.indoorLight) * (0.9f + 0.1f * normal.y + 0.06f * normal.x)
                             : Lerp(Rgb(ambience.groundLight), Rgb(ambience.skyLight), normal.y / 2 + 0.5f);
    // Lamps push the blue night aside, so that their pools stay warm, and level off before they burn out.
    // surface.vert does the same for things that move.
    const float night = 1 / (1 + Brightest(lamps));
    // Without lamps `night` is 1 and ambient light counts in full. Lamps of brightness 1 halve it:
    // ambient light drops to 0.475, the lamps count once and the moon keeps a quarter.
    return {(ambient * (0.3f + 0.7f * night * night) + lamps * (0.45f + 1.1f * night)) * open, night * night * open,
            buried};
}

bool LightField::Indoors(Vec3 point) const {
    return std::ranges::any_of(roofs_,
                               [&](const SolidBox* roof) { return roof->Blocks(point, point + kUp * kTallestRoom); });
}

std::vector<Lamp> LightField::LampsOn(const Bounds& thing, LayerMask layers, std::size_t limit) const {
    const Vec3 center = thing.Center(), spread = thing.Extents() * 0.6f;
    const Vec3 probes[] = {center, center + spread, center + spread * Vec3{-1, 1, -1}, center + spread * Vec3{1, 0, -1},
                           center + spread * Vec3{-1, 0, 1}};
    std::vector<Lamp> lamps;
    for (const Source& source : sources_) {
        if (!source.reach.Overlaps(thing) || !(layers & layers::Mask(source.lamp->layer))) continue;
        // A lamp that reaches three of the five probes keeps 0.6 of its colour. The dimming is
        // done on a copy.
        const auto seen = std::ranges::count_if(probes, [&](Vec3 probe) { return source.Reaches(probe); });
        if (seen > 0) lamps.emplace_back(*source.lamp).color *= float(seen) / float(std::size(probes));
    }
    // Sorting after the dimming lets a weaker lamp in full view displace a strong one that is
    // mostly hidden.
    std::ranges::stable_sort(lamps, std::greater{},
                             [&](const Lamp& lamp) { return Brightest(lamp.color) * lamp.StrengthAt(center); });
    lamps.resize(std::min(lamps.size(), limit));
    return lamps;
}

bool LightField::Source::Reaches(Vec3 point) const {
    return std::ranges::none_of(blockers, [&](const SolidBox* box) { return box->Blocks(point, lamp->position); });
}

float LightField::Clearance(Vec3 point, float limit) const {
    // Gives `limit` back when nothing is nearer, which is why `Within` may drop the boxes farther
    // off.
    for (const SolidBox* box : nearby_) limit = std::min(limit, box->DistanceTo(point));
    return limit;
}

} // namespace magpie
