#pragma once

#include "framework/singletons/SingletonBase.h"

namespace magpie::KavmoorLibrary::Utilities {

/// The `T` of the loaded scenes, found or made on first request. It does not register itself.
template <class T>
class ComponentSingleton : public SingletonBase<T> {
public:
    static T& Instance() { return ComponentSingleton::FindOrCreate(); }
};

/// A `ComponentSingleton` that registers itself and outlives its scene. A duplicate destroys its own object.
template <class T>
class ComponentSingletonPersistent : public ComponentSingleton<T> {
public:
    void OnCreate() override {
        this->Owner().KeepAcrossScenes();
        this->RegisterForGood();
    }
};

} // namespace magpie::KavmoorLibrary::Utilities
