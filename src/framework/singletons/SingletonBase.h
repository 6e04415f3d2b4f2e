#pragma once

#include "engine/core/Object.h"

namespace magpie {

/// The slot and the steps that the singleton bases are put together from. `T` is the concrete class.
template <class T, class Base = Component>
class SingletonBase : public Base {
public:
    /// The registered one; empty before it is created and after it is destroyed.
    inline static Ref<T> instance;

protected:
    /// False for a duplicate. An `OnCreate` override asks this after calling its base.
    bool IsInstance() const { return instance.Get() == this; }

    void RegisterIfFirst() {
        if (!instance) instance = static_cast<T*>(this);
    }

    /// The first one outlives its scene; a later one destroys its own object.
    void RegisterForGood() {
        RegisterIfFirst();
        if (IsInstance())
            this->Owner().KeepAcrossScenes();
        else
            this->Owner().Destroy();
    }

    /// The registered one, else one from the loaded scenes, else a new one on an object of that name.
    static T& FindOrCreate(const std::string& objectName) {
        if (!instance) instance = Object::FindComponent<T>();
        if (!instance) instance = Object::Create(objectName).Add<T>();
        return *instance;
    }

    /// As above, naming a new object after the class.
    static T& FindOrCreate() { return instance ? *instance : FindOrCreate(ShortTypeName(typeid(T))); }
};

} // namespace magpie
