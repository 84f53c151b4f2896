#include "print/druck/DruckElement.h"

#include <ostream>

std::ostream& DruckAtom::dump(std::ostream& os) const {
    switch (getTyp()) {
        case LINIE:
            return dumpTyp(os, "LINIE") << '\n';
        case FREI:
            return dumpTyp(os, "FREI") << '\n';
        case RECHTECK:
            return dumpTyp(os, "RECHTECK") << '\n';
        case TEXT:
        case TEXT_SEITE:
            return os;
        case TEXT_FREI:
            return dumpTyp(os, "TEXT_FREI") << '\n';
        default:
            return dumpTyp(os, "Unbekannt") << '\n';
    }
}

std::ostream& DruckAtom::dumpTyp(std::ostream& os, std::string_view name) const {
    return os << "Typ: " << name << " (ID: " << getTyp() << ')';
}
