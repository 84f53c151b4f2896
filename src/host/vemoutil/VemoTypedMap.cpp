#include "host/vemoutil/VemoTypedMap.h"

#include <algorithm>
#include <ostream>

namespace vemo::common {
namespace {

template <class Entries>
auto lowerBound(Entries& entries, std::string_view key) {
    return std::partition_point(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first < key; });
}

}  // namespace

void AbstractMapEntry::dump(std::ostream& os) const {
    os << typeInfo().name() << '\n';
}

const AbstractMapEntry* MapEntryHolder::get() const {
    return std::visit(
        []<class Stored>(const Stored& stored) -> const AbstractMapEntry* {
            if constexpr (std::is_same_v<Stored, Shared>) {
                return stored.get();
            } else {
                return &stored;
            }
        },
        storage_);
}

VemoTypedMap::VemoTypedMap(const VemoTypedMap& other) {
    entries_.reserve(other.size());
    for (const auto& [key, entry] : other) {
        entries_.emplace_back(copiedKeys_.emplace_front(key), entry);
    }
}

const AbstractMapEntry* VemoTypedMap::find(std::string_view key) const {
    // Among a dozen keys with a common prefix, comparing lengths first beats a binary search.
    const auto at = std::ranges::find(entries_, key, &Entry::first);
    return at != entries_.end() ? at->second.get() : nullptr;
}

void VemoTypedMap::remove(std::string_view key) {
    const auto at = lowerBound(entries_, key);
    if (at != entries_.end() && at->first == key) {
        const VEmOString removed(key);  // `key` may be a text of this map, and the entries move
        entries_.erase(at);
        copiedKeys_.remove(removed);
    }
}

bool VemoTypedMap::insert(std::string_view key, KeyStorage storage, MapEntryHolder entry, bool overwrite) {
    const auto at = lowerBound(entries_, key);
    if (at == entries_.end() || at->first != key) {
        if (storage == KeyStorage::COPY) {
            key = copiedKeys_.emplace_front(key);
        }
        entries_.emplace(at, key, std::move(entry));
        return true;
    }
    if (overwrite) {
        at->second = std::move(entry);
    }
    return overwrite;
}

}  // namespace vemo::common
