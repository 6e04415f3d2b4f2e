#pragma once

// For the physics sources only: the rest of the game never sees Bullet.

#include "engine/physics/BulletMath.h"
#include "engine/physics/Space.h"

#include <btBulletDynamicsCommon.h>

namespace magpie::physics {

class Suspension;

/// What a Bullet object stands for in this step; its user pointer leads here.
struct Solid {
    std::vector<const Proxy*> parts; ///< In the order of the compound shape's children.
    Vec3 velocity;                   ///< Before the step.
};

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume);
bool SameSize(const Volume& a, const Volume& b);

/// Keeps a `RigidBody`, its object and its counterpart in Bullet's world in step with each other.
class DynamicBody {
public:
    DynamicBody(RigidBody& body, btDynamicsWorld& world);
    ~DynamicBody();

    Solid solid;

    /// Hands Bullet all that the game has changed since the last step. `solid.parts` must be up to date.
    void BeforeStep(Space& space);
    void AfterStep();
    /// Poses the object between the last two steps.
    void Show(float fraction);
    /// All that the body may touch in the coming step.
    Bounds Reach() const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    void AdoptOutsideMoves();
    void FitShape();
    void ApplyFields();
    void ApplyPushes();
    void SkipToImpact(Space& space);

    RigidBody& body_;
    btDynamicsWorld& world_;
    std::vector<Volume> localVolumes_;
    std::vector<std::unique_ptr<btCollisionShape>> partShapes_;
    std::unique_ptr<btCollisionShape> shape_ = std::make_unique<btEmptyShape>();
    btRigidBody bullet_{1, nullptr, shape_.get()};
    std::unique_ptr<Suspension> suspension_;
    Vec3 centerOfMass_;
    Vec3 massOffset_;
    Pose previous_, current_, shown_;
};

} // namespace magpie::physics
