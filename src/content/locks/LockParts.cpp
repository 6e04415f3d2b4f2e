/*
 * Sets up the close-up in which a lock is shown, with its own camera, lamps and overlay canvas,
 * plus small helpers for callbacks and timers. The camera sees a single layer, so a caller builds
 * the stage, adds its parts under the same root and then finishes the stage to move them all onto
 * that layer.
 */
#include "content/locks/LockParts.h"

#include "ads/common/AdEnums.h"
#include "ads/startup/Tavrion.h"
#include "content/ui/Theme.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"

namespace magpie::lockables::stage {
namespace {

// Schedules its action when the component starts, so the delay counts from then and not from the
// call that added it.
class Delayed final : public Component {
public:
    Delayed(float delay, Action action) : delay_(delay), action_(std::move(action)) {}
    void OnStart() override { Schedule("Delayed", delay_, action_); }

private:
    float delay_;
    Action action_;
};

} // namespace

void Follow::On(Object& object, Action each) { object.Add<Follow>(std::move(each)); }

void After(Object& object, float seconds, Action action) { object.Add<Delayed>(seconds, std::move(action)); }

Stage BuildStage(Object& root, Vec3 eye, Vec3 target, float fieldOfView) {
    Object& lens = root.AddChild("LockCamera", eye);
    // Eye and target are relative to the root. With the root at x = 10, eye (0, 0, -1) and target
    // (0, 0, 0), the lens at (10, 0, -1) looks at (10, 0, 0). The offset is not turned with the
    // root, so this relies on an unrotated root.
    lens.LookAt(lens.Position() + (target - eye));
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 0.02f;
    camera.farClip = 12;
    camera.depth = 50;
    camera.clear = ClearMode::Color;
    camera.background = Color::Hex(0x0A0E1C);
    camera.cullingMask = layers::Mask(layers::kCloseUp);
    camera.ambience = Ambience::Studio();
    camera.shadows = false;

    // A warm work lamp from the upper left and a cold rim from the right, both moving with the close-up.
    Object& key = root.AddChild("WorkLamp", eye + Vec3{-0.6f, 0.7f, -0.1f});
    auto& lamp = key.Add<Light>(Color{1, 0.86f, 0.66f}, 3.5f, 1.3f);
    lamp.baked = false;
    Object& rim = root.AddChild("RimLamp", eye + Vec3{0.9f, 0.2f, -0.3f});
    auto& cold = rim.Add<Light>(Color{0.55f, 0.68f, 1}, 3, 0.6f);
    cold.baked = false;

    Object& overlay = root.AddChild("Overlay");
    overlay.Add<Canvas>(theme::order::kHud + 20);
    return {root, camera, overlay};
}

// Reaches only the children present at the time of the call; a part added later needs the layer
// set again to be seen.
void FinishStage(Object& root) { root.SetLayerRecursively(layers::kCloseUp); }

// Only ever shows the button: without an ad service or a ready video it stays as it was, so
// callers start it hidden.
void ShowVideoIfReady(const Ref<Object>& button) {
    Tavrion* ads = Tavrion::Instance();
    if (button && ads && ads->isRewardedVideoAvailable(reporting::Placeholders::Default, true)) button->SetActive(true);
}

} // namespace magpie::lockables::stage
