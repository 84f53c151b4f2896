#pragma once

#include <type_traits>
#include <utility>

#include "print/util/BaseObject.h"

/// Holds a BaseObject and deletes it when the last holder lets go. Because the count lives in the object, a raw
/// pointer to a held object can be wrapped again at any time.
template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;

    /// With `addReference` false the holder adopts a reference that the count already includes.
    BaseIntrusivePtr(T* object, bool addReference = true) noexcept : object_(object) {
        if (object_ && addReference) {
            object_->retain();
        }
    }

    BaseIntrusivePtr(const BaseIntrusivePtr& other) noexcept : BaseIntrusivePtr(other.object_) {}
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object_(other.detach()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    BaseIntrusivePtr(BaseIntrusivePtr<U> other) noexcept : object_(other.detach()) {}

    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        swap(other);
        return *this;
    }

    ~BaseIntrusivePtr() {
        if (object_ && object_->release() == 0) {
            destroy(object_);
        }
    }

    void swap(BaseIntrusivePtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }

    bool isNull() const noexcept { return object_ == nullptr; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    friend bool operator==(const BaseIntrusivePtr&, const BaseIntrusivePtr&) = default;

    /// Empties the holder and gives up its reference without deleting the object, even at count zero.
    T* handOver() noexcept {
        if (object_) {
            object_->release();
        }
        return detach();
    }

    /// Empties the holder; its reference passes to the caller.
    T* detach() noexcept { return std::exchange(object_, nullptr); }

private:
    // Not inlined: it is the rare path, and GCC cannot see that it is taken only once (-Wuse-after-free).
    [[gnu::noinline]] static void destroy(T* object) noexcept { delete object; }

    T* object_ = nullptr;
};

template <class T, class... Args>
BaseIntrusivePtr<T> makeIntrusive(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Empty when the object is no T.
template <class T, class U>
BaseIntrusivePtr<T> dynamicPointerCast(const BaseIntrusivePtr<U>& holder) {
    return dynamic_cast<T*>(holder.get());
}
