#pragma once

namespace magpie {
class Object;
}

namespace magpie::world {
class Place;
}

namespace magpie::content {

/// What moves in the city besides its people: the drone over the bank, the car turning on its stand in the square
/// with a letter draw beside it, the barber's pole and a toy robot dog in its pen. Each stands at the spot of the
/// place that bears its name, and a place without those spots gets none. `camera` is the follow camera, given drawing
/// distances for the city's trees and small props; `controls` is the canvas of the on-foot controls.
void BuildCityLife(const world::Place& place, Object& camera, Object& controls);

} // namespace magpie::content
