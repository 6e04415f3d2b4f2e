/*
 * Keeps the enabled atmospheres in a roster that belongs to the run, and answers with a copy of
 * the last member's ambience.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/RunState.h"
#include "engine/render/Roster.h"

namespace magpie {

Ambience Ambience::Studio() {
    return {.toMoon = {-0.4f, 0.7f, -0.6f},
            .moonlight = {0.62f, 0.58f, 0.52f},
            .skyLight = {0.60f, 0.63f, 0.72f},
            .groundLight = {0.36f, 0.35f, 0.42f},
            .indoorLight = {0.62f, 0.61f, 0.66f},
            .fogStart = 5000,
            .fogEnd = 10000};
}

Ambience Atmosphere::Current() {
    const auto all = PerRun<Roster<Atmosphere>>().Members();
    return all.empty() ? Ambience{} : all.back()->ambience;
}

// The ticket is what OnDisable hands back to leave the roster, so it must stay unchanged in
// between.
void Atmosphere::OnEnable() { ticket_ = PerRun<Roster<Atmosphere>>().Join(*this); }
void Atmosphere::OnDisable() { PerRun<Roster<Atmosphere>>().Leave(ticket_); }

} // namespace magpie
