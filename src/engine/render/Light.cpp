/*
 * Keeps a roster of the run's enabled lamps, which a lamp joins when enabled and leaves with the
 * ticket it got.
 */
#include "engine/render/Light.h"

#include "engine/core/RunState.h"
#include "engine/render/Roster.h"

namespace magpie {

std::vector<Light*> Light::All() { return PerRun<Roster<Light>>().Members(); }
void Light::OnEnable() { ticket_ = PerRun<Roster<Light>>().Join(*this); }
void Light::OnDisable() { PerRun<Roster<Light>>().Leave(ticket_); }

} // namespace magpie
