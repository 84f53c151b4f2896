#include <gtest/gtest.h>

#include "print/util/cache/LRUCache.h"

namespace {

using Cache = LRUCache<VEmOString, int>;

TEST(LRUCache, EvictsWhatWasNotUsedForLongest) {
    Cache cache(2);
    int value = 0;
    cache.put("a", 1);
    cache.put("b", 2);
    EXPECT_TRUE(cache.get("a", value));
    EXPECT_TRUE(cache.contains("b"));  // is no use
    cache.put("c", 3);
    EXPECT_FALSE(cache.get("b", value));
    EXPECT_EQ(value, 1);

    cache.put("a", 4);  // replaces, and evicts nothing
    EXPECT_TRUE(cache.contains("c"));
    cache.put("d", 5);
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_TRUE(cache.get("a", value));
    EXPECT_EQ(value, 4);
}

TEST(LRUCache, ACopyOutlivesTheClearingOfItsSource) {
    Cache cache(1);
    cache.put("a", 1);
    Cache copy = cache;
    cache.clear();
    EXPECT_FALSE(cache.contains("a"));
    copy.put("b", 2);
    EXPECT_FALSE(copy.contains("a"));
}

TEST(LRUCache, NeedsRoomForOneEntry) {
    EXPECT_THROW(Cache(0), PrintException);
}

}  // namespace
