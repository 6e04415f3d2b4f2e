/*
 * Draws solids with the mesh builder and judges them by the triangles that come out. The first
 * test turns each mesh into a signed volume and compares it with the volume known from geometry,
 * which exposes holes and flipped faces at once. The second counts the indices under each finish
 * and reads back single vertices, to see that paint and placement set inside a scope end with it.
 */
#include "content/art/MeshBuilder.h"

#include <gtest/gtest.h>

namespace magpie {
namespace {

/// Negative for a solid that is inside out. Also checks that each triangle's normals agree with its winding.
float VolumeOf(const MeshData& data) {
    float volume = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vertex &a = data.vertices[data.indices[i]], &b = data.vertices[data.indices[i + 1]],
                     &c = data.vertices[data.indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        // The area vector is not normalised, so a triangle without area gives 0 and passes; the
        // small negative bound leaves room for rounding.
        EXPECT_GE(glm::dot(area, a.normal), -1e-6f);
        // Each triangle forms a tetrahedron with the origin, and the cross product is twice the
        // triangle's area, hence the 6. Parts outside the solid cancel out, but only if the
        // surface is closed.
        volume += glm::dot(a.position, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // The L is a 2 by 2 square less a 1 by 1 corner, so its area is 3 and a depth of 2 gives the 6
    // expected below.
    const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, reversed{ell.rbegin(), ell.rend()};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    } cases[] = {{"box",
                  [](auto& b) {
                      b.Box({}, {1, 2, 3});
                  },
                  6},
                 {"bevelled box",
                  [](auto& b) {
                      b.Box({}, {1, 2, 3}, 0.02f);
                  },
                  6},
                 {"upright beam",
                  [](auto& b) {
                      b.Beam({}, {0, 2, 0}, {1, 0.5f});
                  },
                  1},
                 {"cone", [](auto& b) { b.Cone({}, 1, 0, 3, 64); }, kPi},
                 {"lathe drawn downwards",
                  [](auto& b) {
                      b.Lathe({}, {{1, 1}, {1, 0}}, 64);
                  },
                  kPi},
                 {"smooth sphere", [](auto& b) { b.Smooth().Sphere({}, 1.f, 64); }, 4 * kPi / 3},
                 {"torus", [](auto& b) { b.Torus({}, 2, 0.5f, 48, 48); }, kPi * kPi},
                 {"tube",
                  [](auto& b) {
                      b.Tube({{}, {0, 1, 0}, {0, 2, 0}}, 1, 64);
                  },
                  2 * kPi},
                 {"concave extrusion", [&](auto& b) { b.Extrude({}, ell, 2); }, 6},
                 {"reversed, bevelled profile", [&](auto& b) { b.Profile({}, reversed, 2, 0.02f); }, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder;
        // The mirrored copy doubles the volume, hence the halving below. If mirroring left the
        // winding flipped, the two copies would cancel out to about 0.
        builder.Mirrored([&] {
            const auto placed = builder.At({3, 1, -2}, {20, 50, 0});
            c.draw(builder);
        });
        // One percent covers the flat sides of round shapes (a 64-sided circle lacks about 0.16%
        // of its area) and what the bevels cut off.
        EXPECT_NEAR(VolumeOf(builder.Data()) / 2, c.volume, c.volume * 0.01f);
    }
}

TEST(MeshBuilder, FinishesBecomePartsAndAScopeRestoresThePaint) {
    MeshBuilder builder;
    builder.Glow(0xFF0000).Joint(3);
    {
        const auto placed = builder.At({0, 5, 0});
        builder.Paint(0x00FF00, Finish::Brick).Joint(1).Box({}, Vec3{1});
    }
    builder.Mirrored([&] { builder.Panel({1, 0, 0}, {1, 1}); });

    const MeshData data = builder.Data();
    ASSERT_EQ(data.parts.size(), 2u);
    EXPECT_EQ(data.parts[std::size_t(Finish::Brick)].indexCount, 36u);
    // Two panels, the drawn one and its mirror image, of two triangles each: 2 * 2 * 3 = 12. The
    // box has 6 * 2 * 3 = 36.
    ASSERT_EQ(data.parts[0].indexCount, 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const Vertex& vertex = data.vertices[data.indices[i]];
        EXPECT_EQ(std::tuple(vertex.color, vertex.glow, int(vertex.joint)), std::tuple(colors::kRed, 1.f, 3));
        EXPECT_EQ(vertex.normal, kForward);
        // The offset of 5 ended with the scope, so the panel is back near the ground.
        EXPECT_LT(vertex.position.y, 1);
    }
}

} // namespace
} // namespace magpie
