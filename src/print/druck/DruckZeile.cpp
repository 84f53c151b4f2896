/*
 * Streams a BEGIN line with the child count, each child's own dump, then an ENDE line.
 */
#include "print/druck/DruckZeile.h"

#include <ostream>

std::ostream& DruckReihe::dumpAs(std::ostream& os, std::string_view className) const {
    os << className << " BEGIN (" << getAnzahl() << " Elemente)\n";
    for (const auto& element : elemente_) {
        element->dump(os);
    }
    return os << className << " ENDE\n";
}
