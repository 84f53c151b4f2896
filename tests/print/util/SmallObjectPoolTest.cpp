/*
 * Stresses the pool with blocks of mixed sizes that are filled with a mark, shuffled and checked
 * before they go back. An overlap shows up as a foreign byte in some block.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "print/util/SmallObjectPool.h"

namespace vemo::print::util {
namespace {

// A slab that is not given back at the end is found by the leak sanitizer.
TEST(SmallObjectPool, BlocksNeverOverlapWhileSlabsFillAndEmpty) {
    struct Block {
        std::span<unsigned char> bytes;
        unsigned char mark;
    };
    constexpr std::size_t sizes[] = {0, 1, 24, 48, 1000, SmallObjectPool::MAX_SIZE, SmallObjectPool::MAX_SIZE + 1};
    SmallObjectPool pool;
    std::vector<Block> blocks;
    // The fixed seed repeats the same sequence in each run.
    std::mt19937 random(1);

    // Every round refills to 20000 blocks and then frees down to this number; 0 empties the pool
    // between rounds.
    for (const std::size_t kept : {5000, 10, 0, 3000, 0}) {
        while (blocks.size() < 20000) {
            const std::size_t size = sizes[random() % std::size(sizes)];
            const Block block{{static_cast<unsigned char*>(pool.allocate(size)), size},
                              static_cast<unsigned char>(random())};
            // Sizes divisible by 16, such as 48, need 16-byte alignment; 24 needs only 8.
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.bytes.data()) % (size % 16 == 0 ? 16 : 8), 0U);
            std::ranges::fill(block.bytes, block.mark);
            blocks.push_back(block);
        }
        std::ranges::shuffle(blocks, random);
        for (; blocks.size() > kept; blocks.pop_back()) {
            const auto& [bytes, mark] = blocks.back();
            ASSERT_EQ(std::ranges::count(bytes, mark), std::ssize(bytes));
            pool.deallocate(bytes.data(), bytes.size());
        }
    }
    // The last round kept 0 blocks, so none is in use here.
    pool.releaseSpareSlabs();
}

}  // namespace
}  // namespace vemo::print::util
