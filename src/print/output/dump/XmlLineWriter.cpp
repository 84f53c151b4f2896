/*
 * Builds an XML text in memory and passes it to an output writer in large blocks. The public
 * element methods each compose one line: beginTag puts indentation, name and escaped attributes
 * into the pending text, and endLine finishes the line and empties the buffer once it is full.
 * openTag and closeTag share the nesting level, so their calls must pair up. A failed write is
 * remembered and shows only in the result of flush, which must be called last, since nothing is
 * written on destruction.
 */
#include "print/output/dump/XmlLineWriter.h"

#include <algorithm>

#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VEmOBuffer.h"
#include "print/util/PrintableText.h"

namespace vemo::print::output::xml {
namespace {

constexpr std::size_t INDENTATION = 4;
constexpr std::size_t PENDING_LIMIT = std::size_t{32} * 1024;

enum class Place { TEXT, ATTRIBUTE };

/// Null for a character that stands for itself. A parser would turn a bare CR into LF, and in an attribute value all
/// white space into blanks.
const char* escapeOf(char c, Place place) {
    const bool inAttribute = place == Place::ATTRIBUTE;
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        case '"':
            return inAttribute ? "&quot;" : nullptr;
        case '\t':
            return inAttribute ? "&#9;" : nullptr;
        case '\n':
            return inAttribute ? "&#10;" : nullptr;
        default:
            return util::isUnprintable(c) ? util::UNPRINTABLE_STAND_IN.data() : nullptr;
    }
}

// Copies the stretches between escaped characters in one piece. For "a<b" the hit at index 1
// appends "a" and "&lt;" and sets `copied` to 2; the last append adds "b".
void appendEscaped(VEmOString& out, std::string_view text, Place place) {
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const char* escape = escapeOf(text[at], place)) {
            out.append(text.substr(copied, at - copied)).append(escape);
            copied = at + 1;
        }
    }
    out.append(text.substr(copied));
}

bool isNameStart(char c) {
    const char32_t code = vemo::util::latin9ToUnicode(c);
    // From À upwards Latin-9 holds letters except for the two arithmetic signs. The euro sign has
    // to be excluded by name because its Unicode value, U+20AC, also lies above À.
    const bool accented = code >= U'À' && code != U'×' && code != U'÷' && code != U'€';
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || accented;
}

bool isNameCharacter(char c) {
    return isNameStart(c) || vemo::util::isDigit(c) || c == '-' || c == '.';
}

}  // namespace

bool XmlLineWriter::isElementName(std::string_view name) {
    return !name.empty() && isNameStart(name.front()) && std::ranges::all_of(name, isNameCharacter);
}

XmlLineWriter::XmlLineWriter(BaseIntrusivePtr<OutputWriter> writer) : writer_(std::move(writer)) {
    endLine(R"(<?xml version="1.0" encoding="ISO-8859-15"?>)");
}

void XmlLineWriter::openTag(std::string_view name, Attributes attributes) {
    beginTag(name, attributes);
    endLine(">");
    ++level_;
}

void XmlLineWriter::closeTag(std::string_view name) {
    // Lowered before indenting, while openTag raises it after its line, so both tags of an element
    // stand in the same column. The level is unsigned and would wrap below 0 without an earlier
    // openTag.
    --level_;
    pending_.append(level_ * INDENTATION, ' ').append("</").append(name);
    endLine(">");
}

void XmlLineWriter::emptyElement(std::string_view name, Attributes attributes) {
    beginTag(name, attributes);
    endLine("/>");
}

// Keeps text and both tags on one line, since a line break or indentation inside the element would
// become part of its content.
void XmlLineWriter::textElement(std::string_view name, Attributes attributes, std::string_view text) {
    beginTag(name, attributes);
    pending_ += '>';
    appendEscaped(pending_, text, Place::TEXT);
    pending_.append("</").append(name);
    endLine(">");
}

bool XmlLineWriter::flush() {
    writePending();
    writer_->flush();
    return !lost_ && writer_->getStatus() != VEmOBuffer::STATUS_FAILED;
}

void XmlLineWriter::beginTag(std::string_view name, Attributes attributes) {
    pending_.append(level_ * INDENTATION, ' ').append("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        pending_.append(" ").append(attribute).append("=\"");
        appendEscaped(pending_, value, Place::ATTRIBUTE);
        pending_ += '"';
    }
}

void XmlLineWriter::endLine(std::string_view ending) {
    pending_.append(ending) += '\n';
    // Tested only after a complete line, so the buffer may pass the limit by part of a line, but
    // no line is split between two writes.
    if (pending_.size() >= PENDING_LIMIT) {
        writePending();
    }
}

void XmlLineWriter::writePending() {
    const auto length = static_cast<std::uint32_t>(pending_.size());
    // After the first short write the writer is not called again, so no later lines follow a gap.
    // The buffer is still cleared, which keeps memory bounded.
    lost_ = lost_ || writer_->write(reinterpret_cast<const unsigned char*>(pending_.data()), 0, length) != length;
    pending_.clear();
}

}  // namespace vemo::print::output::xml
