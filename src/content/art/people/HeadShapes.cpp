/*
 * Fits coverings and features to a skull described by a single profile of radius against height.
 * Wrap lofts rings between two lines, and OnFace finds the place and direction for a feature on
 * the same surface, so both follow when the profile changes.
 */
#include "content/art/people/HeadShapes.h"

#include "engine/animation/Curve.h"

namespace magpie::people::head {
namespace {

constexpr int kSides = 12;
constexpr float kDepth = 0.95f; // Of the width.

float RadiusAt(float height) {
    static const Curve<float> profile{{{kChin, 0.03f},
                                       {-0.175f, 0.115f},
                                       {-0.1f, 0.178f},
                                       {0, 0.196f},
                                       {0.09f, 0.186f},
                                       {0.165f, 0.128f},
                                       {kTop, 0.02f}},
                                      Interpolation::Linear};
    return profile.Evaluate(height);
}

float HeightOf(Line line, float facing) {
    // `facing` is 1 at the face, 0 at the ears and -1 at the back. The front height holds fully
    // from 0.72 up, within about 44 degrees of straight ahead, and blends into the side height
    // towards the ears.
    return facing > 0 ? Lerp(line.side, line.front, glm::smoothstep(0.1f, 0.72f, facing))
                      : Lerp(line.side, line.back, -1.3f * facing);
}

MeshBuilder::Ring RingBetween(Line lower, Line upper, float t, float puff) {
    MeshBuilder::Ring ring;
    for (int i = 0; i < kSides; ++i) {
        // The half step puts the corners at 15, 45 and so on, so a flat side, not an edge, faces
        // forward.
        const float angle = 2 * kPi * (float(i) + 0.5f) / kSides;
        // Even steps of latitude put the rings where the skull curves most.
        const auto latitude = [&](Line line) { return std::asin(HeightOf(line, std::cos(angle)) / kTop); };
        // A quarter of the way from chin to top is latitude -45, a height of -0.141 and not -0.1.
        // Line heights have to stay within kTop either way, or asin gives no number.
        const float y = kTop * std::sin(Lerp(latitude(lower), latitude(upper), t));
        const Vec3 onSkull{std::sin(angle) * RadiusAt(y), y, std::cos(angle) * RadiusAt(y) * kDepth};
        ring.push_back(onSkull + Normalized(onSkull) * puff);
    }
    return ring;
}

} // namespace

void Wrap(MeshBuilder& b, Line lower, Line upper, float puff, int bands) {
    // A thick covering is tucked in along its edges, so that no gap shows under it.
    const bool thick = puff > 0.012f;
    std::vector<MeshBuilder::Ring> rings;
    // The tuck is left out where the covering reaches the chin or the top, since it has no open
    // edge there.
    if (thick && lower.front > kChin) rings.push_back(RingBetween(lower, upper, 0, -0.01f));
    for (int i = 0; i <= bands; ++i) rings.push_back(RingBetween(lower, upper, float(i) / float(bands), puff));
    if (thick && upper.front < kTop) rings.push_back(RingBetween(lower, upper, 1, -0.01f));
    b.Loft(rings, upper.front >= kTop ? MeshBuilder::Ends::Closed : MeshBuilder::Ends::Open);
}

MeshBuilder::Scope OnFace(MeshBuilder& b, float x, float y, float lift) {
    const float radius = RadiusAt(y);
    // Needs x within the radius at that height. For the eye, 0.074 against about 0.195 gives a yaw
    // of some 22 degrees.
    const float yaw = std::asin(x / radius);
    const float pitch = std::atan2(RadiusAt(y + 0.02f) - RadiusAt(y - 0.02f), 0.04f);
    const Quat facing = Euler(Degrees(pitch), Degrees(yaw), 0);
    return b.At(Compose(Vec3{x, y, std::cos(yaw) * radius * kDepth} + facing * kForward * lift, facing));
}

void Oval(MeshBuilder& b, Vec3 center, Vec2 radii, int sides) {
    const auto upright = b.At(center, {90, 0, 0}, {radii.x, 1, radii.y});
    b.Disc({}, 1, sides);
}

void Peak(MeshBuilder& b, float height, float reach, float droop) {
    const auto flat = b.At({0, height, 0.13f}, {90 + droop, 0, 0});
    b.Smooth(false).Extrude({},
                            {{-0.17f, -0.03f},
                             {-0.15f, reach * 0.65f},
                             {-0.07f, reach},
                             {0.07f, reach},
                             {0.15f, reach * 0.65f},
                             {0.17f, -0.03f}},
                            0.018f);
}

} // namespace magpie::people::head
