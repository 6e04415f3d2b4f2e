/*
 * Makes the small meshes, the skin pictures and the two effect templates that the level builder
 * asks for. Models of a fixed shape are kept in function statics, so all callers share one mesh,
 * while those that depend on a height or a colour are made anew at each call. The drawing is done
 * by functions handed on to the mesh, texture or template, which take their arguments by value and
 * so do not depend on the caller's variables.
 */
#include "content/topdown/TopDownArt.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Person.h"
#include "content/sound/Sounds.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Stage.h"

namespace magpie::content::topdown {

MeshPtr PistolMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // The grip lies at the origin, where the hand is, and the barrel runs along +Z from -0.04
        // to 0.16.
        b.Paint(0x2A2E38).Box({0, 0.02f, 0.06f}, {0.04f, 0.05f, 0.2f}, 0.008f);
        b.Paint(0x3A2A22).Box({0, -0.04f, 0}, {0.035f, 0.1f, 0.05f}, 0.006f);
    });
    return mesh;
}

MeshPtr RifleMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x2A2E38).Box({0, 0.02f, 0.2f}, {0.05f, 0.07f, 0.55f}, 0.01f);
        b.Rod({0, 0.04f, 0.45f}, {0, 0.04f, 0.7f}, 0.014f);
        b.Paint(0x5A3A24).Box({0, -0.01f, -0.12f}, {0.05f, 0.09f, 0.2f}, 0.01f);
        b.Paint(0x1C1F26).Box({0, -0.07f, 0.15f}, {0.035f, 0.12f, 0.05f});
    });
    return mesh;
}

MeshPtr FinishMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0x3DD68C, 0.9f).Torus({0, 0.05f, 0}, 0.9f, 0.06f, 24);
        b.Glow(0x3DD68C, 0.25f).Disc({0, 0.02f, 0}, 0.85f, 24);
        b.Paint(0xDDE3EE).Rod({0.6f, 0, 0}, {0.6f, 1.9f, 0}, 0.03f);
        b.Glow(0x3DD68C, 0.8f).Box({0.85f, 1.65f, 0}, {0.5f, 0.34f, 0.02f});
    });
    return mesh;
}

MeshPtr ChevronMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Glow(0xFFB627, 0.8f);
        // Two arrowheads, 0.45 apart. The beams run from z -0.25 at the sides to a tip at 0.1, so
        // the second tip lies at 0.55. The result of At is kept in a variable so that it lives
        // until both beams are drawn.
        for (float z : {0.f, 0.45f}) {
            const auto at = b.At({0, 0.03f, z});
            b.Beam({-0.35f, 0, -0.25f}, {0, 0, 0.1f}, {0.12f, 0.02f});
            b.Beam({0.35f, 0, -0.25f}, {0, 0, 0.1f}, {0.12f, 0.02f});
        }
    });
    return mesh;
}

MeshPtr LaserPostMesh(float height) {
    return MeshBuilder::Deferred([height](MeshBuilder& b) {
        b.Paint(0x2C3042).Block({0, 0, 0}, {0.22f, height + 0.25f, 0.22f}, 0.03f);
        b.Paint(0x141A2E).Block({0, 0, 0}, {0.34f, 0.08f, 0.34f}, 0.02f);
        b.Glow(0xFF3344, 1).Sphere({0, height, 0.1f}, 0.06f);
    });
}

MeshPtr BeamMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        // Centred at z 0.5 and 1 long, the beam starts at the origin, so scaling z moves its far
        // end alone.
        b.Glow(0xFF2A3A, 1).Box({0, 0, 0.5f}, {0.07f, 0.07f, 1});
        b.Glow(0xFF6A74, 0.6f).Box({0, 0, 0.5f}, {0.03f, 0.22f, 1});
    });
    return mesh;
}

MeshPtr BombMesh() {
    static const MeshPtr mesh = MeshBuilder::Deferred([](MeshBuilder& b) {
        b.Paint(0x22252E).Smooth().Sphere({0, 0.22f, 0}, 0.22f, 12);
        b.Paint(0x8A8F9C).Cylinder({0, 0.42f, 0}, 0.07f, 0.06f);
        b.Paint(0xC9A06A).Rod({0, 0.47f, 0}, {0.08f, 0.6f, 0}, 0.012f);
        b.Glow(0xFFB627, 1).Sphere({0.08f, 0.6f, 0}, 0.035f);
    });
    return mesh;
}

MeshPtr BarMesh(Color color) {
    return MeshBuilder::Deferred([color](MeshBuilder& b) { b.Glow(color, 0.9f).Box({0.5f, 0, 0}, {1, 0.09f, 0.03f}); });
}

TexturePtr SkinPicture(int thief, int skin) {
    return Texture::Picture({300, 220}, [thief, skin](Stage& stage) {
        stage.Build([&](Object& root) {
            root.SetLocalEuler({0, 200, 0});
            people::BuildPerson(root, people::Thief(thief, skin));
        });
        stage.Look({0, 1.1f, -4.6f}, {0, 0.92f, 0});
    });
}

Template PickBurst() {
    return {"PickBurst", [](Object& root) {
                // With no steady rate, all 28 sparks leave in one burst.
                ParticleSettings sparks{.rate = 0,
                                        .burst = 28,
                                        .duration = 0.2f,
                                        .loop = false,
                                        .destroyWhenDone = true,
                                        .lifetime = 0.6f,
                                        .speed = 3.5f,
                                        .spread = 70,
                                        .gravity = 4,
                                        .startSize = 0.14f,
                                        .endSize = 0.02f,
                                        .startColor = Color::Hex(0xFFD36A)};
                root.AddChild("Sparks", kUp * 0.6f).Add<ParticleEmitter>(sparks);
                auto& sound = root.Add<AudioSource>();
                sound.clip = ClipOf(Sound::Pickup);
                sound.playOnEnable = true;
            }};
}

Template Tracer() {
    // Uses the laser's mesh, so a change to that mesh alters the look of shots too.
    return {"Tracer", [](Object& root) { ShowMesh(root, BeamMesh()); }};
}

} // namespace magpie::content::topdown
