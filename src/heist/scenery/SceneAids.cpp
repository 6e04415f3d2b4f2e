/*
 * Gathers small scene components that act alone, each on being enabled, on starting, on a press or
 * when called. CanvasSortOrder is the one that undoes its own change, so its two handlers must run
 * in pairs.
 */
#include "heist/scenery/SceneAids.h"

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/state/DevGameConstants.h"

namespace magpie {

void CanvasSortOrder::OnEnable() {
    // Saves the old order while setting the new one. A second enable without a disable between
    // would save 300 as the order to restore.
    canvasOrder = std::exchange(UiCanvas->sortOrder, 300);
    Switch(touchpad, false);
}

void CanvasSortOrder::OnDisable() {
    if (UiCanvas) UiCanvas->sortOrder = canvasOrder;
    Switch(touchpad, true);
}

void Level_Manager::OnEnable() {
    // DisableObjects sets the count, so entries of EnableObjects beyond its length are not
    // switched on.
    for (int i = 0; i < std::ssize(DisableObjects); ++i) {
        Switch(EntryAt(DisableObjects, i), false);
        Switch(EntryAt(EnableObjects, i), true);
    }
}

void Updtae_Levelno::OnStart() {
    // Levels count from zero, so level 0 is shown as 1.
    Owner().Require<Text>().text = fmt::format("  {}", DevGameConstants::levelNumber + 1);
}

void MeshButton::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !Input::PointerPressed()) return;
    const auto pressed = Physics::Raycast(camera->ScreenRay(Input::PointerPosition()));
    // The collider must sit on this very object; one on a child does not count.
    if (pressed && &pressed->collider->Owner() == &Owner()) Log::Info("Clicked{}", Owner().name);
}

void ProbabilityCalculator::CalculateProbability() {
    constexpr std::pair<char, float> kWeights[] = {{'A', 0.1f}, {'B', 0.15f}, {'C', 0.35f}, {'D', 0.4f}};
    const float drawn = Random().Value();
    float sum = 0;
    for (const auto& [key, weight] : kWeights) {
        // The running sums are about 0.1, 0.25, 0.6 and 1, so a draw of 0.3 passes A and B and
        // stops at C.
        sum += weight;
        if (sum <= drawn) continue;
        probabilityNumber->text = fmt::format("Element: {}", key);
        return;
    }
}

} // namespace magpie
