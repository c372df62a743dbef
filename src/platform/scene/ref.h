#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qm {

/// A slot in the table of living entities, with the count of times that the slot had been used before.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// What a `Ref` can point at: objects and components.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle handle() const { return own; }
    static bool isAlive(Handle handle) { return generations[handle.slot] == handle.generation; }

protected:
    Entity();
    ~Entity();

private:
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Handle own;
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// A weak reference to an object or a component, or to an interface of one. It reads as empty once its target is
/// destroyed, and following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* entity) : target(entity) {
        if (entity) handle = static_cast<const Entity*>(entity)->handle();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& entity) : Ref(&entity) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.get()), handle(other.handle) {}

    /// Null when empty.
    T* get() const { return target && Entity::isAlive(handle) ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* const alive = get();
        if (!alive) throwEmptyRef(typeid(T*));
        return *alive;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> as() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(get());
        result.handle = handle;
        return result;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Handle handle;
};

}  // namespace qm
