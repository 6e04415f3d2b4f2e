/*
 * Owns the objects and drives their components through creation, enabling, starting, frame hooks
 * and destruction. Objects made during `Assemble` are collected and woken together when the
 * outermost build ends; `SyncEnabled` then queues components for `RunStarts`, which lists them for
 * `RunHook`. `Doom` only records a destruction, and `CarryOutDestruction` performs it later, so
 * loops that call hooks can hold plain component pointers. State flags are set before the matching
 * hook is called, so a hook that calls back in does not trigger itself again.
 */
#include "engine/core/World.h"

#include "engine/core/FrameClock.h"
#include "engine/core/RunState.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

#include <unordered_set>

namespace magpie {
namespace {

// Reports an exception together with the hook, component type and object path, so that a loop over
// components can go on to the next one.
template <class Hook>
void Call(Component& component, const char* hookName, const Hook& hook) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        Faults::ReportCurrent(
            fmt::format("{} of {} on {}", hookName, TypeName(typeid(component)), component.Owner().Path()));
    }
}

struct FrameHookInfo {
    const char* name;
    void (Component::*method)();
};

// The row number is both the `FrameHook` value and the bit number in `frameHooks_`, so the three
// must change together.
constexpr FrameHookInfo kFrameHooks[] = {{"OnPhysicsStep", &Component::OnPhysicsStep},
                                         {"OnUpdate", &Component::OnUpdate},
                                         {"OnLateUpdate", &Component::OnLateUpdate},
                                         {"OnGui", &Component::OnGui}};

} // namespace

Object& World::Create(std::string name, Vec3 localPosition, Object* parent) {
    std::unique_ptr<Object> owned{new Object{std::move(name), localPosition}};
    Object& object = *owned;
    objects_.emplace(&object, std::move(owned));
    if (parent) {
        object.parent_ = parent;
        object.layer_ = parent->layer_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    Siblings(object).push_back(&object);
    if (buildDepth_ > 0) assembled_.push_back(&object);
    return object;
}

// An object that does not match hides its whole subtree. Components come out parent before child,
// and in their stored order within an object.
void World::Gather(const Object& object, Search search, std::vector<Component*>& into) {
    if (!object.Matches(search)) return;
    for (const auto& component : object.components_) into.push_back(component.get());
    for (const Object* child : object.children_) Gather(*child, search, into);
}

void World::Assemble(const Action& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // What a failed build left behind is half wired, so it never wakes.
        if (--buildDepth_ == 0) assembled_.clear();
        throw;
    }
    // The depth is back at 0 before anything wakes, so objects that a hook makes are woken on
    // their own rather than left in `assembled_`.
    if (--buildDepth_ == 0) WakeAssembled();
}

void World::WakeAssembled() {
    // Taken out first, because a hook may assemble more objects and fill the list again.
    const std::vector<Object*> objects = std::exchange(assembled_, {});
    const std::unordered_set<const Object*> all{objects.begin(), objects.end()};
    std::unordered_set<const Object*> gathered;
    std::vector<Component*> components;
    // Gathers only from the topmost assembled objects, since `Gather` reaches the rest. With A,
    // its child B, and A recorded again, B is skipped for its ancestor and the second A by
    // `gathered`, so each subtree is collected once.
    for (const Object* object : objects) {
        const Object* above = object->parent_;
        while (above && !all.contains(above)) above = above->parent_;
        if (!above && gathered.insert(object).second) Gather(*object, Search::ActiveOnly, components);
    }
    Wake(components);
}

void World::Attached(Component& component) {
    if (buildDepth_ == 0)
        Wake({&component});
    else if (assembled_.empty() || assembled_.back() != component.owner_)
        assembled_.push_back(component.owner_);
}

