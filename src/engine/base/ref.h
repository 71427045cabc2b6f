#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace nursery {

/// Anything that a `Ref` can point at, and that can own listeners and tweens.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire(); }

protected:
    /// From now on every handle to this object reads as empty.
    void expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Throws; the running handler ends and the fault is recorded.
[[noreturn]] void throwEmptyRef(const std::type_info& handle);

/// A weak handle: it reads as empty once its object is destroyed. `T` may be only declared where a handle is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The object, or null.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (!get()) throwEmptyRef(typeid(Ref));
        return object_;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace nursery
