/*
 * Makes the pictures and shared pieces of the menus. Flags are painted point by point from small
 * functions of the texture coordinates, while the mode cards are little scenes of people, cars and
 * loot set on a stage with a camera of their own. The remaining functions put up the street
 * backdrop with its moving camera, a hidden loading overlay and the main menu's buttons. The
 * functions share only constants and do not depend on each other's order.
 */
#include "content/menus/MenuParts.h"

#include "content/art/MeshBuilder.h"
#include "content/art/items/ItemModels.h"
#include "content/art/people/Person.h"
#include "content/framework/Popups.h"
#include "content/world/Cars.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "kits/tween/Tweens.h"
#include "menus/languages/FixedTexts.h"

namespace magpie::content::menu {
namespace {

using Painter = std::function<Color(Vec2 uv)>;

// Each flag is 96 by 64, so a step in uv.x covers one and a half times as many pixels as the same
// step in uv.y.
Sprite Flag(Painter paint) {
    constexpr IVec2 kSize{96, 64};
    return Sprite(Texture::FromFunction(kSize, std::move(paint)));
}

// Splits the range from 0 to 1 into equal bands. With three colours, 0.5 gives 1.5 and so the
// middle one; 1 gives 3, which the clamp brings back to the last, index 2. The list must not be
// empty, or the clamp's upper bound falls below its lower one.
Color Bands(float at, std::initializer_list<Color> colors) {
    const int count = int(colors.size());
    return std::data(colors)[std::clamp(int(at * float(count)), 0, count - 1)];
}

// Our own plain designs: three bands, a cross or a field with a stripe. They name a language, not a country.
const Color kRed = Color::Hex(0xC8313E), kWhite = Color::Hex(0xF4F4F4), kBlue = Color::Hex(0x24408E),
            kYellow = Color::Hex(0xF2C230), kBlack = Color::Hex(0x202020), kGreen = Color::Hex(0x1E7A46);

/// Catalogue ids of loot for the pictures.
constexpr int kDiamond = 51, kGoldBars = 52;

} // namespace

// The camera swings between x = -18 and x = -6 without end, easing at both turns. Its aim is set
// once from the starting point, before the move begins, and nothing here aims it again on the way.
void BuildNightBackdrop() {
    world::Place{"street"}.Build();
    Object& eye = Object::Create("Camera", {-18, 3.2f, -2});
    // The tag marks this camera as the main one.
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 4, 2});
    Tweens::Move(eye, {-6, 3.2f, -2}, 60).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

std::array<Sprite, 6> Flags() {
    return {
        Flag([](Vec2 uv) {
            // The limits differ for x and y to make up for the flag's shape: 0.09 of 96 and 0.13
            // of 64 are both a little over 8 pixels, so the arms look equally thick.
            const bool cross = std::abs(uv.x - 0.5f) < 0.09f || std::abs(uv.y - 0.5f) < 0.13f;
            const bool rim = std::abs(uv.x - 0.5f) < 0.15f || std::abs(uv.y - 0.5f) < 0.22f;
            // The rim's area contains the cross, so the cross has to be tested first or it would
            // be painted white.
            return cross ? kRed : rim ? kWhite : kBlue;
        }),
        Flag([](Vec2 uv) { return std::abs(uv.y - 0.5f) < 0.25f ? kYellow : kRed; }),
        Flag([](Vec2 uv) { return uv.y > 0.5f ? kRed : kWhite; }),
        Flag([](Vec2 uv) {
            // Turning uv.y round puts the first colour of the list at the high end of uv.y.
            return Bands(1 - uv.y, {kBlack, kRed, kYellow});
        }),
        Flag([](Vec2 uv) {
            return Bands(uv.x, {kBlue, kWhite, kRed});
        }),
        Flag([](Vec2 uv) { return std::abs(uv.y - 0.3f) < 0.06f ? kWhite : kGreen; }),
    };
}

