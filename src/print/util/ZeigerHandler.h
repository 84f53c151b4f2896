#pragma once

#include <type_traits>
#include <utility>

#include "print/util/BaseObject.h"

/// The print model's smart pointer. Copies of a managed handler share a counter, and the last one deletes the element;
/// a handler that is not managed only points.
template <class T>
class ZeigerHandler {
public:
    ZeigerHandler() = default;

    explicit ZeigerHandler(T* element, bool managed = true, bool isArray = false)
        : element_(element), counter_(managed ? new Counter : nullptr), isArray_(isArray) {
        retain();
    }

    ZeigerHandler(const ZeigerHandler& other) noexcept
        : element_(other.element_), counter_(other.counter_), isArray_(other.isArray_) {
        retain();
    }

    ZeigerHandler(ZeigerHandler&& other) noexcept { swap(other); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ZeigerHandler(ZeigerHandler<U> other) noexcept
        : element_(other.element_), counter_(std::exchange(other.counter_, nullptr)), isArray_(other.isArray_) {}

    ZeigerHandler& operator=(ZeigerHandler other) noexcept {
        swap(other);
        return *this;
    }

    ~ZeigerHandler() {
        if (counter_ && counter_->release() == 0) {
            destroy();
        }
    }

    void swap(ZeigerHandler& other) noexcept {
        std::swap(element_, other.element_);
        std::swap(counter_, other.counter_);
        std::swap(isArray_, other.isArray_);
    }

    T* get() const noexcept { return element_; }
    T* operator->() const noexcept { return element_; }
    T& operator*() const noexcept { return *element_; }
    explicit operator bool() const noexcept { return element_ != nullptr; }

private:
    template <class U>
    friend class ZeigerHandler;

    using Counter = BaseObject;

    void retain() const noexcept {
        if (counter_) {
            counter_->retain();
        }
    }

    // Not inlined: it is the rare path, and GCC cannot see that it is taken only once (-Wuse-after-free).
    [[gnu::noinline]] void destroy() noexcept {
        if (isArray_) {
            delete[] element_;
        } else {
            delete element_;
        }
        delete counter_;
    }

    T* element_ = nullptr;
    Counter* counter_ = nullptr;
    bool isArray_ = false;
};
