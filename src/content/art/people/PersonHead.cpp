/*
 * Models a person's head in layers, each a little further out than the one below: skin, then beard
 * and hair, then hat. `DrawHead` spreads the work over four joints, so that eyes, mouth and
 * headgear can move apart from the skull. The helpers share the builder's state: a joint or colour
 * lasts until the next change, and a placement lasts as long as the scope object that holds it,
 * which is why those are kept in named variables.
 */
#include "content/art/people/HeadShapes.h"
#include "content/art/people/PersonMesh.h"
#include "content/art/people/Skeleton.h"
#include "content/art/people/Swatch.h"

namespace magpie::people {
namespace {

using namespace head;
using enum Swatch;

/// Draws about the middle of the head, on a joint that sits at `place` in the head joint.
MeshBuilder::Scope OnJoint(MeshBuilder& b, skeleton::Joint joint, Vec3 place) {
    // Subtracting `place` cancels the joint's own offset, so parts can be drawn in the same
    // coordinates whichever joint carries them. The caller has to keep the returned scope while it
    // draws.
    b.Joint(joint);
    return b.At(skeleton::kHeadCenter - place);
}

void DrawEyes(MeshBuilder& b, const PersonShape& shape) {
    const auto joint = OnJoint(b, skeleton::Eyes, skeleton::kEyes);
    const float tall = shape.mood == Mood::Friendly ? 0.046f : 0.037f;
    b.Mirrored([&] {
        const auto eye = AtEye(b, 0.011f);
        // The four ovals lie 0.001 apart in depth, so that none flickers through another. The dark
        // one is raised by more than it is enlarged, so it shows as a line above the white and
        // hides behind it below.
        Oval(Use(b, Dark), {0, 0.004f, -0.001f}, {0.043f, tall + 0.003f});
        Oval(Use(b, White), {}, {0.04f, tall});
        Oval(Use(b, Dark), {-0.008f, -0.001f, 0.001f}, {0.022f, 0.028f}, 8);
        Oval(Use(b, White), {-0.001f, 0.01f, 0.002f}, {0.008f, 0.008f}, 4);
        if (shape.lashes) Use(b, Dark).Face({{0.04f, 0.012f, 0}, {0.066f, tall + 0.004f, 0}, {0.016f, tall, 0}});
    });
}

void DrawMouth(MeshBuilder& b, const PersonShape& shape) {
    const auto joint = OnJoint(b, skeleton::Mouth, skeleton::kMouth);
    // A full beard stands 0.024 off the face, so the mouth moves out to 0.026 to lie on top of it,
    // and turns white.
    const auto lips = OnFace(b, 0, -0.1f, shape.beard == Beard::Full ? 0.026f : 0.004f);
    // Corner heights against a lower lip at -0.011: both at 0.012 for a smile, both at -0.01 for a
    // stern line, and one at 0.02 for a smirk.
    const float left = shape.mood == Mood::Friendly ? 0.012f : shape.mood == Mood::Sly ? 0.f : -0.01f;
    const float right = shape.mood == Mood::Sly ? 0.02f : left;
    Use(b, shape.beard == Beard::Full ? White : shape.lashes ? Blush : Dark, shape.lashes ? 0.6f : 1);
    b.Face({{-0.046f, left, 0},
            {-0.022f, -0.011f, 0},
            {0.022f, -0.011f, 0},
            {0.048f, right, 0},
            {0.02f, 0.004f, 0},
            {-0.02f, 0.002f, 0}});
}

void DrawFace(MeshBuilder& b, const PersonShape& shape) {
    Wrap(Use(b, Skin), Level(kChin), Level(kTop), 0, 7);
    Use(b, Blush).Sphere({0, -0.042f, 0.183f}, Vec3{0.03f, 0.027f, 0.034f} * (shape.lashes ? 0.75f : 1), 6);
    b.Mirrored([&] {
        Use(b, Skin, 0.92f).Sphere({0.195f, -0.015f, -0.005f}, {0.026f, 0.045f, 0.034f}, 5);
        // Degrees of tilt about the brow's own middle: 17 drops the inner ends into a scowl and -6
        // lifts them. The mirrored side tilts the other way.
        const float frown = shape.mood == Mood::Stern ? 17.f : shape.mood == Mood::Sly ? 9.f : -6.f;
        const auto brow = OnFace(b, 0.076f, shape.mood == Mood::Friendly ? 0.082f : 0.066f, 0.018f);
        const auto slant = b.At({}, {0, 0, frown});
        Use(b, Swatch::Hair, 0.8f).Panel({}, {0.082f, shape.lashes ? 0.013f : 0.022f});
    });
    if (shape.eyeMask) Wrap(Use(b, Dark), {-0.04f, -0.005f, 0}, {0.066f, 0.04f, 0.04f}, 0.007f, 2);

    if (shape.beard == Beard::Stubble) Wrap(Use(b, Stubble), Level(kChin), {-0.068f, -0.04f, -0.17f}, 0.005f, 4);
    if (shape.beard == Beard::Full) Wrap(Use(b, Swatch::Hair), Level(kChin), {-0.075f, 0.01f, -0.12f}, 0.024f, 4);
    if (shape.beard == Beard::Moustache)
        b.Mirrored([&] {
            Use(b, Swatch::Hair).Rod({0, -0.07f, 0.182f}, {0.088f, -0.088f, 0.162f}, 0.023f, 5, 0.008f);
        });
}

/// The part that stays under any hat.
void DrawHair(MeshBuilder& b, const PersonShape& shape) {
    using people::Hair;
    // Plain `Hair` means the hairstyle here, because of the `using` above, so the colour needs its
    // full name.
    Use(b, Swatch::Hair);
    if (shape.hair == Hair::Bald || shape.hair == Hair::Mohawk) return;
    if (shape.hair == Hair::Bob) {
        Wrap(b, {0.105f, -0.13f, -0.16f}, Level(kTop), 0.028f, 5);
        return;
    }
    Wrap(b, {0.125f, 0.025f, -0.13f}, Level(kTop), 0.02f, 4);
    if (shape.hair == Hair::Ponytail) {
        b.Sphere({0, 0.02f, -0.24f}, 0.062f, 6).Rod({0, 0.01f, -0.255f}, {0, -0.25f, -0.29f}, 0.06f, 6, 0.012f);
    }
}

/// The part that a hat would flatten.
void DrawHairdo(MeshBuilder& b, const PersonShape& shape) {
    using people::Hair;
    Use(b, Swatch::Hair);
    switch (shape.hair) {
    case Hair::Quiff: b.Capsule({-0.06f, 0.175f, 0.11f}, {0.06f, 0.205f, 0.14f}, 0.058f, 6, 0.07f); break;
    case Hair::Ponytail:
    case Hair::Bob: b.Capsule({0.05f, 0.16f, 0.125f}, {-0.135f, 0.105f, 0.125f}, 0.052f, 6, 0.03f); break;
    case Hair::Bun: b.Sphere({0, 0.23f, -0.11f}, 0.085f, 7); break;
    case Hair::Curly:
        b.Sphere({0, 0.22f, -0.02f}, {0.15f, 0.1f, 0.15f}, 6);
        for (const float yaw : {-35.f, 35.f, 100.f, 180.f, -100.f})
            b.Sphere(Euler(0, yaw, 0) * Vec3{0, std::abs(yaw) < 90 ? 0.205f : 0.165f, 0.115f}, 0.09f, 5);
        break;
    case Hair::Mohawk:
        // Five spikes in a row from front to back. Each tip lies 8 degrees behind its root, as 30
        // does behind 38, so they sweep backwards.
        for (const float pitch : {38.f, 12.f, -14.f, -40.f, -66.f})
            b.Rod(Euler(pitch, 0, 0) * kUp * 0.17f, Euler(pitch - 8, 0, 0) * kUp * 0.33f, 0.06f, 4, 0.008f);
        break;
    case Hair::Bald:
    case Hair::Short: break;
    }
}

void DrawHeadgear(MeshBuilder& b, Headgear headgear) {
    // The hats that wrap the head stand at least 0.034 off it, clear of the thickest cap of hair
    // at 0.028.
    Use(b, Gear);
    switch (headgear) {
    case Headgear::None: break;
    case Headgear::Beanie:
        Wrap(b, {0.13f, 0.1f, 0.05f}, Level(kTop), 0.036f);
        Wrap(Use(b, Gear, 0.78f), {0.095f, 0.055f, -0.01f}, {0.145f, 0.115f, 0.06f}, 0.048f, 1);
        Use(b, Gear, 0.9f).Sphere({0, 0.25f, -0.02f}, 0.042f, 5);
        break;
    case Headgear::FlatCap: {
        Peak(Use(b, Gear, 0.75f), 0.125f, 0.15f, 10);
        const auto tilt = b.At({0, 0.16f, 0.015f}, {-4, 0, 5});
        Use(b, Gear).Sphere({}, {0.225f, 0.085f, 0.24f}, 10);
        break;
    }
    case Headgear::BaseballCap:
        Wrap(b, {0.105f, 0.07f, 0.03f}, Level(kTop), 0.034f);
        Peak(Use(b, Trim), 0.122f, 0.2f, 4);
        break;
    case Headgear::PeakedCap: {
        Peak(Use(b, Dark), 0.125f, 0.16f, 14);
        const auto tilt = b.At({0, 0.1f, 0}, {-7, 0, 0});
        Use(b, Dark).Smooth(false).Lathe({}, {{0.208f, 0}, {0.205f, 0.05f}}, 12);
        Use(b, Gear).Lathe({}, {{0.2f, 0.05f}, {0.25f, 0.115f}, {0.17f, 0.15f}}, 12);
        Oval(Use(b, Gold), {0, 0.07f, 0.236f}, {0.032f, 0.038f}, 6);
        break;
    }
    case Headgear::Helmet:
        Wrap(b, {0.1f, -0.05f, -0.09f}, Level(kTop), 0.042f, 4);
        Peak(Use(b, Trim), 0.125f, 0.14f, -18);
        break;
    case Headgear::Headband: Wrap(b, {0.1f, 0.07f, 0.03f}, {0.14f, 0.115f, 0.08f}, 0.034f, 1); break;
    }
}

} // namespace

void DrawHead(MeshBuilder& b, const PersonShape& shape) {
    DrawEyes(b, shape);
    DrawMouth(b, shape);
    const auto joint = OnJoint(b, skeleton::Head, {});
    DrawFace(b, shape);
    DrawHair(b, shape);
    // The crown joint sits at the origin of the head joint, so the placement made for the head
    // still holds and only the joint changes. The hat, and the hair it would flatten, move with
    // this joint.
    b.Joint(skeleton::Crown);
    if (shape.headgear == Headgear::None || shape.headgear == Headgear::Headband) DrawHairdo(b, shape);
    DrawHeadgear(b, shape.headgear);
}

} // namespace magpie::people
