/*
 * Writes an object's diagnostic text; since dumpToString runs the virtual dump, a class that
 * overrides dump changes the stream form and the string form together.
 */
#include "print/util/BaseObject.h"

#include <sstream>

std::ostream& BaseObject::dump(std::ostream& os) const {
    return dumpHeader(os, "BaseObject");
}

std::string BaseObject::dumpToString() const {
    std::ostringstream os;
    dump(os);
    return os.str();
}

std::ostream& BaseObject::dumpHeader(std::ostream& os, std::string_view className) const {
    return os << "**Dump of class: " << className << " , instance at: " << static_cast<const void*>(this) << "**";
}
