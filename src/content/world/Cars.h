#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <optional>

namespace magpie {
class Json;
class MeshBuilder;
} // namespace magpie

namespace magpie::world {

enum class CarKind { Sedan, Hatchback, Sports, Suv, Pickup, Taxi, Police, Van, Truck };

/// From its name in lower case, which is also the name of the parked prop.
CarKind ReadCarKind(const Json& name);

/// A car in parts, for driving; show each with `ShowMesh`. Its origin is on the ground under its middle, and it
/// faces +Z.
struct CarModel {
    MeshPtr body;  ///< Without the wheels and the driver's door.
    MeshPtr wheel; ///< About its hub, with the axle along X; the same on both sides.
    MeshPtr door;  ///< About `doorHinge`, on the left. A yaw of 60 opens it.
    Vec3 size;     ///< From the ground to the roof.
    float wheelRadius;
    std::array<Vec3, 4> hubs; ///< Front left, front right, rear left, rear right.
    Vec3 doorHinge;
    Vec3 seat;      ///< The driver's hips.
    Vec3 headlight; ///< The right one.
};

/// Without a colour it has the usual one of its kind.
CarModel MakeCar(CarKind kind, std::optional<Color> color = {});
/// The whole car in one piece, with its lamps off.
void DrawParkedCar(MeshBuilder& builder, CarKind kind, Color color);

} // namespace magpie::world
