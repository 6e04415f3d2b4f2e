#pragma once

#include "content/art/MeshBuilder.h"

/// Shapes that fit the one head that all people share. They are drawn about its middle.
namespace magpie::people::head {

inline constexpr float kTop = 0.2f, kChin = -0.2f;

/// A line around the head, by its height at the face, the ears and the back.
struct Line {
    float front, side, back;
};
constexpr Line Level(float height) { return {height, height, height}; }

/// A covering between two lines, `puff` metres off the skull: hair, beards, bands, caps. With no puff, the skull.
void Wrap(MeshBuilder& b, Line lower, Line upper, float puff, int bands = 3);
/// Until the scope ends, the origin lies `lift` off the face at (x, y), and +Z points out of it.
MeshBuilder::Scope OnFace(MeshBuilder& b, float x, float y, float lift);
/// Both eyes' place, for use inside `Mirrored`.
inline MeshBuilder::Scope AtEye(MeshBuilder& b, float lift) { return OnFace(b, 0.074f, 0.012f, lift); }
/// A flat oval that faces +Z.
void Oval(MeshBuilder& b, Vec3 center, Vec2 radii, int sides = 10);
/// A cap's peak, whose root is at `height` on the forehead.
void Peak(MeshBuilder& b, float height, float reach, float droop);

} // namespace magpie::people::head
