#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "print/util/SmallObjectPool.h"

/// Base of all reference-counted objects. It only counts; the BaseIntrusivePtr that takes the count to zero deletes
/// the object. An object that no holder ever held (a local, a member) is never deleted that way.
class BaseObject {
public:
    BaseObject() = default;
    /// A copy has no holders yet, and an assignment leaves the target's holders alone.
    BaseObject(const BaseObject& /*other*/) noexcept {}
    BaseObject& operator=(const BaseObject& /*other*/) noexcept { return *this; }
    virtual ~BaseObject() = default;

    static void* operator new(std::size_t size) { return vemo::print::util::poolAllocate(size); }
    static void operator delete(void* object, std::size_t size) { vemo::print::util::poolDeallocate(object, size); }

    void retain() const noexcept { ++referenceCount_; }
    /// Returns the new count.
    std::uint32_t release() const noexcept { return --referenceCount_; }
    std::uint32_t getReferenceCount() const noexcept { return referenceCount_; }

    virtual std::ostream& dump(std::ostream& os) const;
    /// What dump writes, for a log line.
    std::string dumpToString() const;

protected:
    /// Writes what every dump begins with.
    std::ostream& dumpHeader(std::ostream& os, std::string_view className) const;

private:
    mutable std::uint32_t referenceCount_ = 0;
};

inline std::ostream& operator<<(std::ostream& os, const BaseObject& object) {
    return object.dump(os);
}
