#pragma once

#include "content/art/MeshBuilder.h"

#include <span>

/// How each item is modelled. All use the plain finish, so that an item is one draw call.
namespace magpie::art::items {

/// A model, under the name by which the catalogue asks for it.
struct Recipe {
    std::string_view name;
    void (*draw)(MeshBuilder&);
};

std::span<const Recipe> Electronics();
std::span<const Recipe> Money();
std::span<const Recipe> Treasures();
std::span<const Recipe> Artworks();
std::span<const Recipe> Goods();

inline constexpr std::uint32_t kGold = 0xFFC63A, kDarkGold = 0xD2952A, kSteel = 0xC9D1DE, kSlate = 0x525A72,
                               kInk = 0x272B3A, kPaper = 0xF4EEDC, kWood = 0x9A5F34, kLeather = 0x7A4328,
                               kRuby = 0xE8304A, kEmerald = 0x2FD08A, kSapphire = 0x3C7CF0, kNoteGreen = 0x7CC47E;

/// Turns what is modelled about the Y axis so that its top faces +Z.
inline constexpr Vec3 kFacingFront{90, 0, 0};

/// A cut stone with its point down.
void Gem(MeshBuilder& b, Vec3 center, float radius, std::uint32_t color);
/// A round plate that faces +Z, with its back at `center`.
void Dial(MeshBuilder& b, Vec3 center, float radius, float depth, int sides = 16);
/// A hoop that faces +Z.
void Hoop(MeshBuilder& b, Vec3 center, float radius, float thickness);
/// Points of a circle that faces +Z, between two angles from +X towards +Y.
std::vector<Vec3> Arc(Vec3 center, Vec2 radii, float from, float to, int steps = 10);

} // namespace magpie::art::items
