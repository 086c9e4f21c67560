#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace sw {

// Thrown when code reaches through an empty reference; the engine logs it against the callback that did it.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle to an engine object or component: reads as empty once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
        }
    }
    Ref(T& target)
        : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : ptr_(other.weak()) {}

    T* get() const { return ptr_.lock().get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    T* operator->() const {
        T* target = get();
        if (!target) {
            throw NullReference("empty reference");
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<T> ptr_;
};

} // namespace sw
