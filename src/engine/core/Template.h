#pragma once

#include "engine/core/Object.h"

namespace magpie {

/// Runs `build` with all hooks held back, then creates and enables what it made, in hierarchy order. Use it to
/// add a component at run time whose fields must be set before it wakes.
void Assemble(const Action& build);

/// A recipe for an object that is made while the game runs. Making a copy runs the build function.
class Template {
public:
    using Build = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return bool(build_); }
    const std::string& Name() const { return name_; }

    /// A copy under `parent`, or at the root. An empty template throws.
    Object& Instantiate(Object* parent = nullptr) const;
    /// A copy that stands at the given world pose before its first hook runs.
    Object& Instantiate(Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) const;

private:
    std::string name_;
    Build build_;
};

} // namespace magpie
