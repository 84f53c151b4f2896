/*
 * Checks how the fragment cache keeps, replaces and drops entries. A key is built from a format id
 * plus the constant "file", so two calls of fragmentOf with one id give two fragments under one
 * key. Lookups through holds feed both the statistics and the order of use, so the tests depend on
 * the sequence of their calls.
 */
#include <gmock/gmock.h>

#include "print/output/assembled/FragmentCache.h"
#include "print/output/assembled/reader/FragmentIdFile.h"
#include "print/util/PrintException.h"
#include "support/LogCapture.h"

namespace {

using namespace vemo::print::output::assembled;
using testing::ElementsAre;
using testing::HasSubstr;
using Cached = BaseIntrusivePtr<const Fragment>;

Cached fragmentOf(const char* formatId) {
    const auto fragment = makeIntrusive<Fragment>();
    fragment->setFragmentId(makeIntrusive<reader::FragmentIdFile>(formatId, "file"));
    return fragment;
}

bool holds(FragmentCache& cache, const Cached& fragment) {
    Cached found;
    return cache.getFragment(fragment->getFragmentId(), found) && found == fragment;
}

TEST(FragmentCache, EvictsTheLeastRecentlyUsedAndReplacesByKey) {
    LogCapture log;
    FragmentCache cache(2);
    const Cached a = fragmentOf("a");
    const Cached b = fragmentOf("b");
    cache.addFragment(a);
    cache.addFragment(b);
    EXPECT_TRUE(holds(cache, a));  // now b is the oldest
    cache.addFragment(fragmentOf("c"));
    EXPECT_TRUE(holds(cache, a));

    // kept starts with a to show that a miss leaves the caller's pointer as it was.
    Cached kept = a;
    EXPECT_FALSE(cache.getFragment(b->getFragmentId(), kept));
    EXPECT_EQ(kept, a);

    const Cached newA = fragmentOf("a");
    cache.addFragment(newA);
    EXPECT_TRUE(holds(cache, newA));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Schluessel >a/file< existiert bereits")));
    // Adding a, b, c and newA makes 4, the replacement included; the three successful holds calls
    // are the hits, the lookup of b is the miss.
    EXPECT_EQ(cache.getStatistics().addedCount, 4U);
    EXPECT_EQ(cache.getStatistics().hitCount, 3U);
    EXPECT_EQ(cache.getStatistics().missCount, 1U);

    cache.clear();
    EXPECT_FALSE(holds(cache, newA));
    EXPECT_EQ(cache.getStatistics().addedCount, 0U);
}

TEST(FragmentCache, RefusesWhatHasNoKey) {
    LogCapture log;
    FragmentCache cache(1);
    cache.addFragment(makeIntrusive<Fragment>());
    EXPECT_EQ(cache.getStatistics().addedCount, 0U);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("OHNE FragmentId")));

    Cached found;
    EXPECT_THROW(cache.getFragment(nullptr, found), IllegalArgumentException);
    EXPECT_THROW(FragmentCache(0), PrintException);
}

}  // namespace
