#pragma once

#include "print/util/BaseObject.h"
#include "print/util/VariableText.h"

class StringFormatMap;

/// Replaces the references "${name}" in a text by their values.
///
/// A value is inserted as it is and not searched again. A reference to an unknown name, an empty one and one that is
/// never closed stay as written; so does "\${name}", which loses its backslash: its "$" is an escapedText(), which no
/// later substitution takes for a marker.
class StringFormat : public BaseObject {
public:
    /// Whether "\${" is the escape, which loses its backslash, or is written as it stands: so in a text that is printed
    /// now, after every substitution that was to take the escape for one.
    enum class Escapes { RESOLVE, KEEP };

    void setVariableDeclarationFormat(std::string_view start, std::string_view end);

    /// The result speaks of the last start marker only: false when it is not closed or its name is unknown.
    /// An empty `in` leaves `out` as it is. Without a lookup no name is known.
    /// Throws IllegalArgumentException when a marker is empty, and IllegalStateException when the values make the text
    /// longer than 1 MiB or bring more than 1000 references into it.
    bool substitute(const VariableText& in, VariableText& out, const StringFormatMap* lookup,
                    Escapes escapes = Escapes::RESOLVE) const;

    /// For a result that is printed or compared, and not stored in a variable.
    bool substitute(const VariableText& in, VEmOString& out, const StringFormatMap* lookup) const;

    /// False when substitute() would give the text back unchanged without asking for a name.
    bool hasStartMarker(const VariableText& text) const {
        return text.searchable().find(start_) != std::string_view::npos;
    }

private:
    bool replaceReferences(const VariableText& in, VariableText& out, const StringFormatMap* lookup,
                           Escapes escapes) const;

    VEmOString start_ = "${";
    VEmOString end_ = "}";
};
