// The files and folders that a page description's components read and write besides the description itself.
#pragma once

#include <string_view>

#include "print/IPrintAPI.h"

class XMLConfigObject;

namespace vemo::print {

/// Adds to `use` what the components below `element` read and write, as the description names it.
void collectDescriptionFiles(const XMLConfigObject& element, IPrintAPI::PageDescriptionUse& use);

/// False when the text of a description shows that it names no such file, which spares its parse: the first byte
/// other than white space is "<" and no byte is zero, so that the names would show as they stand (not so in UTF-16 or
/// EBCDIC), and the text holds none of the parameters, no entity and no character reference that could spell one.
bool mayNameFiles(std::string_view description);

}  // namespace vemo::print
