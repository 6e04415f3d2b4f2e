#pragma once

namespace magpie {
class Json;
}

namespace magpie::world {
class Place;
}

namespace magpie::content {

/// The shooting range in the lot behind the bank, at the place's points that `plan` names: practice targets that
/// tip over when shot and stand up again, and, under a warning sign off to one side, barrels and a gas tank that go
/// up with a flash and a bang, throwing the crates beside them and setting each other off. Nothing there pays.
void BuildShootingRange(const world::Place& place, const Json& plan);

} // namespace magpie::content
