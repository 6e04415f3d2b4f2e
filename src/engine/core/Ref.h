#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace magpie {

/// Base of everything that a `Ref` can point at. It holds a slot whose generation moves on when it dies.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once the destruction has been carried out.
    bool Alive() const { return generations[slot_] == generation_; }

protected:
    Referable();
    ~Referable() { Expire(); }

    /// Empties every handle. The memory may outlive this, so that a running hook can still return.
    void Expire();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const std::type_info& handleType);

    /// The live generation of each slot. Slot 0 never matches, so an empty handle needs no special case.
    static const std::uint32_t* generations;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A checked, non-owning handle to an object or component. It reads as empty once its target is destroyed, and
/// using an empty one throws. `T` may be incomplete wherever the handle is only stored, tested or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (const Referable* referable = target) {
            slot_ = referable->slot_;
            generation_ = referable->generation_;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return Referable::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) Referable::ThrowEmpty(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace magpie
