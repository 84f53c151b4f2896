#include "print/util/BaseObject.h"

#include <ostream>

std::ostream& BaseObject::dump(std::ostream& os) const {
    return dumpHeader(os, "BaseObject");
}

std::ostream& BaseObject::dumpHeader(std::ostream& os, std::string_view className) const {
    return os << "**Dump of class: " << className << " , instance at: " << static_cast<const void*>(this) << "**";
}
