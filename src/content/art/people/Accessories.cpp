/*
 * Builds hats, masks and glasses in the space of a head and hangs them on a person. A kind and an
 * index pick an entry of the design table, and its drawing function feeds a deferred mesh that is
 * made once per design and then shared. AddAccessory adds a named child to the head, shows that
 * mesh on it and, for a hat, attaches the component that shrinks the wearer's own headgear. Most
 * designs are layers at slightly different distances from the head, so their depths have to be
 * changed together.
 */
#include "content/art/people/Accessories.h"

#include "content/art/people/HeadShapes.h"
#include "content/art/people/Skeleton.h"
#include "engine/Core.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace magpie::people {
namespace {

using namespace head;

constexpr std::uint32_t kInk = 0x23222E, kGold = 0xFFC53D, kRed = 0xD8383C, kCream = 0xF6F2E8;
constexpr float kMaskDepth = 0.04f; // Clears beards and eyebrows.

/// Puts the wearer's own headgear away while any hat on that head is active.
class Hat final : public Component {
public:
    void OnEnable() override { ShowCrown(); }
    void OnDisable() override { ShowCrown(); }

    // Looks at all children of the head again instead of trusting the event that called it, so
    // with two hats on, switching one off leaves the headgear hidden. The headgear is not a child
    // of the head but is found by name under the head's parent. If either parent or the headgear
    // is absent, nothing happens.
    void ShowCrown() const {
        Object* socket = Owner().Parent();
        Object* crown =
            socket && socket->Parent() ? socket->Parent()->FindChild(skeleton::kNames[skeleton::Crown]) : nullptr;
        if (!crown) return;
        const bool hatted =
            std::ranges::any_of(socket->Children(), [](const Object* o) { return o->ActiveSelf() && o->Get<Hat>(); });
        // The scale stays just above zero, which keeps the transform invertible.
        crown->SetLocalScale(Vec3{hatted ? 1e-3f : 1});
    }
};

void Fedora(MeshBuilder& b) {
    const auto tilt = b.At({0, 0.105f, 0}, {-3, 0, 6});
    // The last profile point drops from 0.19 at the edge to 0.155 on the axis, which makes the
    // dent in the top.
    b.Paint(0x8A6A48).Smooth(false).Lathe(
        {}, {{0.33f, -0.012f}, {0.33f, 0.004f}, {0.21f, 0.02f}, {0.18f, 0.17f}, {0.12f, 0.19f}, {0, 0.155f}}, 12);
    // The band must stay wider than the felt beneath it: at its foot 0.217 against about 0.21.
    b.Paint(kInk).Cone({0, 0.015f, 0}, 0.217f, 0.207f, 0.05f, 12);
    b.Paint(kRed).Rod({0.205f, 0.04f, 0}, {0.23f, 0.18f, -0.08f}, 0.022f, 4, 0.004f);
}

void TopHat(MeshBuilder& b) {
    const auto tilt = b.At({0, 0.115f, 0}, {-5, 0, -5});
    b.Paint(0x34324A).Smooth(false).Lathe({}, {{0.29f, 0}, {0.3f, 0.022f}, {0.195f, 0.018f}, {0.215f, 0.33f}}, 12);
    b.Paint(kRed)
        .Cone({0, 0.018f, 0}, 0.202f, 0.206f, 0.075f, 12)
        .Paint(kGold)
        .Box({0, 0.055f, 0.2f}, {0.06f, 0.06f, 0.012f});
}

void VikingHelmet(MeshBuilder& b) {
    Wrap(b.Paint(0xAEB6C6), {0.11f, 0.08f, 0.03f}, Level(kTop), 0.04f);
    // The rim is 0.01 thicker than the shell, so it stands out where the two overlap.
    Wrap(b.Paint(0xB8823A), {0.095f, 0.055f, 0}, {0.13f, 0.1f, 0.05f}, 0.05f, 1);
    b.Paint(kCream).Mirrored([&] {
        b.Capsule({0.19f, 0.15f, 0}, {0.3f, 0.21f, 0}, 0.052f, 6, 0.04f)
            .Rod({0.305f, 0.21f, 0}, {0.32f, 0.38f, 0.03f}, 0.04f, 6, 0.003f);
    });
}

void GoldCrown(MeshBuilder& b) {
    const auto tilt = b.At({0, 0.125f, 0}, {-4, 0, 7});
    b.Paint(0xA82848).Sphere({0, 0.05f, 0}, {0.19f, 0.11f, 0.19f}, 8);
    b.Glow(kGold, 0.3f).Smooth(false).Cone({}, 0.2f, 0.215f, 0.07f, 12);
    b.Around(6, [&] {
        b.Glow(kGold, 0.3f)
            .Taper({0, 0.065f, 0.195f}, {0.12f, 0.025f}, {0.012f, 0.012f}, 0.12f, {0, 0.03f})
            .Sphere({0, 0.19f, 0.225f}, 0.02f, 4);
        b.Glow(0x3CC8F0, 0.5f).Sphere({0, 0.036f, 0.207f}, 0.021f, 4);
    });
}

/// Eyes painted on a mask that hides the real ones.
void MaskEyes(MeshBuilder& b, std::uint32_t surround, Vec2 size) {
    // Each layer lies 0.002 in front of the one before, starting 0.004 above the mask. Ovals at
    // equal depth would flicker through each other.
    b.Mirrored([&] {
        const auto eye = AtEye(b, kMaskDepth + 0.004f);
        Oval(b.Paint(surround), {}, size);
        Oval(b.Paint(0xFFFFFF), {0, 0, 0.002f}, {0.036f, 0.03f});
        Oval(b.Paint(kInk), {-0.007f, 0, 0.004f}, {0.02f, 0.024f}, 8);
    });
}

void FullFace(MeshBuilder& b, std::uint32_t color) {
    Wrap(b.Paint(color), Level(kChin), {0.125f, 0.07f, -0.16f}, kMaskDepth, 7);
    b.Sphere({0, -0.042f, 0.2f}, {0.04f, 0.04f, 0.036f}, 6);
}

void Bandana(MeshBuilder& b) {
    // The cloth lies at kMaskDepth + 0.006 and its dots at + 0.008, so a change to one needs the
    // same change to the other.
    Wrap(b.Paint(kRed), {-0.17f, -0.15f, -0.1f}, {-0.02f, -0.035f, -0.06f}, kMaskDepth + 0.006f, 3);
    // The hanging corner tapers to a point in front, and the sphere at negative z is the knot
    // behind the head.
    b.Rod({0, -0.13f, 0.1f}, {0, -0.32f, 0.17f}, 0.12f, 6, 0.005f).Sphere({0, -0.08f, -0.225f}, 0.04f, 5);
    for (const Vec2 dot :
         {Vec2{0, -0.075f}, {-0.085f, -0.06f}, {0.085f, -0.06f}, {-0.045f, -0.115f}, {0.045f, -0.115f}}) {
        const auto placed = OnFace(b, dot.x, dot.y, kMaskDepth + 0.008f);
        Oval(b.Paint(kCream), {}, Vec2{0.013f}, 6);
    }
}

void HockeyMask(MeshBuilder& b) {
    FullFace(b, kCream);
    MaskEyes(b, kInk, {0.052f, 0.048f});
    b.Mirrored([&] {
        // Three holes on one side become six through the mirroring.
        for (const Vec2 hole : {Vec2{0.022f, -0.075f}, {0.066f, -0.085f}, {0.022f, -0.12f}}) {
            const auto placed = OnFace(b, hole.x, hole.y - 0.012f, kMaskDepth + 0.002f);
            Oval(b.Paint(kInk), {}, Vec2{0.011f}, 6);
        }
        const auto chevron = OnFace(b, 0.025f, 0.085f, kMaskDepth + 0.002f);
        b.Paint(kRed).Face({{-0.025f, -0.025f, 0}, {0.035f, 0.025f, 0}, {0.005f, 0.025f, 0}});
    });
}

void ClownMask(MeshBuilder& b) {
    FullFace(b, 0xFFFFFF);
    MaskEyes(b, 0x2E8BE6, {0.05f, 0.07f});
    b.Paint(kRed).Sphere({0, -0.04f, 0.235f}, 0.046f, 7);
    b.Tube({{-0.1f, -0.08f, 0.19f}, {-0.05f, -0.125f, 0.197f}, {0.05f, -0.125f, 0.197f}, {0.1f, -0.08f, 0.19f}}, 0.018f,
           4);
    b.Paint(0x3DD68C).Mirrored([&] { b.Sphere({0.22f, 0.07f, 0}, 0.075f, 6); });
}

void FoxMask(MeshBuilder& b) {
    constexpr std::uint32_t kFur = 0xF07A24;
    FullFace(b, kFur);
    MaskEyes(b, kInk, {0.046f, 0.038f});
    b.Paint(kCream)
        .Rod({0, -0.085f, 0.16f}, {0, -0.07f, 0.32f}, 0.09f, 6, 0.025f)
        .Paint(kInk)
        .Sphere({0, -0.06f, 0.325f}, 0.03f, 5);
    // AccessoryMesh starts each design with smoothing on; it is switched off here to give the
    // cheeks and ears hard edges.
    b.Smooth(false).Mirrored([&] {
        b.Paint(kCream).Rod({0.11f, -0.08f, 0.12f}, {0.27f, -0.1f, 0.08f}, 0.065f, 4, 0.003f);
        b.Paint(kFur).Rod({0.12f, 0.11f, 0.11f}, {0.2f, 0.31f, 0.1f}, 0.07f, 4, 0.003f);
    });
}

/// A pair of spectacles with that outline for each lens.
void Spectacles(MeshBuilder& b, const MeshBuilder::Outline& lens, std::uint32_t rim, std::uint32_t glass,
                float depth = 0.012f) {
    b.Smooth(false).Paint(rim).Box({0, 0.03f, 0.212f}, {0.05f, 0.014f, 0.012f});
    // The rim colour is set inside the mirrored step because that step ends on the white
    // highlight.
    b.Mirrored([&] {
        b.Paint(rim).Tube({{0.14f, 0.03f, 0.185f}, {0.205f, 0.03f, 0.09f}, {0.215f, 0.02f, -0.03f}}, 0.009f, 4);
        const auto eye = b.At({0.08f, 0.012f, 0.202f}, {0, 14, 0});
        b.Extrude({}, lens, depth);
        // The glass is the same outline at 0.8 of the size, so the rim shows around it. Depth
        // keeps its scale of 1 and moves forward by 0.003: with a depth of 0.012 the rim's front
        // is at 0.006, the glass at 0.009 and the highlight at 0.010.
        const auto inner = b.At({0, 0, 0.003f}, {}, {0.8f, 0.8f, 1});
        b.Glow(glass, 0.45f).Extrude({}, lens, depth);
        b.Glow(0xFFFFFF, 0.6f).Panel({0.018f, 0.018f, depth / 2 + 0.001f}, Vec2{0.016f});
    });
}

/// A regular outline whose every second corner is `inner` from the middle.
MeshBuilder::Outline Radial(int corners, float outer, float inner) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * float(i) / float(corners);
        // Corner 0 points straight up and the rest follow clockwise, like the outline in Shades.
        // With 10 corners, corner 1 is at 36 degrees and uses `inner`, so the star has five
        // points. Equal radii give a plain polygon. A star needs an even count, or two outer
        // corners meet at the seam.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? inner : outer));
    }
    return outline;
}

