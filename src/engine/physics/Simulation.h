#pragma once

#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"

namespace magpie::physics {

/// The physics step: bodies move, triggers sense, and the game hears of both.
class Simulation : public System {
public:
    Simulation() : System(Phase::Physics) {}

    Space& space = PerRun<Space>();
    Contacts contacts;
    Dynamics dynamics{space};

    void Tick() override {
        dynamics.Step(contacts);
        contacts.FindTriggerOverlaps(space);
        contacts.Deliver();
    }

private:
    /// Poses the bodies for the frame before the late updates, in which cameras follow them.
    class Blender : public System {
    public:
        explicit Blender(Dynamics& dynamics) : System(Phase::Navigation), dynamics_(dynamics) {}
        void Tick() override { dynamics_.ShowBlendedPoses(); }

    private:
        Dynamics& dynamics_;
    };

    Blender blender_{dynamics};
};

} // namespace magpie::physics
