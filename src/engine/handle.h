#pragma once

#include <memory>
#include <stdexcept>

namespace varnox {

/// The base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A reference that reads as empty once its target is destroyed. Going through an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target(&target), life(static_cast<const Tracked&>(target).life) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired())
            throw std::logic_error("an object is used that was never set or is destroyed");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

/// A callback to a method, which does nothing once the target is destroyed.
template <class T, class... Arguments>
auto Bind(T& target, void (T::*method)(Arguments...)) {
    return [handle = Handle<T>(target), method](Arguments... arguments) {
        if (handle)
            (handle.Get()->*method)(arguments...);
    };
}

} // namespace varnox
