#include "print/formatting/templates/indexed/IndexedVariables.h"

#include "print/description/xml/XDBase.h"
#include "print/description/xml/interpreter/XDVariableInterpreter.h"

namespace vemo::print::formatting::templates::indexed {

bool IndexedVariablesInt::getVariablesForKey(const _index_key_t& key,
                                             BaseIntrusivePtr<SimplyTypedMap>& variables) const {
    return key.value.type == BASIC_TYPE_INTEGER && getVariables(key.value.intValue, variables);
}

void IndexedVariablesInt::readVariables(const XDBase& element) {
    XDVariableInterpreter().getIndexedVariables(element, variables_, /*withAttributes=*/true);
}

}  // namespace vemo::print::formatting::templates::indexed