void World::Wake(const std::vector<Component*>& components) {
    // The conditions are read afresh for each component, because an earlier `OnCreate` may have
    // deactivated or doomed it. One skipped as inactive is created when `SyncActive` wakes it.
    for (Component* component : components) {
        if (component->created_ || !component->owner_->activeInHierarchy_ || Dying(*component)) continue;
        component->created_ = true;
        Call(*component, "OnCreate", &Component::OnCreate);
    }
    // A second pass, so that every `OnCreate` in the group has run before the first `OnEnable`.
    for (Component* component : components) SyncEnabled(*component);
}

void World::Propagate(Object& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // An object whose state stays the same shields its subtree: below a child that is itself
    // switched off, nothing changes when the parent is toggled.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) affected.push_back(component.get());
    for (Object* child : object.children_) Propagate(*child, affected);
}

void World::SyncActive(Object& object) {
    std::vector<Component*> affected;
    // The whole subtree is updated before any hook runs, so that hooks see a consistent hierarchy.
    Propagate(object, affected);
    if (affected.empty()) return;
    if (!object.activeInHierarchy_) {
        PerRun<Scheduler>().StopInactive();
        for (Component* component : affected) SyncEnabled(*component);
    } else if (buildDepth_ > 0) {
        assembled_.push_back(&object);
    } else {
        Wake(affected);
    }
}

void World::SyncEnabled(Component& component) {
    const bool wanted = component.created_ && component.enabled_ && component.owner_->activeInHierarchy_;
    // A dying component can still be disabled, but never enabled again.
    if (wanted == component.running_ || (wanted && Dying(component))) return;
    component.running_ = wanted;
    if (!wanted) return Call(component, "OnDisable", &Component::OnDisable);
    // A component that has started goes straight back to the hook lists; otherwise it is listed
    // once `RunStarts` reaches it. Toggling before then may queue it twice, which `started_` makes
    // harmless.
    if (component.started_)
        List(component);
    else
        toStart_.emplace_back(component);
    Call(component, "OnEnable", &Component::OnEnable);
}

void World::List(Component& component) {
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook)
        if (component.frameHooks_ & ~component.listedIn_ & 1u << hook) hooked_[hook].emplace_back(component);
    component.listedIn_ = component.frameHooks_;
}

void World::RunStarts() {
    std::size_t done = 0;
    // The size is read anew each time, so starts queued by an `OnStart` run in this call too. On a
    // halt the rest stay queued, as only the first `done` entries are erased.
    for (; done < toStart_.size() && !Time::Halted(); ++done) {
        Component* component = toStart_[done].Get();
        if (!component || !component->running_ || component->started_ || Dying(*component)) continue;
        component->started_ = true;
        List(*component);
        Call(*component, "OnStart", &Component::OnStart);
    }
    toStart_.erase(toStart_.begin(), toStart_.begin() + std::ptrdiff_t(done));
}

void World::RunHook(FrameHook hook) {
    RunStarts();
    auto& list = hooked_[std::size_t(hook)];
    std::erase_if(list, [bit = 1u << int(hook)](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // Clearing the bit lets `List` add the component again when it is next enabled.
        if (component && !component->running_) component->listedIn_ &= ~bit;
        return !component || !component->running_;
    });
    const FrameHookInfo& info = kFrameHooks[int(hook)];
    // By index and to the present end: those enabled meanwhile are appended, and wait for the next round.
    for (std::size_t i = 0, count = list.size(); i < count && !Time::Halted(); ++i)
        if (Component& component = *list[i]; component.running_) Call(component, info.name, info.method);
}

void World::Notify(Object& object, const std::function<void(Component&)>& visit) {
    // Components added by a callback are not visited, and the walk ends if a callback deactivates
    // the object. Only `created_` is tested, so disabled components are notified too.
    for (std::size_t i = 0, count = object.components_.size(); i < count && object.activeInHierarchy_; ++i)
        if (Component& component = *object.components_[i]; component.created_) Call(component, "a callback", visit);
}

void World::NotifyAll(const std::function<void(Component&)>& visit) {
    std::vector<Component*> components;
    for (const Object* root : roots_) Gather(*root, Search::ActiveOnly, components);
    for (Component* component : components)
        if (component->created_) Call(*component, "an application callback", visit);
}

