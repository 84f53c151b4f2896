#include "print/formatting/templates/indexed/IndexKey.h"

#include <ostream>

#include "host/vemoutil/StringUtil.h"

namespace vemo::print::formatting::templates::indexed {

VEmOString _index_key_value_t::toString() const {
    switch (type) {
        case BASIC_TYPE_STRING:
            return stringValue;
        case BASIC_TYPE_INTEGER:
            return vemo::util::int2String(intValue);
        case BASIC_TYPE_UNSIGNED:
            return vemo::util::long2String(unsignedValue);
        default:
            return "**UNKNOWN TYPE**";
    }
}

std::ostream& _index_key_value_t::dump(std::ostream& os) const {
    return os << "**Dump of class: _index_key_info_t  , instance at: " << this << "**Type ID=" << type << ", Value=\""
              << toString() << "\"\n";
}

}  // namespace vemo::print::formatting::templates::indexed
