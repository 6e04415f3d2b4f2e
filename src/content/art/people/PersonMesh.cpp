/*
 * Builds a person's meshes from simple solids, each tied to a skeleton joint and painted with a
 * swatch rather than a fixed colour. Trunk holds the body's outline as a curve over height, and
 * clothes and gear ask it for rings or surface points so that they follow the build. Limbs are
 * written for the right side, and DrawPair repeats them mirrored on the left. The builder carries
 * paint and joint from call to call, so the order of drawing matters. Both entry points hand their
 * recipe to SwatchedMesh.
 */
#include "content/art/people/PersonMesh.h"

#include "content/art/people/Skeleton.h"
#include "content/art/people/Swatch.h"
#include "engine/animation/Curve.h"

#include <map>

namespace magpie::people {
namespace {

using enum Swatch;
using Ends = MeshBuilder::Ends;

constexpr int kLimbSides = 6;
constexpr float kArmRadius = 0.066f;
constexpr float kHem = -0.07f, kCollar = 0.47f;

/// A person's trunk in the chest joint's space, and the things that lie on it.
class Trunk {
public:
    Trunk(MeshBuilder& b, const PersonShape& shape) : b_(b) {
        // Half the width, half the depth, and how far forwards the middle lies.
        const float s = shape.shoulders, w = shape.belly, paunch = std::max(w - 1, 0.f) * 0.06f;
        // Belly scales the lower keys, shoulders the upper ones, and the key at 0.21 takes their
        // sum. The paunch needs a belly above 1: at 1.5 it moves the middle forwards by 0.03 at
        // height 0.07, and by half that at the keys on either side.
        profile_ = {{{-0.2f, {0.12f * w, 0.09f * w, 0}},
                     {kHem, {0.19f * w, 0.14f * w, paunch / 2}},
                     {0.07f, {0.18f * w, 0.142f * w, paunch}},
                     {0.21f, {0.1f * (s + w), 0.075f * (s + w), paunch / 2}},
                     {0.34f, {0.215f * s, 0.14f * s, 0}},
                     {0.425f, {0.185f * s, 0.11f * s, 0}},
                     {kCollar, {0.07f, 0.07f, 0}}},
                    Interpolation::Linear};
    }

    /// All the way round, between two heights.
    void Band(float from, float to, float puff = 0) const {
        std::vector<MeshBuilder::Ring> rings;
        for (const float y : Heights(from, to)) rings.push_back(RingAt(y, puff));
        // The comparison is exact, so pass kHem itself to get a closed band. The belt starts 0.005
        // lower and stays open.
        b_.Loft(rings, from == kHem ? Ends::Closed : Ends::Open);
    }

    /// Down the middle of the front, with half widths at the bottom and the top.
    void Strip(float from, float to, float bottom, float top, float lift) const {
        const auto heights = Heights(from, to);
        // The lift keeps a strip clear of what lies beneath and orders the layers: a shirt front
        // at 0.003 lies under a tie at 0.007.
        const auto edge = [&](float y, float side) {
            return Vec3{side * Lerp(bottom, top, InverseLerp(from, to, y)), y, Front(y) + lift};
        };
        for (std::size_t i = 1; i < heights.size(); ++i)
            b_.Face({edge(heights[i - 1], -1), edge(heights[i - 1], 1), edge(heights[i], 1), edge(heights[i], -1)});
    }

    /// The origin on the surface, `yaw` degrees round from the front, with +Z pointing out.
    MeshBuilder::Scope At(float yaw, float y) const {
        // The placement lasts as long as the returned scope, so keep that in a variable while
        // drawing.
        const Vec3 size = profile_.Evaluate(y), out = Euler(0, yaw, 0) * kForward;
        // The drawn ring has ten flat sides whose middles lie at about 0.95 of the ellipse, so
        // 0.97 falls between the sides and the corners.
        const Vec3 place{out.x * size.x * 0.97f, y, out.z * size.y * 0.97f + size.z};
        // An ellipse's normal divides by the half axes where its point multiplies by them. Using
        // `out` alone would tilt patches on a trunk that is wider than it is deep.
        return b_.At(Compose(place, LookRotation({out.x / size.x, 0, out.z / size.y})));
    }

