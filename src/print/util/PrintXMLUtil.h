// From the XML parser's text to the system's.
#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

class PrintXMLUtil : public BaseObject {
public:
    /// Null-terminated UTF-16 to Latin-9. Null is the empty text; a character that Latin-9 lacks becomes "?".
    static VEmOString XercesCHToInternalString(const char16_t* text);
};
