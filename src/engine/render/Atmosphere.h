#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace magpie {

/// The light, air and sky of a place. The defaults are the game's night.
struct Ambience {
    Vec3 toMoon{-0.45f, 0.62f, 0.64f}; ///< Need not be unit length.
    Color moonlight{0.30f, 0.37f, 0.54f};
    Color skyLight{0.30f, 0.35f, 0.52f};    ///< Ambient light on what faces up,
    Color groundLight{0.20f, 0.21f, 0.31f}; ///< and on what faces down.
    Color indoorLight{0.40f, 0.39f, 0.48f}; ///< Takes the place of both under an occluder.

    Color fog = Color::Hex(0x222E54); ///< Also the sky at the horizon.
    float fogStart = 14;              ///< Metres from the camera.
    float fogEnd = 110;               ///< Nothing that is fogged is drawn beyond it.

    Color zenith = Color::Hex(0x070B1F);
    bool moon = true;
    bool stars = true;
    bool skyline = true;

    /// Bright, neutral and without fog, with the key light over the left shoulder of a camera that looks along +Z:
    /// for close-ups and pictures of models.
    static Ambience Studio();

    bool operator==(const Ambience&) const = default;
};

/// Gives its scene an ambience. The one enabled last holds; with none, the defaults do.
class Atmosphere : public Component {
public:
    Atmosphere() = default;
    explicit Atmosphere(const Ambience& initial) : ambience(initial) {}

    /// Changing its lights bakes all static geometry again.
    Ambience ambience;

    static Ambience Current();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t ticket_ = 0;
};

} // namespace magpie
