/*
 * Builds the shop's stage and draws the pictures on its cards. BuildShopPreview creates an
 * inactive root and fills it in order: podium, thieves, fittings, camera. AddThief collects each
 * thief's accessory objects in `wardrobes`, and AddFittings ties them to empty objects that, when
 * activated, put one accessory on all the thieves at once. The camera renders into the texture
 * `view`. AccessoryPicture and SkinPicture use none of this: each sets up a small scene of its
 * own.
 */
#include "content/economy/ShopPreview.h"

#include "content/art/MeshBuilder.h"
#include "content/art/people/Accessories.h"
#include "content/economy/ScreenParts.h"
#include "content/economy/Thieves.h"
#include "content/economy/Tuning.h"
#include "economy/wardrobe/Outfit.h"
#include "economy/wardrobe/Wardrobe.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"
#include "framework/scenes/SceneHooks.h"
#include "menus/effects/Showcase.h"
#include "menus/effects/TextEffects.h"

namespace magpie::screens {
namespace {

constexpr Vec3 kStagePlace{0, -400, 0};
constexpr Vec3 kWholeFigure{0, 1.42f, -5.4f};
constexpr Vec3 kFace{0, 1.78f, -2.9f};
/// What the camera looks at from those two places: 5 degrees down.
constexpr Vec3 kWholeFocus{0, 0.95f, 0};
constexpr Vec3 kFaceFocus{0, 1.53f, 0};
/// Degrees a frame for each unit of spin: the idle spin makes about a turn in 13 s.
constexpr float kTurnPerPixel = 0.03f;
/// Counted from 10 when the shop opens, so the idle spin begins a few seconds after it.
constexpr int kIdleSecondsBeforeSpin = 14;
/// Towards the camera, and a little to one side.
constexpr float kThiefYaw = 165;

// Each disc starts where the one below it ends: -0.16 + 0.1 = -0.06, then -0.06 + 0.025 = -0.035,
// then -0.035 + 0.035 = 0. The top is thus at height 0, where the thieves are placed.
void Podium(MeshBuilder& b) {
    b.Paint(0x27335F).Cylinder({0, -0.16f, 0}, 0.82f, 0.1f, 32);
    b.Glow(0xFFB627).Cylinder({0, -0.06f, 0}, 0.74f, 0.025f, 32);
    b.Paint(0x4A5FA8).Cylinder({0, -0.035f, 0}, 0.72f, 0.035f, 32);
}

void Mannequin(MeshBuilder& b) {
    b.Smooth().Paint(0xC4CCE0).Sphere({}, {0.195f, 0.2f, 0.19f}, 16).Cone({0, -0.32f, 0}, 0.12f, 0.07f, 0.16f);
}

void AddThief(ShopPreview& preview, int number, std::vector<std::vector<CustomizableItems>>& wardrobes) {
    Object& thief = preview.root->AddChild(people::ThiefName(number));
    thief.SetLocalEuler({0, kThiefYaw, 0});
    thief.SetActive(false);
    const people::Person person = people::BuildPerson(thief, people::Thief(number));
    // This reference holds only until the next emplace_back, which may move the lists, so nothing
    // may keep it past this call.
    const auto& kinds = wardrobes.emplace_back(AddAllAccessories(*person.head));
    auto& terms = thief.Add<characterproperties>();
    terms.id = Wardrobe::Numbered(Wardrobe::kCharacterUnlock, number);
    terms.price = tuning::Numbers(tuning::Progression()["shop"]["characters"]).at(number);
    terms.discriptionForUnlock = "Contracts, the open world and prison pay them.";
    // Every thief starts in the look it was dressed in; the skins shown in the shop are pictures of the others.
    auto& look = thief.Add<MaterialSetting>();
    look.body = person.renderer;
    look.BodyMat = {person.renderer->SharedMaterial()};
    for (const CustomizableItems& kind : kinds)
        for (const Ref<Object>& item : kind.items) item->Add<characteritem_enable>();
    auto& equip = thief.Add<CustomizationEquip>();
    auto& dummy = thief.Add<playerdummy>();
    // The indices rely on the order in which AddAllAccessories lists the kinds: hats, masks,
    // glasses.
    dummy.hats = equip.Hats = kinds[0].items;
    dummy.masks = equip.Masks = kinds[1].items;
    dummy.glasses = equip.Glasses = kinds[2].items;
    preview.thieves.push_back(thief);
    // Pushed along with the thief, so that one number finds both the figure and its material.
    preview.materials.push_back(person.renderer->SharedMaterial());
}

void AddFittings(ShopPreview& preview, const std::vector<std::vector<CustomizableItems>>& wardrobes) {
    for (std::size_t kind = 0; kind < wardrobes[0].size(); ++kind) {
        CustomizableItems& fittings = preview.fittings.emplace_back(wardrobes[0][kind].itemType);
        for (int index = 0; index < people::kAccessoriesPerKind; ++index) {
            Object& fitting = preview.root->AddChild("Fitting");
            fitting.SetActive(false);
            // Copies the lists, because the caller's `wardrobes` is gone by the time the events
            // fire. Putting on and taking off both begin by hiding every accessory of every kind,
            // so one fitting must be switched off before the next is switched on: the other way
            // round, the old one's onDisable would hide the new accessory too.
            const auto wear = [wardrobes, kind, index](bool worn) {
                for (const auto& wardrobe : wardrobes) {
                    for (const CustomizableItems& each : wardrobe) SetAllActive(each.items, false);
                    wardrobe[kind].items[index]->SetActive(worn);
                }
            };
            auto& events = fitting.Add<ZNGS::OnEvent>();
            events.onEnable.Add([wear] { wear(true); });
            events.onDisable.Add([wear] { wear(false); });
            fittings.items.push_back(fitting);
        }
    }
}

void AddCamera(ShopPreview& preview, Object& closeUp) {
    // The camera hangs from a pivot over the podium, which a drag or the idle spin turns about the thief.
    Object& pivot = preview.root->AddChild("Orbit");
    Object& focus = preview.root->AddChild("Focus", kWholeFocus);
    Object& eye = pivot.AddChild("PreviewCamera", kWholeFigure);
    eye.SetLocalEuler({5, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.target = preview.view = Texture::RenderTarget({800, 800});
    camera.fieldOfView = 28;
    camera.farClip = 20;
    camera.clear = ClearMode::Color;
    camera.background = colors::kClear;
    camera.cullingMask = layers::Mask(layers::kCloseUp);
    camera.ambience = Ambience::Studio();
    camera.shadows = false;
    auto& turntable = pivot.Add<TrackPad>();
    turntable.cam = camera;
    turntable.Pinch = true;
    turntable.zoomOutMin = 18;
    turntable.zoomOutmax = 34;
    turntable.rotationSpeed = kTurnPerPixel;
    turntable.wait = kIdleSecondsBeforeSpin;
    // The middle button and the wheel move the camera for a closer look; let go, and it settles back.
    auto& orbit = eye.Add<Tps>();
    orbit.parentTransform = focus;
    orbit.minZoomDist = 2;
    orbit.maxZoomDist = 8;
    parts::KeepUpdated(eye, [&] {
        const bool face = closeUp.ActiveSelf();
        // Each frame covers a share of the distance that is left, about 13% (8/60) in a frame of
        // 1/60 s, so the move starts fast and ends softly. Eye and focus use the same share to
        // stay in step.
        const float share = 8 * Time::RealDelta();
        eye.SetLocalPosition(Lerp(eye.LocalPosition(), face ? kFace : kWholeFigure, share));
        focus.SetLocalPosition(Lerp(focus.LocalPosition(), face ? kFaceFocus : kWholeFocus, share));
    });
}

} // namespace

ShopPreview BuildShopPreview(Object& closeUp) {
    static const MeshPtr podium = MeshBuilder::Deferred(Podium);
    ShopPreview preview;
    preview.root = Object::Create("ShopPreview", kStagePlace);
    preview.root->SetActive(false);
    MeshRenderer& stand = ShowMesh(preview.root->AddChild("Podium"), podium);
    // Its rim breathes amber, so that the stage reads as lit.
    stand.OwnMaterial()->rimColor = Color::Hex(0x9A6A16);
    stand.Owner().Add<ShaderAnimate>().frequency = 2;
    std::vector<std::vector<CustomizableItems>> wardrobes;
    for (int number = 0; number < people::kThiefCount; ++number) AddThief(preview, number, wardrobes);
    AddFittings(preview, wardrobes);
    AddCamera(preview, closeUp);
    // Has to follow the building of all the children, since the camera draws this layer alone. An
    // object added later needs the layer set on it as well.
    preview.root->SetLayerRecursively(layers::kCloseUp);
    return preview;
}

TexturePtr AccessoryPicture(ItemType kind, int index) {
    return Texture::Picture({160, 200}, [kind, index](Stage& stage) {
        const Mat4 turned = Compose({}, Euler(0, 160, 0));
        stage.Add(MeshBuilder::Deferred(Mannequin), FinishMaterials(), turned);
        // ItemType counts one ahead of people::Accessory: a hat is 1 there and 0 here.
        stage.Add(people::AccessoryMesh(people::Accessory(int(kind) - 1), index), FinishMaterials(), turned);
        stage.Look({0, 0.25f, -1.9f}, {0, 0.08f, 0});
    });
}

TexturePtr SkinPicture(int thief, int skin) {
    return Texture::Picture({200, 300}, [thief, skin](Stage& stage) {
        stage.Build([&](Object& root) {
            root.SetLocalEuler({0, kThiefYaw, 0});
            people::BuildPerson(root, people::Thief(thief, skin));
        });
        stage.Look({0, 1.3f, -4.3f}, {0, 0.95f, 0});
    });
}

} // namespace magpie::screens
