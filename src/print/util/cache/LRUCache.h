// A cache of bounded size that evicts the entry that has not been added or read for the longest time.
#pragma once

#include <cstdint>
#include <list>

#include "print/util/PrintException.h"
#include "print/util/cache/AbstractCache.h"

template <class K, class V>
class LRUStrategy : public AbstractStrategy<K, V> {
public:
    using typename AbstractStrategy<K, V>::AddArgs;
    using typename AbstractStrategy<K, V>::CheckArgs;

    explicit LRUStrategy(std::uint32_t size) : capacity_(size) {
        if (size == 0) {
            PRINT_THROW(PrintException, "size must be > 0");
        }
    }

    /// The positions of a copy point into its own use order.
    LRUStrategy(const LRUStrategy& other) : capacity_(other.capacity_), useOrder_(other.useOrder_) {
        for (auto key = useOrder_.begin(); key != useOrder_.end(); ++key) {
            positions_.emplace(*key, key);
        }
    }
    LRUStrategy(LRUStrategy&&) noexcept = default;
    LRUStrategy& operator=(const LRUStrategy&) = delete;

    void onAdd(const void* /*sender*/, const AddArgs& added) override {
        positions_[added.key] = useOrder_.insert(useOrder_.begin(), added.key);
    }

    void onRemove(const void* /*sender*/, const K& key) override {
        if (const auto position = positions_.extract(key)) {
            useOrder_.erase(position.mapped());
        }
    }

    void onAccess(const void* /*sender*/, const K& key) override {
        if (const auto position = positions_.find(key); position != positions_.end()) {
            useOrder_.splice(useOrder_.begin(), useOrder_, position->second);
        }
    }

    void onClear(const void* /*sender*/, const EventArgs& /*args*/) override {
        positions_.clear();
        useOrder_.clear();
    }

    void check(const void* /*sender*/, CheckArgs& args) override {
        args.valid = args.valid && positions_.contains(args.key);
    }

    void getVictims(const void* /*sender*/, std::set<K>& victims) override {
        auto key = useOrder_.rbegin();
        for (std::size_t tracked = positions_.size(); tracked > capacity_; --tracked) {
            victims.insert(*key++);
        }
    }

private:
    std::uint32_t capacity_;
    std::list<K> useOrder_;  // most recently used first
    vemo::common::VemoHashmap<K, typename std::list<K>::iterator> positions_;
};

template <class K, class V>
class LRUCache : public AbstractCache<K, V, LRUStrategy<K, V>> {
public:
    /// Throws PrintException for a size of 0.
    explicit LRUCache(std::uint32_t size) : AbstractCache<K, V, LRUStrategy<K, V>>(LRUStrategy<K, V>(size)) {}
};
