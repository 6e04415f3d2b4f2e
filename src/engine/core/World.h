#pragma once

#include "engine/core/Object.h"

#include <array>
#include <unordered_map>

namespace magpie {

/// Owns every object and takes each component through its life cycle. Only the engine's core talks to it.
///
/// Memory is freed in `CarryOutDestruction` and `Unload` alone, when no game code is on the stack. In between, plain
/// pointers to objects and components stay good whatever a hook does.
class World {
public:
    Object& Create(std::string name, Vec3 localPosition, Object* parent);
    std::vector<Object*>& Siblings(const Object& object) { return object.parent_ ? object.parent_->children_ : roots_; }
    const std::vector<Object*>& Roots() const { return roots_; }

    void Assemble(const Action& build);
    /// Acts on a change of `object`'s own active flag or of its parent.
    void SyncActive(Object& object);
    void SyncEnabled(Component& component);
    void Attached(Component& component);

    /// Marks `component`, or the whole object when that is null, for destruction.
    void Doom(Object& object, Component* component, float delay);
    void CarryOutDestruction();
    void Unload(bool keptObjectsToo);
    bool TearingDown() const { return tearingDown_; }

    void RunStarts();
    void RunHook(FrameHook hook);
    /// Visits every created component on an active object.
    void NotifyAll(const std::function<void(Component&)>& visit);
    static void Notify(Object& object, const std::function<void(Component&)>& visit);

private:
    struct Doomed {
        Ref<Object> object;
        Ref<Component> component;
        bool wholeObject;
        double due;
    };

    static bool Dying(const Component& component) { return component.dying_ || component.owner_->Dying(); }
    static void Gather(const Object& object, Search search, std::vector<Component*>& into);
    static void Propagate(Object& object, std::vector<Component*>& affected);
    void Wake(const std::vector<Component*>& components);
    void WakeAssembled();
    void List(Component& component);
    void Retire(const std::vector<Component*>& components);
    void DestroyNow(const std::vector<Object*>& objects);
    void DestroyNow(Component& component);
    void Release(Object& object, std::vector<std::unique_ptr<Object>>& released);

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Object*> assembled_; ///< Made or changed by the builds under way.
    std::vector<Ref<Component>> toStart_;
    std::array<std::vector<Ref<Component>>, std::size_t(FrameHook::Count)> hooked_;
    std::vector<Doomed> doomed_;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
};

} // namespace magpie
