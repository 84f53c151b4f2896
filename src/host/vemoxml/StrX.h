// A UTF-16 text of the XML parser on its way to Latin-9. It refers to the text and does not copy it.
#pragma once

#include "host/vemoutil/VEmOString.h"

class StrX {
public:
    /// Null is the empty text.
    explicit StrX(const char16_t* text) : text_(text ? text : u"") {}
    explicit StrX(std::u16string_view text) : text_(text) {}

    /// A character that Latin-9 lacks becomes "?".
    VEmOString toLatin9() const;

private:
    std::u16string_view text_;
};
