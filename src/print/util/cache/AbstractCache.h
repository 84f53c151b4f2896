#pragma once

#include <utility>

#include "print/util/VemoHashmap.h"
#include "print/util/cache/AbstractStrategy.h"

/// A key-value cache that leaves the choice of what to evict to a strategy, an AbstractStrategy<K, V>.
template <class K, class V, class Strategy>
class AbstractCache {
public:
    explicit AbstractCache(Strategy strategy) : strategy_(std::move(strategy)) {}
    virtual ~AbstractCache() = default;

    /// False, with `value` unchanged, when the key is not cached. A hit counts as a use.
    bool get(const K& key, V& value) {
        const auto entry = entries_.find(key);
        if (entry == entries_.end()) {
            return false;
        }
        strategy_.onAccess(this, key);
        typename Strategy::CheckArgs check{key};
        strategy_.check(this, check);
        if (!check.valid) {
            remove(key);
            return false;
        }
        value = entry->second;
        return true;
    }

    /// Does not count as a use.
    bool contains(const K& key) const { return entries_.contains(key); }

    void put(const K& key, V value) {
        remove(key);
        strategy_.onAdd(this, {key, value});
        entries_.emplace(key, std::move(value));

        std::set<K> victims;
        strategy_.getVictims(this, victims);
        for (const K& victim : victims) {
            remove(victim);
        }
    }

    void clear() {
        strategy_.onClear(this, EventArgs());
        entries_.clear();
    }

private:
    void remove(const K& key) {
        if (contains(key)) {
            strategy_.onRemove(this, key);
            entries_.erase(key);
        }
    }

    Strategy strategy_;
    vemo::common::VemoHashmap<K, V> entries_;
};