// Each mode number picks its own cast and camera. Numbers outside 0 to 4, negative ones included,
// fall to the jailed thief. The number is captured by value, so the drawing does not rely on this
// call's argument.
Sprite ModePicture(int mode) {
    constexpr IVec2 kSize{368, 190};
    return Sprite(Texture::Picture(kSize, [mode](Stage& stage) {
        // Builds each person under a root of their own, so position and turn apply to that figure
        // alone.
        const auto person = [&stage](people::PersonLook look, Vec3 at, float yaw) {
            stage.Build([&](Object& root) {
                root.SetLocalPosition(at);
                root.SetLocalEuler({0, yaw, 0});
                people::BuildPerson(root, look);
            });
        };
        // Cars have no object of their own: the shape is drawn into a fresh mesh and placed by a
        // matrix, so two cars in one picture do not share a mesh.
        const auto car = [&stage](world::CarKind kind, Color color, Vec3 at, float yaw) {
            MeshBuilder builder;
            world::DrawParkedCar(builder, kind, color);
            stage.Add(builder.Build(), FinishMaterials(), Compose(at, Euler(0, yaw, 0)));
        };
        switch (mode) {
        case 0:
            person(people::Thief(0), {}, 160);
            stage.Add(art::ItemMesh(kDiamond), {art::ItemMaterial()}, Compose({0.7f, 0, -0.2f}, Euler(0, 200, 0)));
            stage.Look({0.7f, 1.3f, -5.2f}, {0.35f, 0.85f, 0});
            break;
        case 1:
            car(world::CarKind::Sports, Color::Hex(0xD8483C), {}, 120);
            person(people::Thief(1), {1.6f, 0, -1.2f}, 200);
            stage.Look({2, 2.2f, -6.5f}, {0.6f, 0.7f, 0});
            break;
        case 2:
            car(world::CarKind::Taxi, Color::Hex(0xF2C230), {-1.4f, 0, 0}, 100);
            car(world::CarKind::Police, Color::Hex(0x24408E), {2, 0, 1.5f}, 250);
            stage.Look({0, 3, -8}, {0.3f, 0.6f, 0.5f});
            break;
        case 3:
            // The dog stays at the centre and only its root is turned; the thief stands beside and
            // a little behind it.
            stage.Build([](Object& root) {
                root.SetLocalEuler({0, 130, 0});
                people::BuildDog(root);
            });
            person(people::Thief(2), {1.2f, 0, 0.6f}, 200);
            stage.Look({0.8f, 1.3f, -5.4f}, {0.6f, 0.8f, 0});
            break;
        case 4:
            person(people::Thief(3), {}, 210);
            stage.Add(art::ItemMesh(kGoldBars), {art::ItemMaterial()}, Compose({1, 0, 1}, Euler(0, 0, 0)));
            // From high up, as the mode plays, yet far enough back that the thief reads as a figure, not a head.
            stage.Look({2.2f, 4.4f, -3}, {0.55f, 0.5f, 0.55f});
            break;
        default:
            person(people::JailedThief(0), {}, 160);
            stage.Look({0.3f, 1.3f, -5}, {0.1f, 0.85f, 0});
            break;
        }
    }));
}

// Hidden from the start, so whoever keeps the returned overlay has to switch it on when loading
// begins.
Object& LoadingScreen(Object& canvas) {
    Object& overlay = popups::LoadingOverlay(canvas);
    overlay.SetActive(false);
    return overlay;
}

// The flag chooses only the style; name, text, icon and placement are the same for both. The
// strings are moved in just the branch that runs, so neither is used after its move.
Button& BigButton(Object& parent, std::string name, std::string text, char32_t icon, bool primary) {
    const Placement at = ui::Sized(0, 0);
    return primary ? ui::PrimaryButton(parent, std::move(name), std::move(text), at, icon)
                   : ui::SecondaryButton(parent, std::move(name), std::move(text), at, icon);
}

} // namespace magpie::content::menu
