#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// The base of whatever lives in the scene and can be held by a `Ref`.
class Object {
public:
    /// An entry of the table of live objects; the generation tells its present tenant from earlier ones.
    struct Id {
        std::uint32_t Slot = 0;
        std::uint32_t Generation = 0;
    };

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Id Identity() const { return Self; }
    static Object* Find(Id id) {
        return id.Generation != 0 && Slots[id.Slot].Generation == id.Generation ? Slots[id.Slot].Tenant : nullptr;
    }
    /// How many objects and components exist.
    static std::size_t LiveCount() { return Slots.size() - FreeSlots.size(); }

private:
    struct Slot {
        Object* Tenant;
        std::uint32_t Generation;
    };

    static inline std::vector<Slot> Slots;
    static inline std::vector<std::uint32_t> FreeSlots;

    Id Self;
};

/// Holds a scene object or component beyond one call. It reads as empty once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : Id(object ? object->Identity() : Object::Id{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Id(object.Identity()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Find(Id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Object::Find(Id) != nullptr; }
    bool operator==(const Ref& other) const { return Object::Find(Id) == Object::Find(other.Id); }

private:
    Object::Id Id;
};
