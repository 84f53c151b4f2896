#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "host/vemoutil/VEmOString.h"

/// The value of a string variable: a text that knows which of its characters are literal.
///
/// Variables are searched for "${name}" again at every level of the output tree. That is meant for what page
/// descriptions and attendants write. What a taxpayer typed has to print as it is, also after it has been inserted
/// into another variable, so everything from the tax case is stored as literalText(...). So must a marker that the page
/// description escaped, once the escape is gone. Whoever copies or joins variables does so as VariableText; whoever
/// only reads one takes the plain string.
class VariableText {
public:
    VariableText() = default;

    /// A text whose references are meant to be resolved.
    VariableText(VEmOString text) : text_(std::move(text)) {}
    VariableText(std::string_view text) : text_(text) {}
    VariableText(const char* text) : text_(text) {}

    friend VariableText literalText(VEmOString text);
    friend VariableText escapedText(VEmOString text);

    const VEmOString& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    /// The text in which to look for markers: as long as str(), with the literal marker characters blanked out.
    std::string_view searchable() const { return masked_ ? *masked_ : text_; }
    /// The text in which to look for what the page description wrote, such as a page-number placeholder: as
    /// searchable(), but with the escaped characters in sight.
    VEmOString writtenByAuthor() const;

    VariableText& append(const VariableText& other, std::size_t from = 0, std::size_t count = VEmOString::npos);
    VariableText& operator+=(const VariableText& other) { return append(other); }
    friend VariableText operator+(VariableText left, const VariableText& right) {
        left.append(right);
        return left;
    }

    friend bool operator==(const VariableText& left, const VariableText& right) {
        return left.text_ == right.text_ && left.searchable() == right.searchable();
    }

private:
    VEmOString text_;
    std::shared_ptr<VEmOString> masked_;  // null for nearly every text: nothing is blanked out
};

/// A text of which no character is ever taken for part of a "${name}" or for its escape.
VariableText literalText(VEmOString text);

/// What the page description escaped: like a literal text for every later substitution, but not for writtenByAuthor().
VariableText escapedText(VEmOString text);
