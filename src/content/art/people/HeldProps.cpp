/*
 * Draws the things a person can hold and hangs them on a socket. Each drawing function works
 * around the grip as its origin, and DesignOf pairs it with a name and a tip. AddHeldProp then
 * looks up the design, shows its mesh on a new child and marks the tip with a child of its own.
 */
#include "content/art/people/HeldProps.h"

#include "content/art/MeshBuilder.h"
#include "engine/core/Object.h"

namespace magpie::people {
namespace {

constexpr std::uint32_t kGunmetal = 0x4A5062, kBlack = 0x26262E, kSteel = 0xC8D0DC, kWood = 0x9A6238,
                        kYellow = 0xFFC53D;

void Torch(MeshBuilder& b) {
    b.Paint(kGunmetal).Rod({0, 0.03f, -0.03f}, {0, 0.03f, 0.14f}, 0.024f, 8);
    b.Paint(kYellow).Rod({0, 0.03f, 0.13f}, {0, 0.03f, 0.21f}, 0.032f, 8, 0.055f);
    b.Glow(0xFFF6D0).Rod({0, 0.03f, 0.21f}, {0, 0.03f, 0.215f}, 0.047f, 8);
}

// The shared shape of Pistol and Taser, which differ only in colours. The muzzle ends at 0.215,
// and the tips of both designs lie just in front of it at 0.22.
void Handgun(MeshBuilder& b, std::uint32_t body, std::uint32_t muzzle) {
    b.Paint(kBlack)
        .Beam({0, -0.07f, -0.02f}, {0, 0.06f, 0.005f}, {0.036f, 0.055f})
        .Box({0, 0.112f, 0.17f}, {0.01f, 0.014f, 0.016f});
    b.Paint(body).Box({0, 0.078f, 0.075f}, {0.044f, 0.056f, 0.23f}, 0.008f);
    b.Paint(muzzle).Box({0, 0.078f, 0.2f}, {0.032f, 0.036f, 0.03f});
}
void Pistol(MeshBuilder& b) { Handgun(b, 0x8A92A6, kBlack); }
void Taser(MeshBuilder& b) { Handgun(b, kYellow, 0x4CC8FF); }

void Rifle(MeshBuilder& b) {
    b.Paint(kGunmetal)
        .Box({0, 0.08f, 0.09f}, {0.05f, 0.075f, 0.3f}, 0.008f)
        .Rod({0, 0.09f, 0.4f}, {0, 0.09f, 0.62f}, 0.014f);
    b.Paint(kWood)
        .Box({0, 0.08f, 0.33f}, {0.056f, 0.062f, 0.2f}, 0.01f)
        .Beam({0, 0.075f, -0.05f}, {0, 0.045f, -0.24f}, {0.04f, 0.085f});
    b.Paint(kBlack)
        .Beam({0, -0.06f, -0.02f}, {0, 0.05f, 0}, {0.034f, 0.05f})
        .Beam({0, 0.05f, 0.14f}, {0, -0.1f, 0.19f}, {0.03f, 0.065f});
    b.Box({0, 0.118f, 0.57f}, {0.008f, 0.04f, 0.014f}).Box({0, 0.125f, 0.02f}, {0.024f, 0.02f, 0.02f});
}

void Baton(MeshBuilder& b) {
    b.Paint(kBlack)
        .Capsule({0, -0.08f, 0}, {0, 0.48f, 0}, 0.02f, 6, 0.028f)
        .Paint(kSteel)
        .Cylinder({0, 0.08f, 0}, 0.032f, 0.02f, 6);
}

void Axe(MeshBuilder& b) {
    b.Paint(kWood).Rod({0, -0.14f, 0}, {0, 0.68f, 0}, 0.022f);
    // The red head and the steel edge share the corners at 0.15, which joins them without a gap;
    // move these in both outlines.
    b.Paint(0xD8383C).Profile(
        {0, 0.58f, 0}, {{-0.12f, 0}, {-0.03f, 0.055f}, {0.15f, 0.085f}, {0.15f, -0.11f}, {-0.03f, -0.055f}}, 0.046f);
    b.Paint(kSteel).Profile(
        {0, 0.58f, 0}, {{0.15f, 0.085f}, {0.21f, 0.11f}, {0.235f, -0.01f}, {0.2f, -0.15f}, {0.15f, -0.11f}}, 0.024f);
}

void Knife(MeshBuilder& b) {
    b.Paint(kBlack).Rod({0, -0.07f, 0}, {0, 0.07f, 0}, 0.018f).Box({0, 0.075f, 0}, {0.025f, 0.014f, 0.08f});
    b.Paint(kSteel).Profile({}, {{-0.018f, 0.08f}, {-0.018f, 0.3f}, {0.026f, 0.22f}, {0.026f, 0.08f}}, 0.008f);
}

void Phone(MeshBuilder& b) {
    // The glowing box is 0.003 thicker than the body, so it shows on both faces, and smaller the
    // other ways, which leaves a dark frame.
    b.Paint(kBlack)
        .Box({0, 0.04f, 0.05f}, {0.02f, 0.1f, 0.18f})
        .Glow(0x8AD0FF)
        .Box({0, 0.04f, 0.05f}, {0.023f, 0.082f, 0.15f});
}

void LootSack(MeshBuilder& b) {
    // Moves everything drawn below it, so the scope has to stay in a named variable until the
    // function ends.
    const auto slung = b.At({0, -0.38f, -0.22f}, {16, 180, 8});
    b.Smooth().Paint(0xC8A46A).Lathe(
        {}, {{0.08f, 0}, {0.2f, 0.05f}, {0.245f, 0.2f}, {0.19f, 0.38f}, {0.05f, 0.5f}, {0.11f, 0.6f}}, 10);
    b.Paint(0x6A4628)
        .Torus({0, 0.5f, 0}, 0.058f, 0.018f, 6, 4)
        .Paint(0x2A6A3A)
        .Lettering({0, 0.22f, 0.24f}, "$", 0.17f);
}

struct Design {
    const char* name;
    MeshPtr mesh;
    Vec3 tip;
};

const Design& DesignOf(HeldProp prop) {
    // Indexed by the value of HeldProp, so the order has to match that enum, and each prop needs
    // an entry or the lookup runs past the end. The table is built on the first call, and people
    // with the same prop share its mesh.
    static const Design designs[]{
        {"Torch", MeshBuilder::Deferred(Torch), {0, 0.03f, 0.22f}},
        {"Pistol", MeshBuilder::Deferred(Pistol), {0, 0.078f, 0.22f}},
        {"Taser", MeshBuilder::Deferred(Taser), {0, 0.078f, 0.22f}},
        {"Rifle", MeshBuilder::Deferred(Rifle), {0, 0.09f, 0.62f}},
        {"Baton", MeshBuilder::Deferred(Baton), {0, 0.48f, 0}},
        {"Axe", MeshBuilder::Deferred(Axe), {0, 0.58f, 0.15f}},
        {"Knife", MeshBuilder::Deferred(Knife), {0, 0.3f, 0}},
        {"Phone", MeshBuilder::Deferred(Phone), {0, 0.04f, 0.05f}},
        {"LootSack", MeshBuilder::Deferred(LootSack), {0, 0.2f, -0.06f}},
    };
    return designs[int(prop)];
}

} // namespace

Object& AddHeldProp(Object& socket, HeldProp prop) {
    const Design& design = DesignOf(prop);
    Object& held = socket.AddChild(design.name);
    ShowMesh(held, design.mesh);
    // Gives other code a point to find by name, such as the end of a barrel, which follows the
    // prop as it moves.
    held.AddChild("Tip", design.tip);
    return held;
}

} // namespace magpie::people
