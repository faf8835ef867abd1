#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace quorvex::engine {

/// Something that must be let go when its owner dies.
class Dependent {
public:
    virtual ~Dependent() = default;
    virtual void End() = 0;
};

/// Anything that a Handle can point at and that can own listeners, tweens and coroutines. They all end with it.
/// Nodes and components are objects; a plain class derives from it, or keeps one as a member, to own things too.
class Object {
public:
    Object() = default;
    virtual ~Object() { Expire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void Adopt(std::weak_ptr<Dependent> dependent);

protected:
    /// Dies now, ahead of the destructor.
    void Expire();

private:
    template <typename>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<Dependent>> dependents;
};

[[noreturn]] void ThrowNullHandle(const char* where);

/// A reference to an Object that turns null when its target dies. Following a null handle throws.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target(other.Get()), alive(other.alive) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowNullHandle(__PRETTY_FUNCTION__);
        return *object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename>
    friend class Handle;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace quorvex::engine
