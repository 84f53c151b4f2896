/*
 * Looks up a variable of the output context by name and returns it as text for substitution.
 */
#include "print/output/StringFormatMapForOutputContext.h"

namespace vemo::print::output {

bool StringFormatMapForOutputContext::getStringEntryFor(std::string_view name, VariableText& value) const {
    const AbstractMapEntry* entry = context_ ? context_->getVariableMap()->findEntry(name) : nullptr;
    const PrimitiveMapEntry* variable = entry ? PrimitiveMapEntry::from(*entry) : nullptr;
    // A missing context, an unknown name and an entry that is not primitive all end here, with
    // value left unchanged.
    if (!variable) {
        return false;
    }
    value = variable->getType() == AbstractMapEntry::STRING ? variable->getText() : variable->toString();
    return true;
}

bool StringFormatMapForOutputContext::hasEntryFor(std::string_view name) const {
    return context_ && context_->hasEntry(name);
}

}  // namespace vemo::print::output
