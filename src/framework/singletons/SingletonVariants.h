#pragma once

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "framework/singletons/SingletonBase.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace magpie {

/// The one `T` of the game, kept across scene loads. One that is made on demand stands on an unnamed object.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
public:
    static T& Instance() { return PersistentSingleton::FindOrCreate("New Object"); }

    void OnCreate() override { this->RegisterForGood(); }
};

/// One component of each concrete class, registered when enabled and kept across scene loads. Never made on demand.
template <class T>
class Singleton : public Component {
public:
    /// Null when there is none, and while the game quits.
    static T* Instance() {
        if (Quitting()) return nullptr;
        const std::lock_guard guard{Lock};
        return static_cast<T*>(PerRun<Registry>().instances[typeid(T)].Get());
    }
    static bool Quitting() { return PerRun<Registry>().quitting; }

    void OnEnable() override {
        if (!Quitting() && Register()) OnEnableCallback();
    }
    void OnAppQuit() override {
        PerRun<Registry>().quitting = true;
        OnApplicationQuitCallback();
    }

protected:
    virtual void OnApplicationQuitCallback() = 0;
    /// Once, when this component has become the registered one.
    virtual void OnEnableCallback() = 0;

private:
    struct Registry {
        std::map<std::type_index, Ref<Singleton>> instances;
        bool quitting = false;
    };

    bool Register() {
        const std::lock_guard guard{Lock};
        Ref<Singleton>& entry = PerRun<Registry>().instances[typeid(*this)];
        if (entry) {
            if (entry.Get() != this) Owner().Destroy();
            return false;
        }
        entry = this;
        Owner().KeepAcrossScenes();
        return true;
    }

    inline static std::recursive_mutex Lock;
};

/// Found or made on first request, and never handed out again once any `T` has been destroyed.
template <class T>
class ExpiringSingleton : public SingletonBase<T> {
public:
    static T* Instance() {
        if (PerRun<Expiry>().applicationIsQuitting) return nullptr;
        const std::lock_guard guard{lock};
        if (!ExpiringSingleton::instance) {
            const std::vector<T*> found = Object::FindComponents<T>();
            if (found.size() == 1) Log::Info("[Singleton] Using instance already created: {}", found[0]->Owner().name);
        }
        return &ExpiringSingleton::FindOrCreate("(singleton) " + TypeName(typeid(T)));
    }

    void OnDestroy() override { PerRun<Expiry>().applicationIsQuitting = true; }

private:
    struct Expiry {
        bool applicationIsQuitting = false;
    };

    inline static std::recursive_mutex lock;
};

/// A component that a `SingletonManager` above it sets up.
class ISingletonParent {
public:
    virtual Object& AttachedObject() = 0;
    virtual bool IsPersistent() const = 0;
    virtual void Init() = 0;

protected:
    ~ISingletonParent() = default;
};

/// Initialises the `ISingletonParent`s below it, and lifts the persistent ones out of the scene.
class SingletonManager : public Component {
public:
    void OnCreate() override {
        const std::vector<ISingletonParent*> singletonParents = Owner().GetAllInChildren<ISingletonParent>();
        Log::Info("Singleton parents: {}", singletonParents.size());
        for (ISingletonParent* parent : singletonParents) {
            parent->Init();
            if (!parent->IsPersistent()) continue;
            parent->AttachedObject().SetParent(nullptr);
            parent->AttachedObject().KeepAcrossScenes();
        }
    }
};

} // namespace magpie