void Shades(MeshBuilder& b) {
    Spectacles(b,
               {{-0.062f, 0.052f},
                {0.074f, 0.056f},
                {0.066f, -0.022f},
                {0.036f, -0.052f},
                {-0.034f, -0.052f},
                {-0.058f, -0.018f}},
               kInk, 0x34406A);
}
void RoundGlasses(MeshBuilder& b) { Spectacles(b, Radial(10, 0.064f, 0.064f), kGold, 0xF08A5C); }
void StarGlasses(MeshBuilder& b) { Spectacles(b, Radial(10, 0.098f, 0.056f), 0xFF4FA0, 0x6A3CC8); }
void NightGoggles(MeshBuilder& b) {
    Wrap(b.Paint(0x3A4436), {-0.01f, 0, 0}, Level(0.05f), 0.026f, 1);
    // The large depth turns the lenses into tubes that reach 0.055 to either side of the eye's
    // plane.
    Spectacles(b, Radial(8, 0.062f, 0.062f), 0x3A4436, 0x5CFF8C, 0.11f);
}

struct Design {
    const char* name;
    void (*draw)(MeshBuilder&);
};

// Rows follow the order of Accessory, whose value is the row index. A row with too few entries
// would still compile and leave null names and functions.
constexpr Design kDesigns[][kAccessoriesPerKind]{
    {{"Fedora", Fedora}, {"Top Hat", TopHat}, {"Viking", VikingHelmet}, {"Crown", GoldCrown}},
    {{"Bandana", Bandana}, {"Hockey", HockeyMask}, {"Clown", ClownMask}, {"Fox", FoxMask}},
    {{"Shades", Shades}, {"Rounds", RoundGlasses}, {"Stars", StarGlasses}, {"Night Vision", NightGoggles}},
};

