#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code reaches through a Ref whose object is gone or was never set.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to a scene object or component that knows when its object is gone: like the
// mainstream engines' destroyed-compares-to-null, but checked. Reaching through an empty or dead Ref
// throws MissingReferenceError, which the frame loop logs.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: implicit, as for a pointer
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit, as for a pointer
        if (object)
            life_ = static_cast<const Object*>(object)->lifeToken();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    // Tests, comparisons and calls taking a pointer all go through this: a gone object is null.
    operator T*() const { return get(); }  // NOLINT: lets a Ref go where a pointer goes
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

private:
    T* Checked() const {
        T* p = get();
        if (!p) {
            throw MissingReferenceError(ptr_ ? "The object of this reference has been destroyed"
                                             : "The reference is not set: assign it in the scene or in code");
        }
        return p;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace engine
