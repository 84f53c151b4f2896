/*
 * Keeps a sorted list of entries behind two levels of sharing. Maps joined by assignment have one
 * Store, so a write through one reaches the other. Copies have their own Store but share the List
 * in it, until writableEntries gives the writer a list of its own. Reads and writes find a name by
 * binary search, which relies on the order that addModifyEntry keeps.
 */
#include "print/util/EntryMap.h"

#include <algorithm>
#include <ostream>

#include "print/util/Log.h"

namespace {

/// A map that is written to once is written to a few times more, as a rule.
constexpr std::size_t SPARE_ENTRIES = 8;

template <class Entries>
auto lowerBound(Entries& entries, std::string_view name) {
    return std::partition_point(entries.begin(), entries.end(),
                                [name](const EntryMap::Entry& entry) { return entry->getName() < name; });
}

}  // namespace

EntryMap::EntryMap() : store_(makeIntrusive<Store>()) {}

EntryMap::EntryMap(const EntryMap& other) : BaseObject(other), store_(makeIntrusive<Store>(*other.store_)) {}

void EntryMap::addModifyEntry(Entry entry) {
    if (!entry) {
        return;
    }
    // Taken before the search, because it may replace the list and leave earlier iterators
    // pointing into the old one.
    Entries& entries = writableEntries();
    const auto at = lowerBound(entries, entry->getName());
    if (at != entries.end() && (*at)->getName() == entry->getName()) {
        *at = std::move(entry);
    } else {
        entries.insert(at, std::move(entry));
    }
}

void EntryMap::addModifyEntries(const EntryMap* other) {
    if (!other) {
        return;
    }
    if (other == this) {
        PRINT_ERROR("Aufruf dieser Methode via \"this\" ist ungueltig!");
        return;
    }
    PRINT_TRACE("EntryMap::addModifyEntries");
    if (!store_->list) {
        // Only the pointer is taken; the next write to either map sees a count above one and
        // copies the list.
        store_->list = other->store_->list;
    } else if (store_->list != other->store_->list) {
        // The two lists differ here, so the writes leave the one being walked alone.
        for (const Entry& entry : other->getEntries()) {
            addModifyEntry(entry);
        }
    }
}

bool EntryMap::getEntry(std::string_view name, Entry& entry) const {
    const AbstractMapEntry* found = findEntry(name);
    // When the name is absent, the caller's entry stays as it was.
    if (found) {
        entry = found;
    }
    return found != nullptr;
}

const AbstractMapEntry* EntryMap::findEntry(std::string_view name) const {
    const auto entries = getEntries();
    const auto at = lowerBound(entries, name);
    return at != entries.end() && (*at)->getName() == name ? at->get() : nullptr;
}

std::span<const EntryMap::Entry> EntryMap::getEntries() const {
    return store_->list ? std::span<const Entry>(store_->list->entries) : std::span<const Entry>();
}

std::ostream& EntryMap::dump(std::ostream& os) const {
    dumpHeader(os, "EntryMap") << "entries--->\n";
    for (const Entry& entry : getEntries()) {
        os << "\tkey:<<" << entry->getName() << ">>Value:<<" << *entry << ">>\n";
    }
    return os << "<---entries\n";
}

EntryMap::Entries& EntryMap::writableEntries() {
    if (!store_->list || store_->list->getReferenceCount() > 1) {
        const auto shared = getEntries();
        auto own = makeIntrusive<List>();
        own->entries.reserve(shared.size() + SPARE_ENTRIES);
        own->entries.assign(shared.begin(), shared.end());
        // Comes last, since `shared` is a view of the list that this lets go.
        store_->list = std::move(own);
    }
    return store_->list->entries;
}
