#pragma once

#include <span>
#include <vector>

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/MapEntry.h"

/// Entries by name, in ascending byte order of the names.
///
/// Every output node copies the variables of its parent, so a copy, and a merge into an empty map, cost next to
/// nothing: both maps use one list of entries until one of them is written to.
class EntryMap : public BaseObject {
public:
    using Entry = BaseIntrusivePtr<const AbstractMapEntry>;

    EntryMap();
    /// A copy is independent of its source.
    EntryMap(const EntryMap& other);
    /// After an assignment both maps are one: a change through either is seen by both.
    EntryMap& operator=(const EntryMap& other) = default;

    /// Replaces any entry of that name, whatever its kind.
    void addModifyEntry(Entry entry);

    /// Adds all entries of the other map, which win over those of the same name here. Null is an empty map.
    void addModifyEntries(const EntryMap* other);

    bool hasEntry(std::string_view name) const { return findEntry(name) != nullptr; }
    bool getEntry(std::string_view name, Entry& entry) const;
    /// Null when absent; valid until the map changes.
    const AbstractMapEntry* findEntry(std::string_view name) const;

    /// In name order; valid until the map changes.
    std::span<const Entry> getEntries() const;
    std::uint32_t getSize() const { return static_cast<std::uint32_t>(getEntries().size()); }

    std::ostream& dump(std::ostream& os) const override;

private:
    using Entries = std::vector<Entry, vemo::print::util::PoolAllocator<Entry>>;

    struct List final : BaseObject {
        Entries entries;
    };
    struct Store final : BaseObject {
        BaseIntrusivePtr<List> list;  // shared by copies until written to; null when empty
    };

    Entries& writableEntries();

    BaseIntrusivePtr<Store> store_;  // shared by assignment
};
