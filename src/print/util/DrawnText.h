// What a channel prints of a reference that is still in a text when the text is drawn.
//
// The output tree fills in each reference at the first element that knows its name. One that is left when a text is
// drawn has a value nowhere: it prints as nothing, with a WARN that names it and the text, and takes nothing else of
// the text with it. Only the names that the caller keeps stay as written, for whatever fills them in later, as the
// layout does its page numbers. What is literal in a text, such as anything from the tax case, is no reference.
#pragma once

#include <span>

#include "print/util/StringFormatMap.h"

namespace vemo::print::util {

/// What a text variable prints: `value`, the value of the variable `name` as the output tree left it. Its "\${" stands
/// as it is: where that was an escape it has been taken for one.
VariableText drawnValue(const VariableText& value, std::string_view name, std::span<const std::string_view> kept = {});

/// The lookup for a text that is drawn now, such as a fragment's `text`. It knows every name: what `values` knows, as
/// drawnValue() prints it; else what `verbatim` knows, as it is; else nothing, with the WARN. Either may be null.
class DrawnTextLookup final : public StringFormatMap {
public:
    /// The WARN names `text`, and `place` where it is not empty.
    DrawnTextLookup(const StringFormatMap* values, const StringFormatMap* verbatim, std::string_view text,
                    std::string_view place = {})
        : values_(values), verbatim_(verbatim), text_(text), place_(place) {}

    bool getStringEntryFor(std::string_view name, VariableText& value) const override;
    bool hasEntryFor(std::string_view /*name*/) const override { return true; }

private:
    const StringFormatMap* values_;
    const StringFormatMap* verbatim_;
    std::string_view text_;
    std::string_view place_;
};

}  // namespace vemo::print::util
