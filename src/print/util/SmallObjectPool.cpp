/*
 * Serves blocks of 1 to 1024 bytes from slabs, each cut into blocks of one size, and passes other
 * sizes to operator new and delete. A slab with room is linked in the list of its block size, a
 * full one is in no list, and an empty one waits among the spare slabs or is freed. allocate() and
 * deallocate() move slabs between these states; a block leads back to its slab by its address
 * alone.
 */
#include "print/util/SmallObjectPool.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace vemo::print::util {
namespace {

/// A block finds its slab by rounding its own address down.
constexpr std::size_t SLAB_ALIGNMENT = std::size_t{64} * 1024;
/// Leaves room for the heap's own header, so that slabs follow each other without a gap.
constexpr std::size_t SLAB_SIZE = SLAB_ALIGNMENT - 16;
constexpr std::size_t MAX_SPARE_SLABS = 1024;

#ifdef __SANITIZE_ADDRESS__
constexpr bool USE_POOL = false;
#else
constexpr bool USE_POOL = true;
#endif

// Constant initialisation and a trivial destructor let other static objects allocate before main()
// and give blocks back after it.
constinit SmallObjectPool libraryPool;

}  // namespace

/// The head of a slab; its blocks follow.
struct alignas(std::max_align_t) SmallObjectPool::Slab {
    struct FreeBlock {
        FreeBlock* next;
    };

    // With a head of 48 bytes, for example, blocks of 1024 bytes give (65520 - 48) / 1024 = 63.
    explicit Slab(std::size_t size) : blockSize(size), capacity((SLAB_SIZE - sizeof(Slab)) / size) {}

    static Slab* of(void* block) {
        return reinterpret_cast<Slab*>(static_cast<std::byte*>(block) -
                                       reinterpret_cast<std::uintptr_t>(block) % SLAB_ALIGNMENT);
    }

    void* take() {
        // Without a free block, all blocks up to `used` are in use and those behind have never been.
        void* block = freeBlocks ? static_cast<void*>(std::exchange(freeBlocks, freeBlocks->next))
                                 : reinterpret_cast<std::byte*>(this + 1) + used * blockSize;
        ++used;
        return block;
    }

    // The link overwrites the block's first bytes, so no block may be smaller than a pointer.
    void giveBack(void* block) {
        freeBlocks = new (block) FreeBlock{freeBlocks};
        --used;
    }

    void link(Slab*& list) {
        previous = nullptr;
        next = std::exchange(list, this);
        if (next) {
            next->previous = this;
        }
    }

    // Changes the neighbours only; the slab's own pointers stay stale until the slab is linked or
    // retired.
    void unlink(Slab*& list) const {
        (previous ? previous->next : list) = next;
        if (next) {
            next->previous = previous;
        }
    }

    std::size_t blockSize;
    std::size_t capacity;
    std::size_t used = 0;
    FreeBlock* freeBlocks = nullptr;
    Slab* previous = nullptr;
    Slab* next = nullptr;
};

void* SmallObjectPool::allocate(std::size_t size) {
    if (size == 0 || size > MAX_SIZE) {
        return ::operator new(size);
    }
    // Size 20 gives (20 + 7) / 8 = 3 granules: blocks of 24 bytes from list 3. Size 1024 gives
    // 128, the last index.
    const std::size_t granules = (size + GRANULE - 1) / GRANULE;
    Slab*& list = slabsWithRoom_[granules];
    if (!list) {
        takeSlab(granules * GRANULE)->link(list);
    }
    Slab* const slab = list;
    void* const block = slab->take();
    // A listed slab thus has a free block, which take() relies on without checking.
    if (slab->used == slab->capacity) {
        slab->unlink(list);
    }
    return block;
}

void SmallObjectPool::deallocate(void* block, std::size_t size) noexcept {
    if (size == 0 || size > MAX_SIZE) {
        return ::operator delete(block);
    }
    Slab* const slab = Slab::of(block);
    Slab*& list = slabsWithRoom_[slab->blockSize / GRANULE];
    // A full slab is in no list, so it has to be linked before giveBack() lowers the count that
    // shows it.
    if (slab->used == slab->capacity) {
        slab->link(list);
    }
    slab->giveBack(block);
    if (slab->used == 0) {
        slab->unlink(list);
        retireSlab(slab);
    }
}

void SmallObjectPool::releaseSpareSlabs() noexcept {
    for (; spareSlabs_; --spareCount_) {
        std::free(std::exchange(spareSlabs_, spareSlabs_->next));
    }
}

SmallObjectPool::Slab* SmallObjectPool::takeSlab(std::size_t blockSize) {
    void* memory = nullptr;
    if (spareSlabs_) {
        memory = std::exchange(spareSlabs_, spareSlabs_->next);
        --spareCount_;
    } else if (posix_memalign(&memory, SLAB_ALIGNMENT, SLAB_SIZE) != 0) {
        throw std::bad_alloc();
    }
    // A spare slab may have served another block size; the new head forgets its old free list and
    // count.
    return new (memory) Slab(blockSize);
}

void SmallObjectPool::retireSlab(Slab* slab) noexcept {
    if (spareCount_ == MAX_SPARE_SLABS) {
        return std::free(slab);
    }
    // Reuses `next`, so the slab must have left its size list before.
    slab->next = std::exchange(spareSlabs_, slab);
    ++spareCount_;
}

void* poolAllocate(std::size_t size) {
    return USE_POOL ? libraryPool.allocate(size) : ::operator new(size);
}

void poolDeallocate(void* block, std::size_t size) noexcept {
    // With the size, so that the sanitizer reports a wrong one.
    USE_POOL ? libraryPool.deallocate(block, size) : ::operator delete(block, size);
}

void poolReleaseSpareSlabs() noexcept {
    libraryPool.releaseSpareSlabs();
}

}  // namespace vemo::print::util