// The index wraps, so 5 gives entry 1 and -1 gives entry 3. The kind is not checked and must be
// one of the enumerators.
const Design& DesignOf(Accessory kind, int index) { return kDesigns[int(kind)][unsigned(index) % kAccessoriesPerKind]; }

} // namespace

const char* AccessoryName(Accessory kind, int index) { return DesignOf(kind, index).name; }

MeshPtr AccessoryMesh(Accessory kind, int index) {
    // The address of a design in the static table is its key, so indices that wrap to the same
    // design, such as 1 and 5, share one mesh. Entries are kept until the program ends.
    static std::map<const Design*, MeshPtr> meshes;
    const Design* design = &DesignOf(kind, index);
    MeshPtr& mesh = meshes[design];
    // The lambda holds a pointer into the static table, so it stays valid however late the drawing
    // runs.
    if (!mesh) mesh = MeshBuilder::Deferred([design](MeshBuilder& b) { design->draw(b.Smooth()); });
    return mesh;
}

Object& AddAccessory(Object& head, Accessory kind, int index) {
    Object& accessory = head.AddChild(AccessoryName(kind, index));
    ShowMesh(accessory, AccessoryMesh(kind, index));
    // Masks and glasses leave the wearer's headgear as it is.
    if (kind == Accessory::Hat) accessory.Add<Hat>();
    return accessory;
}

} // namespace magpie::people
