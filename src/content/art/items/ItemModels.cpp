/*
 * Ties catalogue ids to meshes and pictures, and holds the shapes that the recipes share. The
 * first request for any id reads the whole catalogue into one table; later requests just look it
 * up. The drawing callback of a picture asks for the mesh and size by id, so it comes back to that
 * same table.
 */
#include "content/art/items/ItemModels.h"

#include "content/art/items/Recipes.h"
#include "engine/render/Stage.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <map>

namespace magpie::art {
namespace {

struct Look {
    MeshPtr mesh;
    TexturePtr picture, tilePicture;
};

MeshPtr MeshNamed(const Json& name) {
    using namespace items;
    // The first match wins, so a name must be unique across the groups. `Fail` must not return, as
    // no mesh follows it.
    for (const auto& group : {Electronics(), Money(), Treasures(), Artworks(), Goods()})
        for (const Recipe& recipe : group)
            if (recipe.name == name.String()) return MeshBuilder::Deferred(recipe.draw);
    name.Fail("there is no such model");
}

TexturePtr PictureOf(int itemID, int pixels) {
    return Texture::Picture(IVec2{pixels}, [itemID](Stage& stage) {
        const Vec3 size = ItemSize(itemID);
        // Low, deep models are viewed from a steeper angle to show their top. One 0.2 high and 0.4
        // deep counts as flat, since 0.2 is below 0.24.
        const bool liesFlat = size.y < 0.6f * size.z;
        stage.viewAngles = {liesFlat ? 42 : 16, -25, 0};
        stage.Add(ItemMesh(itemID), {ItemMaterial()}, Compose({}, Euler(0, 180, 0)));
    });
}

const Look& LookOf(int itemID) {
    // Filled once, on first use. If an entry fails, the table stays unset and the next call tries
    // again. Picture callbacks must not run while it is being filled, because they call `LookOf`.
    static const auto looks = [] {
        std::map<int, Look> byId;
        for (const Json& entry : Assets::ReadJson("economy/catalogue.json").Items()) {
            const int id = entry["id"].Int();
            // A repeated id keeps its first entry: `emplace` does not replace.
            byId.emplace(id, Look{MeshNamed(entry["model"]), PictureOf(id, 320), PictureOf(id, 128)});
        }
        return byId;
    }();
    const auto look = looks.find(itemID);
    if (look == looks.end()) throw DataError{fmt::format("economy/catalogue.json: there is no item {}", itemID)};
    return look->second;
}

} // namespace

MeshPtr ItemMesh(int itemID) { return LookOf(itemID).mesh; }

MaterialPtr ItemMaterial() { return MakeMaterial({.shine = 0.45f}); }

Vec3 ItemSize(int itemID) { return ItemMesh(itemID)->LocalBounds().Size(); }

TexturePtr ItemPicture(int itemID) { return LookOf(itemID).picture; }

TexturePtr ItemTilePicture(int itemID) { return LookOf(itemID).tilePicture; }

void items::Gem(MeshBuilder& b, Vec3 center, float radius, std::uint32_t color) {
    // The profile is for radius 1. At 0.05 the point is 0.05 below the centre and the flat top
    // 0.0225 above it.
    const auto sized = b.At(center, {}, Vec3{radius});
    b.Glow(color, 0.35f).Smooth(false).Lathe({}, {{0, -1}, {1, 0}, {0.6f, 0.45f}, {0, 0.45f}}, 8);
}

void items::Dial(MeshBuilder& b, Vec3 center, float radius, float depth, int sides) {
    b.Rod(center, center + kForward * depth, radius, sides);
}

void items::Hoop(MeshBuilder& b, Vec3 center, float radius, float thickness) {
    const auto upright = b.At(center, kFacingFront);
    b.Smooth().Torus({}, radius, thickness, 16);
}

std::vector<Vec3> items::Arc(Vec3 center, Vec2 radii, float from, float to, int steps) {
    std::vector<Vec3> points;
    // Includes both ends, so there is one point more than `steps`, which must be at least 1 as it
    // is the divisor.
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(from, to, float(step) / float(steps)));
        points.push_back(center + Vec3{radii.x * std::cos(angle), radii.y * std::sin(angle), 0});
    }
    return points;
}

} // namespace magpie::art
