/*
 * Pairs a text with an optional masked copy of the same length, in which literal characters cannot
 * be taken for markers. Copies of a value share the mask until append() has to change it.
 */
#include "print/util/VariableText.h"

#include <algorithm>

namespace {

/// Stands in the searchable text where the text itself has an escaped character: no marker has it.
constexpr char ESCAPED = '\0';

bool isMarkerCharacter(char c) {
    return c == '$' || c == '{' || c == '}' || c == '\\';
}

}  // namespace

VariableText literalText(VEmOString text) {
    VariableText literal(std::move(text));
    if (std::ranges::any_of(literal.text_, isMarkerCharacter)) {
        literal.masked_ = std::make_shared<VEmOString>(literal.text_);
        // "a$b" is masked as "a b"; a blank for each character keeps the positions equal.
        std::ranges::replace_if(*literal.masked_, isMarkerCharacter, ' ');
    }
    return literal;
}

VariableText escapedText(VEmOString text) {
    VariableText escaped(std::move(text));
    if (!escaped.text_.empty()) {
        escaped.masked_ = std::make_shared<VEmOString>(escaped.text_.size(), ESCAPED);
    }
    return escaped;
}

VEmOString VariableText::writtenByAuthor() const {
    VEmOString written(searchable());
    for (std::size_t at = written.find(ESCAPED); at != VEmOString::npos; at = written.find(ESCAPED, at + 1)) {
        written[at] = text_[at];
    }
    return written;
}

VariableText& VariableText::append(const VariableText& other, std::size_t from, std::size_t count) {
    if (masked_ || other.masked_) {
        // The count is 0 without a mask and above 1 when copies share it; both cases need a mask
        // of its own before writing.
        if (masked_.use_count() != 1) {
            masked_ = std::make_shared<VEmOString>(searchable());
        }
        masked_->append(other.searchable(), from, count);
    }
    // Comes after the mask, which may have been started from the old text_ and would otherwise get
    // the new part twice.
    text_.append(other.text_, from, count);
    return *this;
}
