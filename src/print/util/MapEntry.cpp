/*
 * Builds and reads the immutable values behind the variable maps. A constructor fixes the kind tag
 * and fills the matching member, number_ or text_. The typed readers compare that tag through
 * requireType before they touch the member, while toString chooses its formatting by the same tag.
 */
#include "print/util/MapEntry.h"

#include <ostream>
#include <typeinfo>

#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"

std::ostream& AbstractMapEntry::dump(std::ostream& os) const {
    return dumpHeader(os, "AbstractMapEntry") << "Entry name:>>" << name_ << "<< Type: >>" << type_ << "<<\n";
}

// The marker test reads text_, not value, which has been moved from by then. This relies on text_
// being declared before mayHoldReference_, since members are initialised in declaration order.
PrimitiveMapEntry::PrimitiveMapEntry(std::string_view name, VariableText value)
    : AbstractMapEntry(name, STRING),
      text_(std::move(value)),
      mayHoldReference_(StringFormat().hasStartMarker(text_)) {}

// Both number kinds share one unsigned member. -1 is stored as 4294967295, and the cast in the int
// getter turns it back into -1.
PrimitiveMapEntry::PrimitiveMapEntry(std::string_view name, std::int32_t value)
    : AbstractMapEntry(name, INT), number_(static_cast<std::uint32_t>(value)) {}

PrimitiveMapEntry::PrimitiveMapEntry(std::string_view name, std::uint32_t value)
    : AbstractMapEntry(name, UNSIGNED), number_(value) {}

const PrimitiveMapEntry* PrimitiveMapEntry::from(const AbstractMapEntry& entry) {
    // Every variable access comes here, and for a final class this is much cheaper than a dynamic_cast.
    return typeid(entry) == typeid(PrimitiveMapEntry) ? static_cast<const PrimitiveMapEntry*>(&entry) : nullptr;
}

void PrimitiveMapEntry::getValue(std::int32_t& value) const {
    requireType(INT, "INT");
    value = static_cast<std::int32_t>(number_);
}

void PrimitiveMapEntry::getValue(std::uint32_t& value) const {
    requireType(UNSIGNED, "UNSIGNED");
    value = number_;
}

const VariableText& PrimitiveMapEntry::getText() const {
    requireType(STRING, "STRING");
    return text_;
}

VEmOString PrimitiveMapEntry::toString() const {
    switch (getType()) {
        case INT:
            return vemo::util::int2String(static_cast<std::int32_t>(number_));
        case UNSIGNED:
            return vemo::util::long2String(number_);
        case STRING:
            return text_.str();
    }
    return "UNKNOWN!!";
}

std::ostream& PrimitiveMapEntry::dump(std::ostream& os) const {
    return dumpHeader(os, "PrimitiveMapEntry")
           << "Name: " << getName() << ", Type: " << getType() << "Value: >>" << toString() << "<<\n";
}

// The tag must match exactly, with no regard to whether the value would fit: an INT entry holding
// 5 is refused as UNSIGNED, and the message ends in "Type is: 1".
void PrimitiveMapEntry::requireType(entryType_t type, const char* typeName) const {
    if (getType() != type) {
        PRINT_THROW(IllegalStateException, "Entry \"%s\" is not of type %s. Type is: %d", getName(), typeName,
                    getType());
    }
}
