#include "print/formatting/templates/indexed/IndexKey.h"

#include <ostream>

namespace vemo::print::formatting::templates::indexed {

std::ostream& _index_key_value_t::dump(std::ostream& os) const {
    os << "**Dump of class: _index_key_info_t  , instance at: " << this << "**Type ID=" << type << ", Value=\"";
    switch (type) {
        case BASIC_TYPE_STRING:
            os << stringValue;
            break;
        case BASIC_TYPE_INTEGER:
            os << intValue;
            break;
        case BASIC_TYPE_UNSIGNED:
            os << unsignedValue;
            break;
        default:
            os << "**UNKNOWN TYPE**";
    }
    return os << "\"\n";
}

}  // namespace vemo::print::formatting::templates::indexed