    MeshBuilder::Ring RingAt(float y, float puff) const {
        const Vec3 size = profile_.Evaluate(y);
        MeshBuilder::Ring ring;
        for (int i = 0; i < kSides; ++i) {
            // The half step puts corners 18 degrees either side of the front, which makes the
            // front a flat facet for strips to lie on.
            const float angle = 2 * kPi * (float(i) + 0.5f) / kSides;
            ring.push_back({std::sin(angle) * (size.x + puff), y, std::cos(angle) * (size.y + puff) + size.z});
        }
        return ring;
    }

private:
    static constexpr int kSides = 10;

    float Front(float y) const { return RingAt(y, 0).front().z; }

    std::vector<float> Heights(float from, float to) const {
        std::vector<float> heights{from};
        // The profile is linear, so rings at the keys in between follow it exactly. The strict
        // tests stop an end that is itself a key from appearing twice: hem to collar gives -0.07,
        // 0.07, 0.21, 0.34, 0.425 and 0.47.
        for (const auto& key : profile_.Keys())
            if (key.time > from && key.time < to) heights.push_back(key.time);
        heights.push_back(to);
        return heights;
    }

    MeshBuilder& b_;
    Curve<Vec3> profile_;
};

void DrawCollar(MeshBuilder& b, Swatch swatch, float shade = 1) {
    Use(b, swatch, shade).Lathe({}, {{0.115f, 0.44f}, {0.1f, 0.495f}}, 8);
}

void DrawBelt(MeshBuilder& b, const Trunk& trunk) {
    Use(b, Dark);
    trunk.Band(kHem - 0.005f, -0.015f, 0.008f);
    Use(b, Gold);
    trunk.Strip(kHem, -0.02f, 0.032f, 0.032f, 0.012f);
}

/// A flat patch, `yaw` degrees round the trunk.
void DrawPatch(MeshBuilder& b, const Trunk& trunk, float yaw, float y, Vec2 size, float thickness = 0.02f) {
    const auto placed = trunk.At(yaw, y);
    b.Smooth(false).Box({}, {size, thickness});
}

void DrawShirtAndTie(MeshBuilder& b, const Trunk& trunk, Swatch shirt) {
    DrawCollar(b, shirt);
    trunk.Strip(0.14f, 0.45f, 0.004f, 0.075f, 0.003f);
    Use(b, Gear);
    trunk.Strip(0.17f, 0.45f, 0.026f, 0.013f, 0.007f);
}

void DrawOutfit(MeshBuilder& b, const Trunk& trunk, Outfit outfit) {
    if (outfit == Outfit::Stripes) {
        // An odd count makes the first and last stripes both Top. Neighbours work out their shared
        // height with the same sum, so no gap opens between them.
        constexpr int kStripes = 7;
        for (int i = 0; i < kStripes; ++i) {
            Use(b, i % 2 ? Trim : Top);
            trunk.Band(Lerp(kHem, kCollar, float(i) / kStripes), Lerp(kHem, kCollar, float(i + 1) / kStripes));
        }
    } else {
        Use(b, Top);
        trunk.Band(kHem, kCollar);
    }

    switch (outfit) {
    case Outfit::Stripes: DrawCollar(b, Top); break;
    case Outfit::Sweater:
        DrawCollar(b, Trim);
        trunk.Band(0.22f, 0.28f, 0.003f);
        break;
    case Outfit::TShirt:
        Use(b, Trim);
        trunk.Strip(0.19f, 0.32f, 0.055f, 0.055f, 0.003f);
        break;
    case Outfit::Hoodie:
        Use(b, Top, 0.8f).Sphere({0, 0.455f, -0.085f}, {0.185f, 0.09f, 0.16f}, 7);
        trunk.Strip(-0.03f, 0.1f, 0.085f, 0.06f, 0.004f);
        Use(b, Trim).Mirrored([&] { DrawPatch(b, trunk, 13, 0.31f, {0.014f, 0.15f}); });
        break;
    case Outfit::Jacket:
        DrawCollar(b, Top, 0.75f);
        Use(b, Trim);
        trunk.Strip(kHem, 0.45f, 0.025f, 0.06f, 0.003f);
        DrawBelt(b, trunk);
        break;
    case Outfit::Suit:
        DrawShirtAndTie(b, trunk, Trim);
        DrawPatch(Use(b, Trim), trunk, -36, 0.3f, {0.05f, 0.02f});
        break;
    case Outfit::Dress:
        DrawCollar(b, Trim);
        trunk.Band(-0.02f, 0.04f, 0.004f);
        break;
    case Outfit::Uniform:
        DrawShirtAndTie(b, trunk, Top);
        DrawBelt(b, trunk);
        DrawPatch(Use(b, Gold), trunk, -34, 0.3f, {0.05f, 0.06f});
        DrawPatch(Use(b, Trim), trunk, 34, 0.3f, {0.07f, 0.022f});
        DrawPatch(Use(b, Trim), trunk, 180, 0.28f, {0.17f, 0.06f});
        DrawPatch(Use(b, Dark), trunk, 70, -0.08f, {0.07f, 0.13f}, 0.08f);
        break;
    case Outfit::Armour:
        Use(b, Gear);
        trunk.Band(0.02f, 0.42f, 0.014f);
        DrawBelt(b, trunk);
        // The padding of 0.014 would bury a patch of the default thickness, of which only about
        // 0.01 stands out. Half of 0.045 clears it.
        for (const float yaw : {0.f, 180.f}) DrawPatch(Use(b, Trim), trunk, yaw, 0.29f, {0.16f, 0.05f}, 0.045f);
        for (const float yaw : {-26.f, 26.f}) DrawPatch(Use(b, Gear, 0.7f), trunk, yaw, 0.11f, {0.09f, 0.11f}, 0.08f);
        break;
    case Outfit::Jumpsuit:
        DrawCollar(b, Top, 0.8f);
        Use(b, Trim);
        trunk.Strip(0.32f, 0.45f, 0.004f, 0.06f, 0.003f);
        DrawPatch(b, trunk, -34, 0.27f, {0.085f, 0.04f});
        DrawPatch(b, trunk, 180, 0.27f, {0.17f, 0.08f});
        break;
    case Outfit::Vest:
        Use(b, Skin);
        trunk.Strip(0.3f, 0.46f, 0.045f, 0.09f, 0.003f);
        Use(b, Gold).Torus({0, 0.445f, 0.02f}, 0.125f, 0.016f, 8, 3);
        DrawBelt(b, trunk);
        break;
    }
}

void DrawBackpack(MeshBuilder& b, const Trunk& trunk) {
    const auto placed = trunk.At(180, 0.23f);
    Use(b, Gear).Smooth(false).Box({0, 0, 0.06f}, {0.26f, 0.3f, 0.15f}, 0.045f);
    Use(b, Gear, 0.72f).Box({0, 0.085f, 0.075f}, {0.22f, 0.1f, 0.14f});
    Use(b, Gold).Panel({0, 0.04f, 0.147f}, {0.04f, 0.05f});
}

/// Hangs from its joint, rounded at the top so that the joint can bend. `tip` closes the far end.
void DrawLimb(MeshBuilder& b, float length, float radius, float endRadius, float tip = 0) {
    // Pairs of radius and height, from the top down. A tip of 0 closes the end flat; a larger one
    // adds a cone that fills the joint when the next bone bends.
    b.Lathe({},
            {{0, radius * 0.9f},
             {radius * 0.75f, radius * 0.6f},
             {radius, -0.015f},
             {endRadius, -length},
             {0, -length - tip}},
            kLimbSides);
}

void DrawArm(MeshBuilder& b, const PersonShape& shape, int side) {
    using namespace skeleton;
    const Outfit outfit = shape.outfit;
    const bool sleeveless = outfit == Outfit::Vest;
    const bool shortSleeves =
        sleeveless || outfit == Outfit::TShirt || outfit == Outfit::Dress || outfit == Outfit::Jumpsuit;
    const float r = kArmRadius * shape.shoulders;

    // The sleeve narrows to 0.94 of `r` at the elbow, so the forearm, which begins at 0.92, starts
    // just inside it.
    DrawLimb(Use(b, sleeveless ? Skin : Top).Joint(Arm + side), kUpperArm, r * 1.12f, r * 0.94f, r / 2);
    if (outfit == Outfit::Stripes) Use(b, Trim).Cone({0, -0.19f, 0}, r * 1.03f, r * 1.08f, 0.075f, kLimbSides);
    if (outfit == Outfit::Uniform) Use(b, Trim).Cone({0, -0.12f, 0}, r * 1.09f, r * 1.12f, 0.035f, kLimbSides);
    if (outfit == Outfit::Armour) Use(b, Gear).Sphere({0.012f, 0, 0}, r * 1.35f, kLimbSides);

    DrawLimb(Use(b, shortSleeves ? Skin : Top).Joint(Forearm + side), kForearm, r * 0.92f, r * 0.74f);
    if (!shortSleeves) Use(b, Trim).Cone({0, -kForearm - 0.004f, 0}, r * 0.82f, r * 0.86f, 0.05f, kLimbSides);
}

void DrawMitten(MeshBuilder& b, const PersonShape& shape, int side) {
    const float r = kArmRadius * shape.shoulders;
    Use(b, Hands).Joint(skeleton::Hand + side).Sphere({0, -0.055f, 0}, Vec3{0.8f, 1.1f, 0.98f} * r, kLimbSides);
    b.Rod({-0.012f, -0.025f, r * 0.5f}, {-0.028f, -0.08f, r * 1.2f}, r * 0.42f, 4, r * 0.3f);
}

/// A loosely closed hand with fingers, for seeing up close.
void DrawHand(MeshBuilder& b, const PersonShape&, int side) {
    // The shape is taken only to match DrawArm's signature, as ArmsMesh puts both in one list. The
    // hand has the same size for every build.
    Use(b, Hands).Joint(skeleton::Hand + side).Sphere({0.008f, -0.04f, 0}, {0.034f, 0.056f, 0.048f}, 10);
    b.Capsule({-0.008f, -0.025f, 0.03f}, {-0.034f, -0.07f, 0.048f}, 0.018f, 8, 0.014f);
    b.Row(4, {0, 0, -0.022f}, [&] {
        b.Capsule({0.018f, -0.065f, 0.033f}, {0.004f, -0.112f, 0.033f}, 0.014f, 8, 0.0125f);
        b.Capsule({0.004f, -0.112f, 0.033f}, {-0.032f, -0.112f, 0.033f}, 0.0125f, 8, 0.011f);
    });
}

void DrawLeg(MeshBuilder& b, const PersonShape& shape, int side) {
    using namespace skeleton;
    const float r = 0.048f * (shape.shoulders + shape.belly) * (shape.outfit == Outfit::Dress ? 0.85f : 1);
    DrawLimb(Use(b, Trousers).Joint(Thigh + side), kThigh, r, r * 0.84f, r / 2);
    DrawLimb(b.Joint(Shin + side), kShin, r * 0.83f, r * 0.68f);

    // Turns a unit circle into an oval, so the radii below are fractions of 0.076 and 0.142. The
    // root softens the shoulders' effect: 1.21 widens the foot by 1.1.
    const auto sole = b.At({0, -kAnkle, 0.04f}, {}, Vec3{0.076f, 1, 0.142f} * Vec3{std::sqrt(shape.shoulders), 1, 1});
    Use(b, Trim).Joint(Foot + side).Lathe({}, {{1.02f, 0}, {1.04f, 0.026f}}, 8);
    // A shear, written column by column, that leans the shoe towards the heel and starts it on top
    // of the sole. At height 0.1 it moves back by 0.22, which the sole's scale makes 0.031, so the
    // middle goes from 0.04 to about 0.009 in front of the ankle.
    const auto heelward = b.At(Mat4{1, 0, 0, 0, 0, 1, -2.2f, 0, 0, 0, 1, 0, 0, 0.026f, 0, 1});
    Use(b, Shoes).Lathe({}, {{1, 0}, {0.95f, 0.05f}, {0.5f, 0.1f}}, 8);
}

// The second pass is reflected in X and passes `kLeft`, so `draw` must add `side` to each joint it
// selects. `mirrored` has to live until that pass ends.
template <class Draw>
void DrawPair(MeshBuilder& b, const PersonShape& shape, Draw draw) {
    draw(b, shape, 0);
    const auto mirrored = b.At({}, {}, {-1, 1, 1});
    draw(b, shape, skeleton::kLeft);
}

void DrawPerson(MeshBuilder& b, const PersonShape& shape) {
    const Trunk trunk(b, shape);
    {
        // Trunk heights are in the chest's space, which starts at the waist, so the ring at -0.2
        // lands at -0.1 from the hips. The block ends this shift before the chest is drawn.
        const auto waist = b.At(skeleton::kWaist);
        Use(b, Trousers).Joint(skeleton::Hips);
        // The trousers run on above the hem, shrinking inside the top, so that bending at the
        // waist opens no gap.
        b.Loft({trunk.RingAt(-0.2f, -0.01f), trunk.RingAt(kHem - 0.03f, -0.008f), trunk.RingAt(0.01f, -0.055f)});
        if (shape.outfit == Outfit::Dress) {
            // The skirt's lower edge is the trunk's outline widened by 0.11 and dropped to 0.26
            // below the hips, short of the knees at 0.37.
            MeshBuilder::Ring hem = trunk.RingAt(kHem, 0.11f);
            for (Vec3& point : hem) point.y = -0.36f;
            Use(b, Top).Loft({hem, trunk.RingAt(kHem + 0.02f, 0)});
        }
    }
    // This also selects the chest joint for the outfit and the backpack, which choose none
    // themselves.
    Use(b, Skin, 0.85f).Joint(skeleton::Chest).Cylinder({0, 0.44f, 0}, 0.072f, 0.1f, kLimbSides);
    DrawOutfit(b, trunk, shape.outfit);
    if (shape.backpack) DrawBackpack(b, trunk);
    for (const auto draw : {DrawArm, DrawMitten, DrawLeg}) DrawPair(b, shape, draw);
    DrawHead(b, shape);
}

} // namespace

MeshPtr PersonMesh(const PersonShape& shape) {
    // A shape's mesh is kept for the rest of the run. Any field that changes the drawing must
    // count in PersonShape's ordering, or two builds would share one mesh.
    static std::map<PersonShape, MeshPtr> meshes;
    MeshPtr& mesh = meshes[shape];
    // The recipe holds its own copy of the shape, as it can run after the caller's is gone.
    if (!mesh) mesh = SwatchedMesh([shape](MeshBuilder& b) { DrawPerson(b, shape); });
    return mesh;
}

MeshPtr ArmsMesh(const PersonShape& shape) {
    return SwatchedMesh([shape](MeshBuilder& b) {
        for (const auto draw : {DrawArm, DrawHand}) DrawPair(b, shape, draw);
    });
}

} // namespace magpie::people
