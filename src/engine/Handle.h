#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace korv::engine {

/// Raised when game code reaches through a handle whose object is gone; the exception barrier
/// logs it like any other failure.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything a handle can point at: it carries the shared flag that outlives it.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Trackable() { *alive_ = false; }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

/// A non-owning reference to a scene object or component that knows when its object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), alive_(object ? object->AliveFlag() : nullptr) {}

    /// The object, or null once it has been destroyed.
    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object)
            throw MissingObjectError("The object behind this handle has been destroyed or was never set");
        return object;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace korv::engine
