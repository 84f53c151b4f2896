#include "print/formatting/FormatContext.h"

#include <ostream>

#include "print/util/Log.h"

FormatContext::FormatContext(std::string_view name, std::uint32_t contextId, FormatContext* parent)
    : VariableScope(makeIntrusive<SimplyTypedMap>()), name_(name), parent_(parent), contextId_(contextId) {}

void FormatContext::addModifyEntries(const FormatContext* other) {
    if (other == this) {
        PRINT_ERROR(
            "Rekursiver Aufruf: der Kontext kann nicht \"in sich selbst kopiert werden\" Aufruf wird ignoriert!");
    } else if (other) {
        addModifyEntries(other->getVariableMap());
    }
}

void FormatContext::addModifyEntries(const SimplyTypedMap* variables) {
    if (variables == getVariableMap()) {
        PRINT_ERROR("Aufruf dieser Methode eigener, interner Variablen-Map ist ungueltig!");
    } else {
        getVariableMap()->addModifyEntries(variables);
    }
}

std::ostream& FormatContext::dump(std::ostream& os) const {
    dumpHeader(os, "FormatContext") << "Context name: >>" << name_;
    os << "Context-ID: " << std::hex << contextId_ << std::dec;
    return os << ", dump of entries:>>" << *getVariableMap() << "<<\n";
}
