#include "print/formatting/FormatStateVariables.h"

std::ostream& FormatStateVariables::dump(std::ostream& os) const {
    return dumpHeader(os, "FormatStateVariables") << *context_;
}
