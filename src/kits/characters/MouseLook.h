#pragma once

namespace magpie {

class Object;

/// First-person looking by the look pad: the body turns, and the camera on it nods.
class MouseLook {
public:
    float sensitivity = 1;
    float pitchLimit = 80;

    /// Stands the body upright, facing as it does, and takes over the camera's present pitch.
    void Init(Object& body, const Object& camera);
    void Update(Object& body, Object& camera);

private:
    float pitch_ = 0;
};

} // namespace magpie
