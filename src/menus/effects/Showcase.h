#pragma once

// Cameras for showcase scenes: an orbit for the mouse, and a turntable for a finger.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

class Camera;

/// On a camera: the middle button drags it around `parentTransform`, never too high or too low, and the wheel
/// zooms. It never stands behind a wall.
class Tps final : public Component {
public:
    Ref<Object> parentTransform;
    float mouseOrgX = 0, mouseOrgY = 0;
    float rotSpeed = 5; ///< Metres a second.
    int tolerance = 10; ///< Pixels.
    float zoomSpeed = 20;
    Vec3 targToCamNoY;
    float yAngle = 0, yAngleTol = 60, yCompOrg = 0;
    bool tooHigh = false, tooLow = false;
    Vec3 playerToCamera;
    float magAdjustment = 0.5f;
    bool allowZoomOut = true;
    int minZoomDist = 2, maxZoomDist = 12;

    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void MeasureHeight();
};

/// Spins the camera or an object by horizontal drags, turns on by itself after a rest, and zooms by a pinch.
class TrackPad final : public Component {
public:
    enum class Mode { camera, otherObj };

    bool Pinch = false;
    Mode selectedMode = Mode::camera;
    Ref<Camera> cam;
    float zoomOutMin = 20, zoomOutmax = 70; ///< Degrees of field of view.
    float rotationSpeed = 0.2f;
    Ref<Object> rotateobj;
    float lerpSpeed = 0.2f; ///< Not used.
    Vec3 theSpeed;
    bool isDragging = true;
    float movePos = 0;
    int wait = 5; ///< Idle seconds before the spin.
    float timecount = 0;

    void input(bool b) { isDragging = b; }
    void Zoom(float increment);

    void OnEnable() override { timecount = 10; }
    void OnUpdate() override;

private:
    float lastSpread_ = -1;
};

} // namespace magpie
