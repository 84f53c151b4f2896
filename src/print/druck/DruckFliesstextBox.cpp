#include "print/druck/DruckFliesstextBox.h"

#include <ostream>

std::ostream& DruckFliesstextBox::dump(std::ostream& os) const {
    return dumpTyp(DruckAtom::dump(os), "FT-Box") << '\n';
}
