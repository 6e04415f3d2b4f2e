#pragma once

#include "engine/physics/Space.h"

namespace magpie::physics {

class Contacts;
class DynamicBody;

/// Runs the bodies that are not kinematic. Bullet's world holds only those and stand-ins for the solids near them,
/// so a step costs nothing where nothing falls or drives.
class Dynamics {
public:
    explicit Dynamics(Space& space);
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Step(Contacts& contacts);
    void ShowBlendedPoses();

private:
    struct BulletWorld;
    struct StandIn;
    struct Entry {
        RigidBody* body;
        std::unique_ptr<DynamicBody> dynamic; ///< Null while the body is kinematic.
    };

    bool PrepareBodies();
    void PlaceStandIns();
    void ReportContacts(Contacts& contacts) const;

    Space& space_;
    std::unique_ptr<BulletWorld> bullet_;
    std::vector<Entry> entries_;
    std::map<std::uint64_t, std::unique_ptr<StandIn>> standIns_;
};

} // namespace magpie::physics
