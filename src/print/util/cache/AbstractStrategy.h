#pragma once

#include <set>

struct EventArgs {
    virtual ~EventArgs() = default;
};

/// The replacement policy of an AbstractCache. The cache, which passes itself as `sender`, tells it of everything that
/// happens to the entries, and asks it which of them have to go.
template <class K, class V>
class AbstractStrategy {
public:
    struct AddArgs {
        const K& key;
        const V& value;
    };

    struct CheckArgs {
        const K& key;
        bool valid = true;
    };

    virtual ~AbstractStrategy() = default;

    virtual void onAdd(const void* sender, const AddArgs& added) = 0;
    virtual void onRemove(const void* sender, const K& key) = 0;
    virtual void onAccess(const void* sender, const K& key) = 0;
    virtual void onClear(const void* sender, const EventArgs& args) = 0;

    /// Sets `valid` to false for an entry that must no longer be handed out.
    virtual void check(const void* sender, CheckArgs& args) = 0;

    /// Adds the keys that are to be evicted.
    virtual void getVictims(const void* sender, std::set<K>& victims) = 0;
};
