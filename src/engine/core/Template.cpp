/*
 * Makes objects from build functions inside `World::Assemble`, so that no hook sees a half-built
 * copy.
 */
#include "engine/core/Template.h"

#include "engine/core/RunState.h"
#include "engine/core/World.h"

namespace magpie {

void Assemble(const Action& build) { PerRun<World>().Assemble(build); }

Object& Template::Instantiate(Object* parent) const {
    if (!build_) throw std::logic_error("use of an empty template");
    Object* copy = nullptr;
    Assemble([&] {
        copy = parent ? &parent->AddChild(name_) : &Object::Create(name_);
        build_(*copy);
    });
    return *copy;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    Object* copy = nullptr;
    // The inner `Instantiate` assembles too, but only the outermost `Assemble` wakes objects. The
    // pose is therefore set after the build function and before `OnCreate`.
    Assemble([&] {
        copy = &Instantiate(parent);
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    });
    return *copy;
}

} // namespace magpie
