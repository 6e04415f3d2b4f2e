/*
 * Sets up a camera, a crosshair controller and three stealable items, then checks which items
 * carry the highlight material. The fixture registers BuildAim as the scene "Aim", loads it and
 * runs three frames, so a test body starts with the reticle already resting on the first watch.
 * From there a test turns the camera, runs more frames and asks Lit again.
 */
#include "content/economy/EconomyObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heist/reticle/CrossHairController.h"
#include "heist/reticle/RayCastHit.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

constexpr int kWatch = 10, kRing = 1;

/// A camera looking north along the floor at two watches and a ring, the first watch right ahead.
void BuildAim() {
    EnsureFramework();
    EnsureEconomy();
    Object& eye = Object::Create("Eye", {0, 0.1f, 0});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    auto& reticle = Object::Create("Reticle").Add<CrossHairController>();
    reticle.itemNameText = Object::Create("Name").Add<Text>();
    reticle.itemPriceText = Object::Create("Price").Add<Text>();
    reticle.crossHairImage = Object::Create("Cross").Add<Image>();
    reticle.itemImage = Object::Create("Picture").Add<Image>();
    MakeStealable(Object::Create("Ahead", {0, 0, 1.5f}), kWatch);
    // Stands four units to the side of the line of sight, so it can light up just by sharing its
    // kind with the watch ahead.
    MakeStealable(Object::Create("Aside", {4, 0, 1.5f}), kWatch);
    MakeStealable(Object::Create("Ring", {-4, 0, 1.5f}), kRing);
}

struct ReticleTest : EngineTest {
    ReticleTest() : EngineTest({{"Aim", BuildAim}}) {
        Scenes::Load("Aim");
        Frames(3);
    }
    // Lit means that the renderer shares the very material held by the item's RayCastHit. The name
    // must exist in the scene, since the found object is dereferenced.
    static bool Lit(std::string_view name) {
        const Object& item = *Object::Find(name);
        return item.Get<MeshRenderer>()->SharedMaterial() == item.Get<RayCastHit>()->raycastedMaterial;
    }
};

TEST_F(ReticleTest, ItemsOfTheKindUnderTheReticleLightUpUntilItLooksAwayEvenAtNothing) {
    EXPECT_TRUE(Lit("Ahead"));
    EXPECT_TRUE(Lit("Aside"));
    EXPECT_FALSE(Lit("Ring"));
    // Straight up there is nothing within reach.
    Object::Find("Eye")->SetEulerAngles({-90, 0, 0});
    Frames(3);
    EXPECT_FALSE(Lit("Ahead"));
    EXPECT_FALSE(Lit("Aside"));
}

} // namespace
} // namespace magpie
