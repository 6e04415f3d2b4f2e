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

/// The street from its east end, drifting slowly towards the shops.
void BuildBackdrop() {
    world::Place{"street"}.Build();
    Object& eye = Object::Create("Camera", {31, 2.2f, -4.5f});
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.LookAt({0, 4, 3});
    Tweens::Move(eye, {26, 2.2f, -4}, 40).SetEase(Ease::Linear);
}

void Play() { SceneLoader::LoadSceneAsync(DevGameConstants::CONTRACTS_SCENE); }
void Quit() { Application::Quit(); }

void BuildMenu(Object& canvas) {
    // Darkens the left, where the menu stands, and leaves the street to the right.
    Group(canvas, "Shade", Region({0, 0}, {0.55f, 1})).Add<Image>(theme::kNight.WithAlpha(0.72f)).bottomTint = {1, 1, 1,
                                                                                                                0.7f};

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
