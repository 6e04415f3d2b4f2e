#pragma once

#include "engine/core/Object.h"

namespace magpie {

/// A component of which the loaded scenes hold at most one that counts: the first to be created or looked up.
template <class T>
class SceneInstance : public Component {
public:
    /// Null when there is none.
    static T* Instance() {
        if (!instance_) instance_ = Object::FindComponent<T>();
        return instance_.Get();
    }

    /// Throws when there is none.
    static T& Required() { return *Ref<T>{Instance()}; }

    void OnCreate() override { Instance(); }

protected:
    /// Destroys this object when another is the instance already.
    bool SurvivesAsOnlyOne() {
        if (!instance_) instance_ = static_cast<T*>(this);
        if (instance_.Get() == this) return true;
        SetEnabled(false);
        Owner().Destroy();
        return false;
    }

private:
    inline static Ref<T> instance_;
};

} // namespace magpie
