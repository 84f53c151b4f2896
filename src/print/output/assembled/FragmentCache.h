#pragma once

#include <cstdint>
#include <utility>

#include "print/output/assembled/Fragment.h"
#include "print/output/assembled/snippet/FragmentSnippetFactoryRegistry.h"
#include "print/util/cache/LRUCache.h"

namespace vemo::print::output::assembled {

namespace reader {
class FragmentReader;
}

/// Keeps the most recently used fragments across requests. It never checks whether their files have changed.
class FragmentCache : public BaseObject {
public:
    static constexpr std::int64_t CACHE_DEFAULT_SIZE = 512;

    /// Throws PrintException for a capacity below 1.
    explicit FragmentCache(std::int64_t capacity = CACHE_DEFAULT_SIZE);

    /// Replaces a fragment of the same id; a fragment without an id is refused.
    void addFragment(const BaseIntrusivePtr<const Fragment>& fragment);

    /// False, with `fragment` unchanged, on a miss. Throws IllegalArgumentException for a null id.
    bool getFragment(const BaseIntrusivePtr<const FragmentId>& id, BaseIntrusivePtr<const Fragment>& fragment);

    /// The cached fragment, or else the one that the reader loads, which is then cached; null if it loads none.
    BaseIntrusivePtr<const Fragment> getOrLoadFragment(const BaseIntrusivePtr<const FragmentId>& id,
                                                       reader::FragmentReader& reader);

    void clear();

    /// The cache only holds the registry; it makes no snippets itself.
    void setSnippetFactoryRegistry(BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry> registry) {
        snippetFactoryRegistry_ = std::move(registry);
    }

    struct Statistics {
        std::uint32_t addedCount = 0;
        std::uint32_t hitCount = 0;
        std::uint32_t missCount = 0;
    };

    /// Since the last clear().
    const Statistics& getStatistics() const { return statistics_; }

private:
    Statistics statistics_;
    LRUCache<VEmOString, BaseIntrusivePtr<const Fragment>> entries_;
    BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry> snippetFactoryRegistry_;
};

}  // namespace vemo::print::output::assembled
