#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Scenery.h"

namespace magpie {

/// What a `Texture::Picture` shows: models and lamps apart from any scene, and a camera on them.
///
///     Texture::Picture({192, 192}, [](Stage& stage) { stage.Add(VaseMesh()); });
class Stage {
public:
    Ambience ambience = Ambience::Studio();
    bool sky = false;
    Color background = colors::kClear; ///< Without a sky.
    float fieldOfView = 28;

    /// Until `Look` is called, the camera frames everything from this side (Euler angles; zero looks along +Z).
    Vec3 viewAngles{22, -30, 0};
    /// Above 1, closer than it takes to fit.
    float zoom = 1;
    void Look(Vec3 from, Vec3 at) { view_ = {from, at}; }

    void Add(MeshPtr mesh, std::vector<MaterialPtr> materials = {}, const Mat4& transform = Mat4{1});
    /// Adds the mesh renderers and lights on and under `root` as they are now, whether `root` is active or not.
    /// Static ones are baked and cast shadows as in a scene.
    void Add(const Object& root);
    /// Lets `build` fill a scratch object, and adds that. The object is never active, so no hook runs.
    void Build(const std::function<void(Object& root)>& build);
    void AddLamp(Vec3 position, Color color, float range);

    const Scenery& Contents() const { return scenery_; }
    /// The camera's place and the point that it looks at, for a picture of that width over height.
    std::pair<Vec3, Vec3> Viewpoint(float aspect) const;

private:
    Scenery scenery_;
    std::optional<std::pair<Vec3, Vec3>> view_;
};

} // namespace magpie
