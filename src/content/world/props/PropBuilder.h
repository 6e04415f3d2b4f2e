#pragma once

#include "content/art/MeshBuilder.h"
#include "content/world/Props.h"
#include "engine/core/Random.h"

namespace magpie::world {

/// The height of the surface of all water.
inline constexpr float kWaterLevel = -0.8f;

/// The colours that props share.
namespace paint {
inline constexpr std::uint32_t kOak = 0xC0905C, kWalnut = 0x82553A, kDarkWood = 0x5A3C2C, kWhite = 0xF2F0EA,
                               kCream = 0xEFE2C4, kBlack = 0x262A36, kIron = 0x3E4556, kSteel = 0xAAB4C2,
                               kDarkSteel = 0x66718A, kBrass = 0xE4B854, kRed = 0xD24A40, kYellow = 0xF2C03A,
                               kBlue = 0x4480C8, kLeaf = 0x52A35C, kStone = 0xC4C0B8, kBulb = 0xFFE6A8,
                               kScreen = 0x72D8F0, kDarkGlass = 0x34507E;
} // namespace paint

/// A mesh builder that also notes what a prop does: what it blocks, lights and can carry. Those are given in the
/// prop's own space, whatever `At` is in force.
class PropBuilder : public MeshBuilder {
public:
    PropBuilder(Color mainColor, int seed) : color(mainColor), rng(std::uint64_t(seed) + 11) {}

    /// Paints in the prop's main colour.
    PropBuilder& Main(float shade = 1, Finish finish = Finish::Plain);
    /// Paints in one of the bright colours of books, tins and toys.
    PropBuilder& AnyColor();
    PropBuilder& Solid(Vec3 size, Vec3 base = {});
    /// A solid that is filled right out, and so also stops light.
    PropBuilder& Bulk(Vec3 size, Vec3 base = {});
    PropBuilder& Surface(Vec3 point);
    PropBuilder& Lamp(const LampPlan& lamp);
    /// A sphere knocked out of shape: foliage, rocks and sacks.
    PropBuilder& Lump(Vec3 center, Vec3 radii, int sides = 7);
    /// A top on four legs, which is solid.
    PropBuilder& Table(Vec3 size, float leg = 0.07f);
    /// A solid cabinet with a grid of doors or drawers, in the main colour.
    PropBuilder& Cabinet(Vec3 size, IVec2 fronts, std::uint32_t handles = paint::kBrass);

    Prop Finished(std::string name);

    const Color color;
    Rng rng;

private:
    Prop prop_;
};

struct PropRecipe {
    std::string_view name;
    void (*draw)(PropBuilder&);
    std::vector<std::uint32_t> colors = {0xFFFFFF}; ///< Its usual main colours: one variant each.
};

using PropRecipes = std::vector<PropRecipe>;

PropRecipes HomeProps();
PropRecipes KitchenProps();
PropRecipes DecorProps();
PropRecipes BusinessProps();
PropRecipes StorageProps();
PropRecipes PrisonProps();
PropRecipes StreetProps();
PropRecipes NatureProps();
PropRecipes CountryProps();
PropRecipes IndustryProps();
PropRecipes CarProps();

} // namespace magpie::world
