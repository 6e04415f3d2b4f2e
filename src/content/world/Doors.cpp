/*
 * Draws door leaves of each kind and builds working doors from them. Every drawing function takes
 * a leaf that stands on the origin, centred on X, and shows both of its faces. BuildDoor nests
 * three objects, root, hinge and leaf, so that turning the hinge swings the leaf about its edge
 * while the root stays in the doorway. ReadLeaf gives the kind that DrawLeaf switches on.
 */
#include "content/world/Doors.h"

#include "content/art/MeshBuilder.h"
#include "content/world/Kinds.h"
#include "content/world/Plane.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Json.h"

namespace magpie::world {
namespace {

constexpr std::uint32_t kBrass = 0xE8BC58, kSteel = 0x8E9AAC, kDarkSteel = 0x4E586C;

// The hinge is on the side of -X, and the handle on that of +X.

void DrawPanelled(MeshBuilder& b, Vec2 size, Color paint, bool glazed) {
    b.Paint(paint).Block({}, {size, 0.07f});
    b.MirroredZ([&] {
        // Four panels to a face, 0.01 in front of the slab. Only the upper pair glows when glazed;
        // the paint set at the start of this block is what keeps that glow off the lower ones.
        b.Mirrored([&] {
            b.Paint(paint.Shaded(0.8f)).Panel({size.x * 0.21f, size.y * 0.22f, 0.045f}, size * Vec2{0.3f, 0.27f});
            if (glazed) b.Glow(0xFFD890, 0.8f);
            b.Panel({size.x * 0.21f, size.y * 0.7f, 0.045f}, size * Vec2{0.3f, 0.4f});
        });
        // Outside the mirroring in X, so the handle is on one edge but on both faces.
        b.Paint(kBrass).Panel({size.x / 2 - 0.14f, 1.06f, 0.05f}, {0.09f, 0.26f});
        b.Sphere({size.x / 2 - 0.14f, 1.12f, 0.09f}, 0.05f, 5);
    });
}

void DrawGlazed(MeshBuilder& b, Vec2 size) {
    b.Paint(kDarkSteel).Block({}, {size.x, 0.35f, 0.07f}).Block({0, size.y - 0.12f, 0}, {size.x, 0.12f, 0.07f});
    b.Mirrored([&] { b.Block({size.x / 2 - 0.06f, 0, 0}, {0.12f, size.y, 0.08f}); });
    b.Paint(kBrass).Box({0, 1.1f, 0}, {size.x - 0.2f, 0.06f, 0.14f});
    b.Paint(Color::Hex(0xA8D0F0, 0.3f), Finish::Glass).MirroredZ([&] { b.Panel({0, size.y / 2, 0}, size - 0.1f); });
}

void DrawSteel(MeshBuilder& b, Vec2 size) {
    // The parts are centred on the same plane and grow thicker from slab to window, 0.1 to 0.14,
    // so each shows on both faces without being mirrored.
    b.Paint(kSteel).Block({}, {size, 0.1f});
    b.Paint(kDarkSteel).Block({}, {size.x, 0.35f, 0.12f}).Box({0, size.y * 0.7f, 0}, {0.6f, 0.4f, 0.13f});
    b.Box({size.x / 2 - 0.2f, 1.1f, 0}, {0.2f, 0.32f, 0.2f}, 0.02f);
    b.Paint(0xE8C040).Box({0, 0.42f, 0}, {size.x, 0.1f, 0.11f});
    b.Glow(0x4668B4).Box({0, size.y * 0.7f, 0}, {0.48f, 0.28f, 0.14f});
}

void DrawVault(MeshBuilder& b, Vec2 size) {
    b.Paint(kDarkSteel).Block({}, {size, 0.26f}, 0.03f);
    // The round plate follows the shorter side: a leaf of 1.56 by 2.58 gives 0.78 - 0.06 = 0.72.
    const float radius = std::min(size.x, size.y) / 2 - 0.06f;
    b.MirroredZ([&] {
        // Lathes and cylinders stand along Y, so the space is tipped until Y points out of the
        // door.
        const auto face = b.At({0, size.y / 2, 0.13f}, {90, 0, 0});
        b.Paint(0xB4BECC).Lathe(
            {}, {{radius, 0}, {radius - 0.05f, 0.08f}, {radius * 0.7f, 0.08f}, {radius * 0.66f, 0.04f}}, 20);
        b.Paint(kBrass).Around(12, [&] { b.Cylinder({radius * 0.82f, 0.08f, 0}, 0.035f, 0.03f, 5); });
        b.Torus({0, 0.18f, 0}, 0.3f, 0.03f).Cylinder({}, 0.09f, 0.22f);
        b.Around(5, [&] { b.Rod({0, 0.18f, 0}, {0.4f, 0.18f, 0}, 0.022f, 4); });
    });
}

void DrawShutter(MeshBuilder& b, Vec2 size) {
    for (const float y : Spread(size.y, 0.24f)) b.Paint(0xA8B2C0).Box({0, size.y / 2 + y, 0}, {size.x, 0.2f, 0.1f});
    // The thin sheet closes the gaps between the slats.
    b.Paint(kDarkSteel).Block({}, {size, 0.05f}).Box({0, 0.5f, 0}, {0.5f, 0.06f, 0.18f});
}

void DrawGate(MeshBuilder& b, Vec2 size) {
    b.Paint(0xC9A070);
    for (const float x : Spread(size.x, 0.22f))
        b.Block({x, 0.08f, 0}, {0.16f, size.y - 0.08f - 0.2f * std::abs(x / size.x), 0.04f});
    const Vec2 corner{size.x / 2, size.y * 0.25f};
    // The brace climbs from a quarter of the height at the hinge to three quarters at the handle,
    // and ends on the two rails.
    b.Paint(0x96704A).Beam({-corner.x, corner.y, 0}, {corner.x, 3 * corner.y, 0}, {0.07f, 0.09f});
    for (const float y : {corner.y, 3 * corner.y}) b.Box({0, y, 0}, {size.x, 0.09f, 0.08f});
}

void DrawCrackedWall(MeshBuilder& b, Vec2 size) {
    b.Paint(0xC08468, Finish::Brick).Block({}, {size, 0.28f}).Paint(0x30262A);
    b.MirroredZ([&] {
        // The fixed seed gives both faces, and every wall of the same size, the same cracks.
        Rng rng{3};
        // Scaled to half the leaf, so that a crack of length 1 would just reach the edge. The
        // longest is 0.95, which keeps them all on the wall.
        const auto middle = b.At({0, size.y / 2, 0.14f}, {}, {size / 2.f, 1});
        b.Around(
            7,
            [&] {
                b.Tube({{},
                        {rng.Range(-0.15f, 0.15f), 0.3f, 0},
                        {rng.Range(-0.2f, 0.2f), 0.55f, 0},
                        {0, rng.Range(0.7f, 0.95f), 0}},
                       0.016f, 3);
            },
            kForward);
    });
}

} // namespace

Leaf ReadLeaf(const Json& name) {
    // The names must stand in the order of Leaf, since a name's place in the list gives the value.
    return name.OneOf<Leaf>({"wood", "front", "glass", "steel", "bars", "vault", "shutter", "gate", "wall"});
}

void DrawLeaf(MeshBuilder& b, Leaf leaf, Vec2 size, Color paint) {
    switch (leaf) {
    case Leaf::Wood: return DrawPanelled(b, size, Color::Hex(0xB07C4E), false);
    case Leaf::Front: return DrawPanelled(b, size, paint, true);
    case Leaf::Glass: return DrawGlazed(b, size);
    case Leaf::Steel: return DrawSteel(b, size);
    case Leaf::Vault: return DrawVault(b, size);
    case Leaf::Shutter: return DrawShutter(b, size);
    case Leaf::Gate: return DrawGate(b, size);
    case Leaf::Wall: return DrawCrackedWall(b, size);
    case Leaf::Bars:
        // The fence takes the steel paint set here and is 0.12 narrower than the leaf.
        ReadFenceKind("bars").draw(b.Paint(kSteel), size.x - 0.12f, size.y);
        b.Paint(kBrass).Box({size.x / 2 - 0.2f, 1.2f, 0}, {0.26f, 0.3f, 0.14f}, 0.02f);
    }
}

Door BuildDoor(Object& parent, const Doorway& doorway) {
    // A little play all round, so that the leaf does not touch the frame: an opening of 1.6 by 2.6
    // gets a leaf of 1.56 by 2.58.
    const Vec2 size{doorway.width - 0.04f, doorway.height - 0.02f};
    Object& root = parent.AddChild("Door " + doorway.id);
    root.SetPosition(doorway.position);
    root.SetEulerAngles({0, doorway.yaw, 0});
    // Half a leaf to the side, and the leaf goes half a leaf back, so a shut door is centred in
    // its opening: -0.78 + 0.78 = 0.
    Object& hinge = root.AddChild("Hinge", {-size.x / 2, 0, 0});
    Object& leaf = hinge.AddChild("Leaf", {size / 2.f, 0});
    // Size and kind are copied because the drawing is deferred and the doorway may be gone by
    // then.
    ShowMesh(leaf, MeshBuilder::Deferred([size, kind = doorway.leaf](MeshBuilder& b) {
                 // The leaf's origin is its middle, where the collider is, but DrawLeaf stands its
                 // door on the origin, hence the half height down.
                 const auto standing = b.At({0, -size.y / 2, 0});
                 DrawLeaf(b, kind, size, Color::Hex(0xB8443C));
             }));
    leaf.Add<BoxCollider>(Vec3{size, 0.14f});
    return {root, hinge, leaf};
}

} // namespace magpie::world