void World::Doom(Object& object, Component* component, float delay) {
    // Without a delay the target counts as dying at once and can no longer wake, though it exists
    // until `CarryOutDestruction`. With a delay it lives on normally: doomed at 10 for 2 seconds,
    // it is due at 12.
    if (delay <= 0) (component ? component->dying_ : object.dying_) = true;
    doomed_.push_back({object, component, component == nullptr, PerRun<FrameClock>().game + std::max(delay, 0.f)});
}

void World::CarryOutDestruction() {
    const double now = PerRun<FrameClock>().game;
    // By index: a destruction may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        // A copy, because hooks run by `DestroyNow` may doom more and reallocate the vector. What
        // they doom without delay is handled in this same loop.
        const Doomed entry = doomed_[i];
        if (entry.due > now) continue;
        if (entry.wholeObject && entry.object) DestroyNow({entry.object.Get()});
        if (entry.component) DestroyNow(*entry.component);
    }
    std::erase_if(doomed_, [now](const Doomed& entry) { return entry.due <= now || !entry.object; });
    PerRun<Scheduler>().Sweep();
}

void World::Retire(const std::vector<Component*>& components) {
    // All are marked before the first hook, so no hook can enable another member of the group.
    // Every `OnDisable` comes before the first `OnDestroy`, and a component that was never created
    // gets neither.
    for (Component* component : components) component->dying_ = true;
    for (Component* component : components)
        if (std::exchange(component->running_, false)) Call(*component, "OnDisable", &Component::OnDisable);
    for (Component* component : components)
        if (std::exchange(component->created_, false)) Call(*component, "OnDestroy", &Component::OnDestroy);
    for (Component* component : components) component->Expire();
    // Follows `Expire`, which empties the owner handles that `Sweep` tests. Sequences are thus
    // freed while their component's memory still exists.
    PerRun<Scheduler>().Sweep();
}

void World::DestroyNow(Component& component) {
    Retire({&component});
    auto& siblings = component.owner_->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out first, so that its destructor sees a whole list.
    const std::unique_ptr<Component> released = std::move(*place);
    siblings.erase(place);
}

// No object in the list may stand below another, since `Release` would then extract it from
// `objects_` twice.
void World::DestroyNow(const std::vector<Object*>& objects) {
    std::vector<Component*> components;
    for (Object* object : objects) {
        object->dying_ = true;
        Gather(*object, Search::IncludeInactive, components);
    }
    Retire(components);

    // Every handle is emptied before any memory goes, so that destructors can still test theirs.
    std::vector<std::unique_ptr<Object>> released;
    for (Object* object : objects) std::erase(Siblings(*object), object);
    for (Object* object : objects) Release(*object, released);
    // Components of the whole group go before any `Object` does, so their destructors can still
    // reach every object in it.
    for (const auto& object : released) object->components_.clear();
}

void World::Release(Object& object, std::vector<std::unique_ptr<Object>>& released) {
    object.Expire();
    // Ownership moves to `released`, so the object stays valid while its children are walked.
    released.push_back(std::move(objects_.extract(&object).mapped()));
    for (Object* child : object.children_) Release(*child, released);
}

void World::Unload(bool keptObjectsToo) {
    // A hook may make new objects on its way out, such as a manager that is created on first use.
    constexpr int kMostRounds = 8;
    tearingDown_ = true;
    for (int round = 0; round < kMostRounds; ++round) {
        // A copy, as `DestroyNow` removes entries from `roots_`. Roots made by hooks in one round
        // leave in the next, and the limit stops hooks that keep making more.
        std::vector<Object*> leaving = roots_;
        std::erase_if(leaving, [&](const Object* root) { return root->persistent_ && !keptObjectsToo; });
        if (leaving.empty()) break;
        DestroyNow(leaving);
    }
    tearingDown_ = false;
}

} // namespace magpie
