// How the PDF elements read their attributes and variables.
#pragma once

#include <cstdint>
#include <span>

#include "host/vemoutil/VEmOString.h"
#include "print/druck/DruckAttribute.h"
#include "print/druck/DruckPosition.h"
#include "print/util/VariableText.h"

class OutputContext;

/// The keyword table is a constant, so these two have nothing to do but trace.
void redaverar_init_output_channel_pdf_utils();
void redaverar_finalize_output_channel_pdf_utils();

/// Exact lookup in the one table of the words for line styles, colours, comparisons and alignments.
/// False, with `value` unchanged, for an unknown word.
bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, std::int32_t& value);

template <class Enum>
bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, Enum& value) {
    std::int32_t number = 0;
    if (!OutputChannelPDFUtils_getKeywordValue(keyword, number)) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

/// Reads a frame: one line width in millimetres for all sides, or four as "top;right;bottom;left" with 0 for a side
/// that is not drawn. All sides get the largest width. False, with no frame, when the text is neither.
bool OutputChannelPDFUtils_parseRahmen(std::string_view angabe, DruckAttribute::RahmenArt& art, DruckPosition& dicke);

/// What the variable prints: a text as print/util/DrawnText.h says, with the references named in `kept` left for the
/// layout, and a number in decimal. False, with `text` unchanged, when there is no such variable.
bool OutputChannelPDFUtils_getDrawnText(const OutputContext& context, std::string_view name, VariableText& text,
                                        std::span<const std::string_view> kept = {});
