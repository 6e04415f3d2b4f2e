#pragma once

#include "content/art/Finish.h"
#include "engine/render/Mesh.h"

#include <array>
#include <string_view>

namespace magpie {

class MeshRenderer;
class Object;

/// Makes low-poly models out of simple solids. Models stand on the origin and face +Z. Colour, finish, glow, joint
/// and smoothness hold until they are changed or the enclosing `At` ends. Every solid comes out facing outwards.
///
///     static const MeshPtr stool = MeshBuilder::Deferred([](MeshBuilder& b) {
///         b.Paint(0x8A5A3C).Cylinder({0, 0.45f, 0}, 0.2f, 0.05f);
///         b.Around(3, [&] { b.Rod({0, 0, 0.2f}, {0, 0.45f, 0.1f}, 0.02f); });
///     });
///     ShowMesh(object, stool);
class MeshBuilder {
    struct State {
        Mat4 transform{1};
        Color color;
        Finish finish = Finish::Plain;
        float glow = 0;
        int joint = 0;
        bool smooth = false;
    };

public:
    using Outline = std::vector<Vec2>;
    using Ring = std::vector<Vec3>;
    enum class Ends { Closed, Open };

    /// Puts the transform and the paint back as they were when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& builder, const Mat4& transform);
        Scope(const Scope&) = delete;
        ~Scope() { builder_.state_ = saved_; }

    private:
        MeshBuilder& builder_;
        State saved_;
    };

    /// A mesh whose `recipe` runs when it is first drawn. Capture by value.
    static MeshPtr Deferred(std::function<void(MeshBuilder&)> recipe);
    /// Part `i` of the mesh holds the triangles of finish `i`, so a plain model has one part.
    MeshData Data() const;
    MeshPtr Build() const { return Mesh::Create(Data()); }

    // Paint

    /// Also ends any glow.
    MeshBuilder& Paint(Color color, Finish finish = Finish::Plain);
    MeshBuilder& Paint(std::uint32_t rgb, Finish finish = Finish::Plain) { return Paint(Color::Hex(rgb), finish); }
    /// Paint that shows in the dark.
    MeshBuilder& Glow(Color color, float amount = 1);
    MeshBuilder& Glow(std::uint32_t rgb, float amount = 1) { return Glow(Color::Hex(rgb), amount); }
    /// The index into `MeshRenderer::joints`.
    MeshBuilder& Joint(int joint);
    /// Rounds the shading of the sides of solids; they are faceted otherwise.
    MeshBuilder& Smooth(bool smooth = true);

    // Placing

    /// `const auto tilted = b.At({0, 1, 0}, {30, 0, 0});`
    Scope At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3{1});
    Scope At(const Mat4& transform) { return Scope{*this, transform}; }
    /// Calls `draw`, and again with X reversed.
    MeshBuilder& Mirrored(const std::function<void()>& draw) { return Reflected({-1, 1, 1}, draw); }
    /// Calls `draw`, and again with Z reversed.
    MeshBuilder& MirroredZ(const std::function<void()>& draw) { return Reflected({1, 1, -1}, draw); }
    /// Calls `draw` for all four corners: legs and wheels.
    MeshBuilder& Corners(const std::function<void()>& draw);
    /// Calls `draw` `count` times, turning evenly about `axis` through the origin.
    MeshBuilder& Around(int count, const std::function<void()>& draw, Vec3 axis = kUp);
    /// Calls `draw` `count` times, moving on by `step`.
    MeshBuilder& Row(int count, Vec3 step, const std::function<void()>& draw);

    // Solids. A `base` is the middle of the underside. A box is 12 triangles, or 60 with a bevel.

    MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
    MeshBuilder& Block(Vec3 base, Vec3 size, float bevel = 0);
    MeshBuilder& Span(Vec3 corner, Vec3 opposite, float bevel = 0);
    /// A box whose top (X by Z) has another size than its bottom, and is moved by `lean`.
    MeshBuilder& Taper(Vec3 base, Vec2 bottom, Vec2 top, float height, Vec2 lean = {}, float bevel = 0);
    /// A box between two points; `section` is its width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 10);
    MeshBuilder& Cone(Vec3 base, float radius, float topRadius, float height, int sides = 10);
    /// A cylinder between two points, tapering when `endRadius` is given.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6, float endRadius = -1);
    /// A rod with round ends, whose centres are `from` and `to`.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8, float endRadius = -1);
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 8);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8) { return Sphere(center, Vec3{radius}, sides); }
    /// A ring that lies level; `thickness` is the radius of its tube.
    MeshBuilder& Torus(Vec3 center, float radius, float thickness, int segments = 12, int sides = 6);
    /// Turns a profile of (radius, height) points about the Y axis.
    MeshBuilder& Lathe(Vec3 base, const Outline& profile, int sides = 10);
    /// Gives depth along Z to a front view of (x, y) points, which may be concave.
    MeshBuilder& Extrude(Vec3 center, const Outline& outline, float depth, float bevel = 0);
    /// Gives width along X to a side view of (z, y) points.
    MeshBuilder& Profile(Vec3 center, const Outline& outline, float width, float bevel = 0);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// Stretches a skin over rings that all have the same number of points.
    MeshBuilder& Loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);

    // Flat shapes, seen from one side

    /// A polygon whose points run clockwise as seen from its front. `shades`, one for each point, multiply the paint.
    MeshBuilder& Face(const Ring& points, const std::vector<Color>& shades = {});
    /// A rectangle that faces +Z.
    MeshBuilder& Panel(Vec3 center, Vec2 size);
    /// A rectangle that faces up.
    MeshBuilder& Tile(Vec3 center, Vec2 size);
    /// A circle that faces up.
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 12);
    /// One line of capitals, digits and `$&'-.!+` that faces +Z, made smaller if it is wider than `maxWidth`.
    MeshBuilder& Lettering(Vec3 center, std::string_view text, float height, float maxWidth = 1000);

    /// A box that stops baked light; see `Occluder`.
    MeshBuilder& Occlude(Vec3 center, Vec3 size);

private:
    MeshBuilder& Reflected(Vec3 scale, const std::function<void()>& draw);
    void AddFace(Ring placed, const std::vector<Color>& shades = {});
    void AddSmoothSkin(const std::vector<Ring>& placed);
    void AddVertex(Vec3 position, Vec3 normal);
    Ring Placed(Ring points) const;

    State state_;
    std::vector<Vertex> vertices_;
    std::array<std::vector<std::uint32_t>, std::size_t(Finish::Count)> indices_;
    std::vector<Occluder> occluders_;
};

/// Adds a renderer that shows a builder's mesh in the shared finishes.
MeshRenderer& ShowMesh(Object& object, MeshPtr mesh);

} // namespace magpie
