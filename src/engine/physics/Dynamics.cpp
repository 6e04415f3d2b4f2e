#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/RigidBody.h"

namespace magpie::physics {
namespace {

/// Bullet keeps contact points a little beyond touching, and resting bodies hover within this.
constexpr float kTouching = 0.01f;

// Relies on every object in the world having its user pointer set to a Solid, as DynamicBody and
// StandIn do before they join.
const Solid& SolidOf(const btCollisionObject* object) { return *static_cast<const Solid*>(object->getUserPointer()); }

// Bullet may give -1 or an unrelated number for a shape that is no compound, so an index out of
// range means the first part. With three parts, 2 gives the last, and -1 or 7 the first. There
// must be at least one part.
const Proxy& PartOf(const Solid& solid, int child) {
    return *solid.parts[child > 0 && child < int(solid.parts.size()) ? child : 0];
}

/// Applies the game's rules of who may touch whom.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const Space& space)
        : btCollisionDispatcher(&configuration), space_(space) {}

    // Decides for whole objects: one pair of parts that may interact is enough. An object without
    // parts collides with nothing, so PartOf is not asked about it.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        for (const Proxy* first : SolidOf(a).parts)
            for (const Proxy* second : SolidOf(b).parts)
                if (space_.Interact(*first, *second)) return true;
        return false;
    }

private:
    const Space& space_;
};

// Bullet allocates these pools up front and turns to the heap when they are full, so the size
// limits memory and not the number of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

struct Dynamics::BulletWorld {
    explicit BulletWorld(const Space& space) : dispatcher(configuration, space) {}

    // Declared in the order of need: the dispatcher takes the configuration, and the world takes
    // all the others and must be destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// An immovable copy, in Bullet's world, of a collider that a body is near.
struct Dynamics::StandIn {
    StandIn(const Proxy& proxy, btCollisionWorld& bulletWorld)
        : world(bulletWorld), size(proxy.volume), shape(MakeShape(size)), solid{{&proxy}, {}} {
        object.setCollisionShape(shape.get());
        object.setUserPointer(&solid);
        // Bullet multiplies the two sides' values, so the body's own decide.
        object.setFriction(1);
        object.setRestitution(1);
        Follow(proxy);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }
    ~StandIn() { world.removeCollisionObject(&object); }

    void Follow(const Proxy& proxy) {
        object.setWorldTransform(ToBullet(proxy.volume.center, glm::quat_cast(proxy.volume.axes)));
    }

    // The order matters: shape is made from size, so size must be initialised first.
    btCollisionWorld& world;
    Volume size;
    std::unique_ptr<btCollisionShape> shape;
    Solid solid;
    btCollisionObject object;
};

Dynamics::Dynamics(Space& space) : space_(space), bullet_(std::make_unique<BulletWorld>(space)) {}
Dynamics::~Dynamics() = default;

// The Bullet side is made at the next step, and only if the body is not kinematic by then.
void Dynamics::Add(RigidBody& body) { entries_.push_back({&body, nullptr}); }

void Dynamics::Remove(RigidBody& body) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.body == &body; });
}

void Dynamics::Step(Contacts& contacts) {
    if (!PrepareBodies()) return standIns_.clear();
    PlaceStandIns();
    // With no substeps allowed, Bullet advances by exactly the time given and does no time keeping
    // or blending of its own.
    bullet_->world.stepSimulation(Time::kPhysicsStep, 0);
    ReportContacts(contacts);
    for (const Entry& entry : entries_)
        if (entry.dynamic) entry.dynamic->AfterStep();
}

void Dynamics::ShowBlendedPoses() {
    for (const Entry& entry : entries_)
        if (entry.dynamic) entry.dynamic->Show(Time::StepFraction());
}

/// False when no body is dynamic.
bool Dynamics::PrepareBodies() {
    std::map<const RigidBody*, DynamicBody*> dynamic;
    for (Entry& entry : entries_) {
        if (entry.body->isKinematic) {
            entry.dynamic.reset();
            continue;
        }
        if (!entry.dynamic) entry.dynamic = std::make_unique<DynamicBody>(*entry.body, bullet_->world);
        entry.dynamic->solid.parts.clear();
        dynamic[entry.body] = entry.dynamic.get();
    }
    if (dynamic.empty()) return false;

    // Triggers stay out of the shape, as they must not push anything. A mover without a dynamic
    // body, such as a character, finds no owner here.
    for (const auto& [id, proxy] : space_.Movers())
        if (const auto owner = dynamic.find(proxy->body.Get()); owner != dynamic.end() && !proxy->trigger)
            owner->second->solid.parts.push_back(proxy);
    // Needs a loop of its own, since BeforeStep fits the shape to the finished list of parts.
    for (const Entry& entry : entries_)
        if (entry.dynamic) entry.dynamic->BeforeStep(space_);
    return true;
}

void Dynamics::PlaceStandIns() {
    auto unused = std::exchange(standIns_, {});
    for (const Entry& entry : entries_) {
        if (!entry.dynamic || entry.dynamic->solid.parts.empty()) continue;
        for (const Proxy* proxy : space_.Near(entry.dynamic->Reach())) {
            if (proxy->trigger || (proxy->body && !proxy->body->isKinematic)) continue;
            standIns_.insert(unused.extract(proxy->id));
            std::unique_ptr<StandIn>& standIn = standIns_[proxy->id];
            if (standIn && SameSize(standIn->size, proxy->volume))
                standIn->Follow(*proxy);
            else
                standIn = std::make_unique<StandIn>(*proxy, bullet_->world);
        }
    }
}

void Dynamics::ReportContacts(Contacts& contacts) const {
    for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(i);
        const Solid &a = SolidOf(manifold.getBody0()), &b = SolidOf(manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point beyond kTouching still counts when the solver pushed there: a gap of 0.015
            // is reported with an impulse and passed over without one.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            // Bullet's normal points from B to A, as AddCollision expects. The velocities are
            // those stored before the step, because the solver has changed the bodies' own by now.
            contacts.AddCollision(PartOf(a, point.m_index0), PartOf(b, point.m_index1),
                                  FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                  b.velocity - a.velocity);
        }
    }
}

} // namespace magpie::physics
