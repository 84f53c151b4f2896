/*
 * Serves parsed fragments from a bounded LRU store, keyed by the text of their id, and counts
 * additions, hits and misses. On a miss, getOrLoadFragment has the reader load the fragment and
 * files it through addFragment.
 */
#include "print/output/assembled/FragmentCache.h"

#include <algorithm>

#include "print/output/assembled/reader/FragmentReader.h"

namespace vemo::print::output::assembled {

// Clamping before the narrowing cast matters: a bare cast would turn -1 into 4294967295 and
// 4294967296 into 0. Clamped, -1 arrives as 0 and is refused just as 0 is.
FragmentCache::FragmentCache(std::int64_t capacity)
    : entries_(static_cast<std::uint32_t>(std::clamp<std::int64_t>(capacity, 0, UINT32_MAX))) {}

void FragmentCache::addFragment(const BaseIntrusivePtr<const Fragment>& fragment) {
    if (!fragment->getFragmentId()) {
        PRINT_ERROR("Es wird versucht, ein Fragment OHNE FragmentId in den Cache zu laden - wird ignoriert");
        return;
    }
    const VEmOString& key = fragment->getFragmentId()->toString();
    // An existing key is only logged; the put still runs, and a replacement counts as an addition
    // too.
    if (entries_.contains(key)) {
        PRINT_ERROR("Fragment mit Schluessel >%s< existiert bereits - Fragment wird ersetzt", key);
    }
    entries_.put(key, fragment);
    ++statistics_.addedCount;
}

bool FragmentCache::getFragment(const BaseIntrusivePtr<const FragmentId>& id,
                                BaseIntrusivePtr<const Fragment>& fragment) {
    if (!id) {
        PRINT_FATAL_THROW(IllegalArgumentException, "getFragment mit ungueltigem Key (=NULL) aufgerufen");
    }
    const bool hit = entries_.get(id->toString(), fragment);
    ++(hit ? statistics_.hitCount : statistics_.missCount);
    return hit;
}

BaseIntrusivePtr<const Fragment> FragmentCache::getOrLoadFragment(const BaseIntrusivePtr<const FragmentId>& id,
                                                                  reader::FragmentReader& reader) {
    BaseIntrusivePtr<const Fragment> fragment;
    // The key for filing comes from the loaded fragment, not from the id asked for. The reader
    // must therefore set an equal id, or the next request misses again; a fragment without an id
    // is returned but not cached.
    if (!getFragment(id, fragment) && reader.loadFragment(id, fragment)) {
        addFragment(fragment);
    }
    return fragment;
}

void FragmentCache::clear() {
    PRINT_TRACE("FragmentCache::clear");
    entries_.clear();
    statistics_ = {};
}

}  // namespace vemo::print::output::assembled
