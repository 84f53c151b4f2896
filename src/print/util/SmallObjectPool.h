// Memory for the small objects of a print run.
//
// A long return makes a million objects of a few dozen bytes and drops them together. A general-purpose heap scatters
// them and then spends as long on joining the pieces as the library does on printing. The pool keeps objects of one
// size side by side and takes a slab back as a whole. Like the rest of the library it serves one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace vemo::print::util {

class SmallObjectPool {
public:
    /// Larger blocks come from the heap.
    static constexpr std::size_t MAX_SIZE = 1024;

    void* allocate(std::size_t size);
    /// `size` is the one that the block was allocated with.
    void deallocate(void* block, std::size_t size) noexcept;

    /// Gives the empty slabs, of which the pool keeps up to 64 MiB for the next run, back to the heap. The heap keeps
    /// their pages for the process until it is asked to hand them back (`platform::returnFreeMemory`).
    void releaseSpareSlabs() noexcept;

private:
    struct Slab;

    static constexpr std::size_t GRANULE = 8;

    Slab* takeSlab(std::size_t blockSize);
    void retireSlab(Slab* slab) noexcept;

    std::array<Slab*, MAX_SIZE / GRANULE + 1> slabsWithRoom_{};  // a list for each block size
    Slab* spareSlabs_ = nullptr;
    std::size_t spareCount_ = 0;
};

/// The library's pool. Under AddressSanitizer these use the heap, where it can watch every object.
void* poolAllocate(std::size_t size);
void poolDeallocate(void* block, std::size_t size) noexcept;
void poolReleaseSpareSlabs() noexcept;

/// For the standard containers of which a run has thousands.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(poolAllocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { poolDeallocate(block, count * sizeof(T)); }

    friend bool operator==(PoolAllocator, PoolAllocator) { return true; }
};

template <class Key, class Value>
using PoolMapAllocator = PoolAllocator<std::pair<const Key, Value>>;

}  // namespace vemo::print::util
