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

}  // namespace

bool EntryMapStringSubstitution::substituteVariables(EntryMap& entries, const StringFormatMap* lookup,
                                                     bool stopAtFirstFailure) const {
    PRINT_TRACE("EntryMapStringSubstitution::substituteValuesIn");
    if (std::ranges::none_of(entries.getEntries(), withReferences)) {
        return true;  // as for most output nodes
    }
    const auto changed = makeIntrusive<SimplyTypedMap>();
    const SimplyTypedMapAsStringFormatMap changedLookup(changed);
    bool allResolved = true;

    for (const EntryMap::Entry& entry : entries.getEntries()) {
        const PrimitiveMapEntry* variable = withReferences(entry);
        if (!variable) {
            continue;
        }
        const VariableText& text = variable->getText();
        VariableText substituted;
        if (format_.substitute(text, substituted, &changedLookup) || format_.substitute(text, substituted, lookup)) {
            if (substituted != text) {
                changed->setStringVariable(variable->getName(), std::move(substituted));
            }
        } else {
            allResolved = false;
            if (stopAtFirstFailure) {
                break;
            }
        }
    }
    entries.addModifyEntries(changed.get());
    return allResolved;
}
