/*
 * Builds a complete main menu in one call, in two layers: a street scene in the world, and a flat
 * canvas over it. The shared services are set up first, then the street with its drifting camera,
 * then the veil, title and buttons. The layers hold no references to each other and no state is
 * kept. Control leaves through two buttons, one loading the next scene and the other ending the
 * application.
 */
#include "content/menus/PlainMenu.h"

#include "content/ads/AdObjects.h"
#include "content/framework/FrameworkObjects.h"
#include "content/ui/Widgets.h"
#include "content/world/Place.h"
#include "engine/Core.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"
#include "kits/tween/Tweens.h"

namespace magpie::content {

using namespace ui;

namespace {

/// Down the street from its east end, drifting slowly west.
void BuildBackdrop() {
    world::Place{"street"}.Build();
    Object& eye = Object::Create("Camera", {31, 2.4f, 1.6f});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 3.5f, -1});
    Tweens::Move(eye, {25, 2.4f, 1.4f}, 40).SetEase(Ease::Linear);
}

/// Darkens the left, where the menu stands, and fades out towards the middle of the street.
void BuildVeil(Object& canvas) {
    constexpr float kSolid = 0.3f, kFadeEnd = 0.75f, kOpacity = 0.75f;
    constexpr int kStrips = 24;
    Group(canvas, "Veil", Region({0, 0}, {kSolid, 1})).Add<Image>(theme::kNight.WithAlpha(kOpacity));
    for (int strip = 0; strip < kStrips; ++strip) {
        const float from = Lerp(kSolid, kFadeEnd, float(strip) / kStrips);
        // The same formula gives this strip's end and the next one's start, so no gap or overlap
        // shows as a line.
        const float to = Lerp(kSolid, kFadeEnd, float(strip + 1) / kStrips);
        // Takes the opacity at the strip's middle: about 0.73 for the first, just under the solid
        // part's 0.75, and about 0.02 for the last, so neither end of the fade shows an edge.
        const float opacity = kOpacity * (1 - (float(strip) + 0.5f) / kStrips);
        Group(canvas, "Fade", Region({from, 0}, {to, 1})).Add<Image>(theme::kNight.WithAlpha(opacity));
    }
}

void Play() { SceneLoader::LoadSceneAsync(DevGameConstants::CONTRACTS_SCENE); }
void Quit() { Application::Quit(); }

void BuildMenu(Object& canvas) {
    BuildVeil(canvas);

    Object& menu = Group(canvas, "Menu", At(kLeft, {80, 20}, {520, 560}));
    Icon(menu, icons::kGem, At(kTopLeft, {4, 0}, {72, 72}), theme::kAction);
    Text& title = Title(menu, "MAGPIE", TopBand(84, 140), Align::Left);
    title.fontSize = 132;
    Heading(menu, "ALL THAT GLITTERS IS YOURS", TopBand(226, 40), Align::Left).color = theme::kAction;

    Object& buttons = Column(menu, BottomBand(0, 2 * theme::kTouchSize + 40 + theme::kGap), theme::kGap, kLeft);
    PrimaryButton(buttons, "Play", "Play", Sized(340, theme::kTouchSize + 16), icons::kPlay).onClick.Add(Play);
    SecondaryButton(buttons, "Quit", "Quit", Sized(340, theme::kTouchSize), icons::kExit).onClick.Add(Quit);
}

} // namespace

void BuildPlainMenu() {
    EnsureFramework();
    EnsureAds();
    AddSoundManager();
    BuildBackdrop();
    BuildMenu(ScreenCanvas("MainMenu"));
}

} // namespace magpie::content
