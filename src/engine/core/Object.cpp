/*
 * Implements the scene tree, its transforms and its searches. Setters change local values and mark
 * the object and all below it stale; the world matrix and rotation are rebuilt on the next read,
 * ancestors first. Creation, destruction, the list of roots and changes of activity go through the
 * run's `World`. The searches by name and tag share one depth-first walk.
 */
#include "engine/core/Object.h"

#include "engine/core/Census.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"

namespace magpie {
namespace {

/// Walks `objects` and all below them in hierarchy order, until `stop` returns true for one.
template <class Stop>
Object* Walk(const std::vector<Object*>& objects, Search search, const Stop& stop) {
    for (Object* object : objects) {
        // An inactive object hides its whole subtree from an `ActiveOnly` search, even children
        // whose own flag is on.
        if (!object->ActiveSelf() && search == Search::ActiveOnly) continue;
        if (stop(*object)) return object;
        if (Object* below = Walk(object->Children(), search, stop)) return below;
    }
    return nullptr;
}

// An axis scaled to zero has no inverse; giving 0 there keeps infinities and NaN out of local
// positions.
Vec3 DivideOrZero(Vec3 v, Vec3 by) { return {by.x ? v.x / by.x : 0, by.y ? v.y / by.y : 0, by.z ? v.z / by.z : 0}; }

} // namespace

Object& Object::Create(std::string name, Vec3 position) {
    return PerRun<World>().Create(std::move(name), position, nullptr);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    return PerRun<World>().Create(std::move(childName), localPosition, this);
}

void Object::Destroy(float delay) { PerRun<World>().Doom(*this, nullptr, delay); }
void Object::KeepAcrossScenes() { Root().persistent_ = true; }

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= layers::kCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    layer_ = layer;
    // A layer change does not make the transform stale, so the revision is raised here for those
    // who poll it.
    ++revision_;
    ReportMove();
}

void Object::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    PerRun<World>().SyncActive(*this);
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children_[std::size_t(index)];
}

// For "Arm/Hand" it finds the child "Arm", then looks for "Hand" below it. Only the first sibling
// of a name is tried.
Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    return Walk(children_, Search::IncludeInactive,
                [&](const Object& object) { return object.name == descendantName; });
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A loop in the parent chain would keep `Root` and `Path` from ever ending. `IsUnder` is true
    // for the object itself, so that case is refused too.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // The world pose depends on the parent, so it is read before the parent changes.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    World& world = PerRun<World>();
    // `Root()` still follows the old parent here: an object detached from a persistent tree stays
    // persistent as a root, and one that gains a parent gives up its own flag.
    persistent_ = !parent && Root().persistent_;
    std::erase(world.Siblings(*this), this);
    parent_ = parent;
    world.Siblings(*this).push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent that is scaled to nothing, such as a panel about to pop up, no local scale would do.
        const Vec3 above = parent ? parent->WorldScale() : Vec3{1};
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        if (above.x && above.y && above.z) SetLocalScale(scale / above);
    }
    world.SyncActive(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = PerRun<World>().Siblings(*this);
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = PerRun<World>().Siblings(*this);
    std::erase(siblings, this);
    // The object has already left the list, so among four siblings an index of 3 or more puts it
    // last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Normalizing keeps rounding errors from building up over many small turns, and lets the
    // conjugate serve as the inverse elsewhere.
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

// Multiplies axis by axis and ignores the rotations between levels, so it can differ from the
// matrix under a turned, unevenly scaled parent.
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }
void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3{0})
        SetRotation(LookRotation(direction, up));
}

// Undoes the transforms from the root down, and in each one the position, then the rotation, then
// the scale. For a root at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Object::MarkMoved() {
    // All below a stale object is stale already.
    if (std::exchange(worldStale_, true)) return;
    // Reached only on the first change since the last refresh, so several moves without a read
    // between them give one report.
    ReportMove();
    for (Object* child : children_) child->MarkMoved();
}

void Object::ReportMove() {
    if (!reportsMoves_) return;
    for (const auto& component : components_) component->OnMoved();
}

void Object::RefreshWorld() const {
    const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    // `WorldMatrix()` refreshes the parent, which lets the next line read the parent's cached
    // rotation directly. The order of the two matters.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    worldStale_ = false;
    ++revision_;
}

void Object::Attach(std::unique_ptr<Component> component, unsigned frameHooks) {
    // Owner and hooks are set before `World` hears of the component, as its first hooks may run
    // during `Attached`.
    component->owner_ = this;
    component->frameHooks_ = frameHooks;
    Census::Count(*component);
    PerRun<World>().Attached(*components_.emplace_back(std::move(component)));
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Notify(const std::function<void(Component&)>& visit) { World::Notify(*this, visit); }

void Object::Send(const Message& message) {
    Notify([&](Component& component) { component.OnMessage(message); });
}

void Object::Broadcast(const Message& message) {
    Send(message);
    // Loops over a copy, because a handler may add or move children. Activity is checked at each
    // child's turn, so one switched off by an earlier handler is skipped.
    for (Object* child : std::vector(children_))
        if (child->activeInHierarchy_) child->Broadcast(message);
}

const std::vector<Object*>& Object::Roots() { return PerRun<World>().Roots(); }

Object* Object::Find(std::string_view name, Search search) {
    return Walk(Roots(), search, [&](const Object& object) { return object.name == name; });
}

Object* Object::FindWithTag(std::string_view tag) {
    return Walk(Roots(), Search::ActiveOnly, [&](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    Walk(Roots(), Search::ActiveOnly, [&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
        // Never stopping the walk makes it visit every active object and collect all matches.
        return false;
    });
    return found;
}

} // namespace magpie
