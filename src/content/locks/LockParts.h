#pragma once

// What the lock close-ups share: the stage with its camera, lamps and overlay, and small parts for wiring it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace magpie {
class Camera;
}

namespace magpie::lockables::stage {

inline constexpr std::uint32_t kBrass = 0xE8BC58, kSteel = 0x8E9AAC, kDarkSteel = 0x4E586C;

/// Runs a function in every frame while its object is active: looks that follow the rules.
class Follow final : public Component {
public:
    explicit Follow(Action each) : each_(std::move(each)) {}
    static void On(Object& object, Action each);

    void OnUpdate() override { each_(); }

private:
    Action each_;
};

/// Runs a function once, `seconds` of game time after its object starts.
void After(Object& object, float seconds, Action action);

struct Stage {
    Object& root;
    Camera& camera;
    Object& overlay; ///< A canvas above the HUD and below the level's dialogs.
};

/// A camera at `eye` looking at `target` (both local to `root`), lamps, and the overlay's canvas.
Stage BuildStage(Object& root, Vec3 eye, Vec3 target, float fieldOfView);
/// Puts everything built so far on the close-up layer.
void FinishStage(Object& root);
/// Shows a video button when the ad layer has a video to play.
void ShowVideoIfReady(const Ref<Object>& button);

} // namespace magpie::lockables::stage
