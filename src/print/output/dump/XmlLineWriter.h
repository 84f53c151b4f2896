// Writes a Latin-9 XML document, one indented line for each tag. Attribute values and texts are escaped, and a
// character that XML cannot hold becomes "?"; element names are the caller's to check.
#pragma once

#include <initializer_list>
#include <utility>

#include "host/vemoutil/VEmOString.h"
#include "print/output/OutputWriter.h"
#include "print/util/BaseIntrusivePtr.h"

namespace vemo::print::output::xml {

class XmlLineWriter {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    /// A name with a colon does not count: its prefix would lack a namespace.
    static bool isElementName(std::string_view name);

    /// Begins with the XML declaration.
    explicit XmlLineWriter(BaseIntrusivePtr<OutputWriter> writer);

    void openTag(std::string_view name, Attributes attributes = {});
    void closeTag(std::string_view name);
    void emptyElement(std::string_view name, Attributes attributes);
    void textElement(std::string_view name, Attributes attributes, std::string_view text);

    /// Hands the lines collected so far to the writer. False when any part of the document has been lost.
    bool flush();

private:
    void beginTag(std::string_view name, Attributes attributes);
    void endLine(std::string_view ending);
    void writePending();

    BaseIntrusivePtr<OutputWriter> writer_;
    VEmOString pending_;
    std::size_t level_ = 0;
    bool lost_ = false;
};

}  // namespace vemo::print::output::xml
