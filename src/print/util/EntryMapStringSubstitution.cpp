#include "print/util/EntryMapStringSubstitution.h"

#include "print/util/Log.h"
#include "print/util/StringFormatMap.h"

bool EntryMapStringSubstitution::substituteVariables(EntryMap& entries, const StringFormatMap* lookup,
                                                     bool stopAtFirstFailure) const {
    PRINT_TRACE("EntryMapStringSubstitution::substituteValuesIn");
    const auto changed = makeIntrusive<SimplyTypedMap>();
    const SimplyTypedMapAsStringFormatMap changedLookup(changed);
    bool allResolved = true;

    for (const EntryMap::Entry& entry : entries.getEntries()) {
        const PrimitiveMapEntry* variable = PrimitiveMapEntry::from(*entry);
        if (!variable || variable->getType() != AbstractMapEntry::STRING ||
            !format_.hasStartMarker(variable->getText())) {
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
