#pragma once

#include "framework/DevBehaviour.h"
#include "framework/singletons/SingletonBase.h"

namespace magpie {

/// Base of the economy's managers: the first one created is `instance`, and a later one destroys its own object.
template <class T, class Base = DevBehaviour>
class Manager : public SingletonBase<T, Base> {
protected:
    enum class Lifetime { Scene, Run };

    /// For `OnCreate`. The survivor moves to the root under that name; a duplicate gets false.
    bool Settle(std::string objectName, Lifetime lifetime) {
        this->RegisterIfFirst();
        Object& owner = this->Owner();
        if (!this->IsInstance()) {
            // It lives to the end of the frame, and must not answer events meanwhile.
            this->SetEnabled(false);
            owner.Destroy();
            return false;
        }
        owner.name = std::move(objectName);
        if (owner.Parent()) owner.SetParent(nullptr);
        if (lifetime == Lifetime::Run) owner.KeepAcrossScenes();
        return true;
    }
};

} // namespace magpie
