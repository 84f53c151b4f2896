/*
 * Fills in the references in a map's text variables. Results gather in a separate map, which
 * ChangedFirst asks before the caller's lookup, so that a later variable sees the earlier ones
 * resolved. Only after the walk do they replace the old texts by name.
 */
#include "print/util/EntryMapStringSubstitution.h"

#include <algorithm>

#include "print/util/Log.h"
#include "print/util/StringFormatMap.h"

namespace {

/// Null for an entry that has nothing to resolve.
const PrimitiveMapEntry* withReferences(const EntryMap::Entry& entry) {
    const PrimitiveMapEntry* variable = PrimitiveMapEntry::from(*entry);
    return variable && variable->mayHoldReference() ? variable : nullptr;
}

/// What this call has changed, and else what the caller's lookup knows.
class ChangedFirst final : public StringFormatMap {
public:
    ChangedFirst(const StringFormatMap& changed, const StringFormatMap* lookup) : changed_(changed), lookup_(lookup) {}

    bool getStringEntryFor(std::string_view name, VariableText& value) const override {
        return changed_.getStringEntryFor(name, value) || (lookup_ && lookup_->getStringEntryFor(name, value));
    }
    bool hasEntryFor(std::string_view name) const override {
        return changed_.hasEntryFor(name) || (lookup_ && lookup_->hasEntryFor(name));
    }

private:
    const StringFormatMap& changed_;
    const StringFormatMap* lookup_;
};

}  // namespace

bool EntryMapStringSubstitution::substituteVariables(EntryMap& entries, const StringFormatMap* lookup,
                                                     bool stopAtFirstFailure) const {
    PRINT_TRACE("EntryMapStringSubstitution::substituteValuesIn");
    if (std::ranges::none_of(entries.getEntries(), withReferences)) {
        return true;  // as for most output nodes
    }
    const auto changed = makeIntrusive<SimplyTypedMap>();
    const SimplyTypedMapAsStringFormatMap changedLookup(changed);
    const ChangedFirst lookups(changedLookup, lookup);
    bool allResolved = true;

    // With a = "${x}", b = "${a}" and x = "1" in the lookup, a becomes "1" first and b then finds
    // that "1". A reference to a name further on gets what the lookup has.
    for (const EntryMap::Entry& entry : entries.getEntries()) {
        const PrimitiveMapEntry* variable = withReferences(entry);
        if (!variable) {
            continue;
        }
        const VariableText& text = variable->getText();
        VariableText substituted;
        const bool resolved = format_.substitute(text, substituted, &lookups);
        // An unchanged text is not written, so that it causes no copy of a list shared with other
        // maps.
        if (substituted != text) {
            changed->setStringVariable(variable->getName(), std::move(substituted));
        }
        if (!resolved) {
            allResolved = false;
            if (stopAtFirstFailure) {
                break;
            }
        }
    }
    // Writing inside the loop would invalidate the span it walks. After an early stop, this still
    // keeps what was resolved up to then.
    entries.addModifyEntries(changed.get());
    return allResolved;
}
