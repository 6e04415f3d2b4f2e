#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/Layers.h"
#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace magpie {

/// The hooks that run every frame or step. Only components that override one are visited for it.
enum class FrameHook { PhysicsStep, Update, LateUpdate, Gui, Count };

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene: a place in the hierarchy, a transform, and components.
///
/// The world owns every object. A `&` or `*` to one is good for the current frame; keep a `Ref` for longer.
class Object final : public Referable {
public:
    /// A new root object in the current scene.
    static Object& Create(std::string name, Vec3 position = {});
    /// A new last child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    /// Destroys this object and all below it at the end of the frame, or of the frame `delay` seconds of game
    /// time from now.
    void Destroy(float delay = 0);
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag = "Untagged";

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// The hooks that follow from the change have run when this returns.
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return parent_; }
    Object& Root();
    /// In sibling order. Copy it before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    /// A child by name, or a descendant by a path such as "Arm/Hand"; active or not.
    Object* FindChild(std::string_view path) const;
    /// The first descendant of that name at any depth; active or not.
    Object* FindDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;
    /// Null makes this a root.
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the number of siblings. In a canvas, later siblings draw on top.
    void SetSiblingIndex(int index);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Transform

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return EulerOf(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerOf(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Moves along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation_ * Euler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    /// Differs from its last reading whenever the world transform or the layer may have changed since.
    std::uint32_t Revision() const {
        if (worldStale_) RefreshWorld();
        return revision_;
    }
    /// Has this object's components told of each move from now on, which spares them polling `Revision`.
    void ReportMoves() { reportsMoves_ = true; }

    // Components

    /// While a scene or template is being built, the new component's hooks wait for the end of the build.
    /// Otherwise, on an active object, it has been created and enabled when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), FrameHooksOf<T>());
        return added;
    }

    /// The first component of that class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// As `Get`, but a missing component throws.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }
    /// Looks at this object, then depth first below it.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children_)
            if (child->Matches(search))
                if (T* match = child->GetInChildren<T>(search)) return match;
        return nullptr;
    }
    /// Looks at this object, then at each ancestor.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit` on each created component while this object is active, guarding each call.
    void Notify(const std::function<void(Component&)>& visit);
    /// Hands `message` to this object's components.
    void Send(const Message& message);
    /// Hands `message` to the components of this object and of all active ones below it.
    void Broadcast(const Message& message);

    // Searches of all loaded scenes, in hierarchy order. They walk every object: not for each frame.

    static const std::vector<Object*>& Roots();
    static Object* Find(std::string_view name, Search search = Search::ActiveOnly);
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAllWithTag(std::string_view tag);
    template <class T>
    static T* FindComponent(Search search = Search::ActiveOnly) {
        for (const Object* root : Roots())
            if (root->Matches(search))
                if (T* match = root->GetInChildren<T>(search)) return match;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const Object* root : Roots())
            if (root->Matches(search)) root->Collect(matches, search);
        return matches;
    }

private:
    friend class World;

    Object(std::string objectName, Vec3 localPosition) : name(std::move(objectName)), localPosition_(localPosition) {}

    template <class T>
    static constexpr unsigned FrameHooksOf() {
        // An override has another member-pointer type, or is out of reach here; either fails the requirement.
        constexpr bool step = requires(void(Component::*inherited)()) { inherited = &T::OnPhysicsStep; };
        constexpr bool update = requires(void(Component::*inherited)()) { inherited = &T::OnUpdate; };
        constexpr bool late = requires(void(Component::*inherited)()) { inherited = &T::OnLateUpdate; };
        constexpr bool gui = requires(void(Component::*inherited)()) { inherited = &T::OnGui; };
        return !step << int(FrameHook::PhysicsStep) | !update << int(FrameHook::Update) |
               !late << int(FrameHook::LateUpdate) | !gui << int(FrameHook::Gui);
    }

    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        for (const Object* child : children_)
            if (child->Matches(search)) child->Collect(matches, search);
    }

    bool Matches(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
    void Attach(std::unique_ptr<Component> component, unsigned frameHooks);
    bool Dying() const { return dying_ || (parent_ && parent_->Dying()); }
    void MarkMoved();
    void ReportMove();
    void RefreshWorld() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable std::uint32_t revision_ = 0;
    mutable bool worldStale_ = true;
    int layer_ = layers::kDefault;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool reportsMoves_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

} // namespace magpie
