/*
 * Gives the entry map typed setters and getters. A setter wraps its value in a new
 * PrimitiveMapEntry; the getters share getVariable, which finds the entry, checks its kind and
 * copies the value out. Type queries and the iteration translate the entry's own kind into this
 * class's enum through typeOf.
 */
#include "print/util/SimplyTypedMap.h"

#include <ostream>

#include "print/util/PrintException.h"

namespace {

// Translates by case, so the two enums need not keep equal numbers. A tag outside the known three
// is logged and reported as UNKNOWN, not thrown.
SimplyTypedMap::entry_type_t typeOf(const AbstractMapEntry& entry) {
    switch (entry.getType()) {
        case AbstractMapEntry::INT:
            return SimplyTypedMap::INT;
        case AbstractMapEntry::UNSIGNED:
            return SimplyTypedMap::UNSIGNED;
        case AbstractMapEntry::STRING:
            return SimplyTypedMap::STRING;
    }
    PRINT_FATAL("Nicht unterstuetzter Eintragstyp mit Typ-id= %u - wird auf UNKNOWN gesetzt", entry.getType());
    return SimplyTypedMap::UNKNOWN;
}

}  // namespace

void SimplyTypedMap::setStringVariable(std::string_view name, VariableText value) {
    // Puts a new entry in place rather than changing the old one, because other maps may share
    // that entry and must keep their value.
    addModifyEntry(makeIntrusive<PrimitiveMapEntry>(name, std::move(value)));
}

void SimplyTypedMap::setIntVariable(std::string_view name, std::int32_t value) {
    addModifyEntry(makeIntrusive<PrimitiveMapEntry>(name, value));
}

void SimplyTypedMap::setUnsignedVariable(std::string_view name, std::uint32_t value) {
    addModifyEntry(makeIntrusive<PrimitiveMapEntry>(name, value));
}

// The type argument and Value have to belong together, as the getValue overload is chosen by Value
// and checks the tag again. The assignment comes last, so value stays untouched when the name is
// absent or a check throws.
template <class Value>
bool SimplyTypedMap::getVariable(std::string_view name, AbstractMapEntry::entryType_t type, Value& value) const {
    const AbstractMapEntry* entry = findEntry(name);
    if (!entry) {
        return false;
    }
    if (entry->getType() != type) {
        PRINT_THROW(IllegalArgumentException, "Variable named\"%s\" is not of type with id=%u", name, type);
    }
    // The tag does not prove the class: another subclass of AbstractMapEntry can also carry
    // STRING, for example, but has no getValue to call.
    const PrimitiveMapEntry* primitive = PrimitiveMapEntry::from(*entry);
    if (!primitive) {
        PRINT_THROW(IllegalStateException,
                    "Variable named \"%s\" has type id=%u. Therefor an instance of PrimitiveMapEntry was expected but "
                    "not found!",
                    name, type);
    }
    primitive->getValue(value);
    return true;
}

bool SimplyTypedMap::getStringVariable(std::string_view name, VEmOString& value) const {
    PRINT_TRACE("SimplyTypedMap::getStringVariable");
    return getVariable(name, AbstractMapEntry::STRING, value);
}

bool SimplyTypedMap::getStringVariable(std::string_view name, VariableText& value) const {
    PRINT_TRACE("SimplyTypedMap::getStringVariable");
    return getVariable(name, AbstractMapEntry::STRING, value);
}

bool SimplyTypedMap::getIntVariable(std::string_view name, std::int32_t& value) const {
    PRINT_TRACE("SimplyTypedMap::getIntVariable");
    return getVariable(name, AbstractMapEntry::INT, value);
}

bool SimplyTypedMap::getUnsignedVariable(std::string_view name, std::uint32_t& value) const {
    PRINT_TRACE("SimplyTypedMap::getUnsignedVariable");
    return getVariable(name, AbstractMapEntry::UNSIGNED, value);
}

SimplyTypedMap::entry_type_t SimplyTypedMap::getEntryType(std::string_view name) const {
    const AbstractMapEntry* entry = findEntry(name);
    // Does not throw for an absent name or another kind, which lets findStringVariable ask here
    // first and avoid the exception of the getter.
    return entry ? typeOf(*entry) : UNKNOWN;
}

// Leaves info as it was when the name is absent.
bool SimplyTypedMap::getEntryInfo(std::string_view name, EntryInfo& info) const {
    const AbstractMapEntry* entry = findEntry(name);
    if (entry) {
        info = {entry->getName(), typeOf(*entry)};
    }
    return entry != nullptr;
}

BaseIntrusivePtr<SimplyTypedMap::EntryInfoIterator> SimplyTypedMap::getEntryInfoIterator() const {
    // The iteration starts at index 0 and keeps its own position, so several can run over one map
    // independently.
    return makeIntrusive<Iteration>(0U, this);
}

// With two entries, the calls at positions 0 and 1 return them and move on; at position 2 the
// result is the empty name with UNKNOWN, and the position stays.
SimplyTypedMap::EntryInfo SimplyTypedMap::getNextOfIteration(std::size_t& position) const {
    if (!hasNextInIteration(position)) {
        return {"", UNKNOWN};
    }
    // The position is an index into the entries as they are now, not a snapshot. Adding or
    // removing entries during an iteration can therefore make it repeat or miss one.
    const AbstractMapEntry& entry = *getEntries()[position++];
    return {entry.getName(), typeOf(entry)};
}

// The numbers of the two enums differ, so a cast would give wrong types: INT is 1 but
// BASIC_TYPE_INTEGER 2, and STRING is 3 but BASIC_TYPE_STRING 1. UNKNOWN ends in the default
// branch.
vemo_print_basic_type_id_t SimplyTypedMap::entryType2BasicTypeId(entry_type_t type) {
    switch (type) {
        case INT:
            return BASIC_TYPE_INTEGER;
        case UNSIGNED:
            return BASIC_TYPE_UNSIGNED;
        case STRING:
            return BASIC_TYPE_STRING;
        default:
            PRINT_ERROR("nicht unterstuetzter Typ %d als entry_info gegeben.", type);
            return BASIC_TYPE_NONE;
    }
}

std::ostream& SimplyTypedMap::dump(std::ostream& os) const {
    dumpHeader(os, "SimplyTypedMap") << "dump of entries:>>";
    return EntryMap::dump(os) << "<<\n";
}
