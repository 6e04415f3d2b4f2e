#pragma once

#include "framework/singletons/SingletonBase.h"

namespace magpie::ZNGS {

/// The one `T` of the game, kept across scene loads. A duplicate destroys its own object.
template <class T, class Base = Component>
class Singleton : public SingletonBase<T, Base> {
public:
    /// Found or made when none is registered.
    static T& Instance() { return Singleton::FindOrCreate(); }

    void OnCreate() override { this->RegisterForGood(); }
};

/// The one `T` of a scene, which ends with it. A duplicate stays alive but unregistered.
template <class T, class Base = Component>
class SingletonScene : public Singleton<T, Base> {
public:
    void OnCreate() override { this->RegisterIfFirst(); }
};

/// Registers as `SingletonScene` does, but is never looked up or made on demand.
template <class T>
class SingletonInternal : public SingletonBase<T> {
public:
    void OnCreate() override { this->RegisterIfFirst(); }
};

/// The common base of the "Pro" singletons.
class ROL : public Component {};

/// A `Singleton` that is a `ROL`.
template <class T>
class SingletonPro : public Singleton<T, ROL> {};

/// A `SingletonPro` that ends with its scene.
template <class T>
class SingletonScenePro : public SingletonPro<T> {
public:
    void OnCreate() override { this->RegisterIfFirst(); }
};

} // namespace magpie::ZNGS
