#include "host/vemoxml/XmlUtils.h"

#include <cerrno>
#include <memory>

#include <iconv.h>

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoException.h"

using namespace vemo::util;

namespace {

constexpr std::string_view UTF8 = "UTF-8";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr auto NPOS = std::string_view::npos;

/// The "<?xml ... ?>" at the start of the text; empty if there is none.
std::string_view declarationOf(std::string_view text) {
    constexpr std::string_view opening = "<?xml";
    constexpr std::string_view closing = "?>";
    if (!text.starts_with(opening) || text.find_first_of(WHITESPACE) != opening.size()) {
        return {};
    }
    const auto end = text.find(closing);
    return end == NPOS ? std::string_view() : text.substr(0, end + closing.size());
}

std::string_view valueIn(std::string_view declaration, std::string_view name, std::string_view otherwise) {
    const auto quote = declaration.find_first_of("\"'", declaration.find(name));
    if (quote == NPOS) {
        return otherwise;
    }
    const std::string_view rest = declaration.substr(quote + 1);
    return rest.substr(0, rest.find(declaration[quote]));
}

VEmOString transcode(std::string_view text, std::string_view source, std::string_view target) {
    const iconv_t handle = iconv_open(VEmOString(target).c_str(), VEmOString(source).c_str());
    if (reinterpret_cast<std::intptr_t>(handle) == -1) {
        throw vemo::exception::VemoException(formatString("Keine Umwandlung von %s nach %s bekannt", source, target));
    }
    const std::unique_ptr<void, int (*)(iconv_t)> converter(handle, iconv_close);
    const bool fromUtf8 = vemo::util::toupper(source) == UTF8;

    VEmOString converted;
    while (!text.empty()) {
        char block[4096];
        char* in = const_cast<char*>(text.data());
        char* out = block;
        std::size_t inLeft = text.size();
        std::size_t outLeft = sizeof block;
        const bool stuck = iconv(handle, &in, &inLeft, &out, &outLeft) == NPOS && errno != E2BIG;
        converted.append(block, out);
        text.remove_prefix(text.size() - inLeft);
        if (stuck) {
            converted += '?';
            fromUtf8 ? void(detail::takeUtf8(text)) : text.remove_prefix(1);
        }
    }
    return converted;
}

}  // namespace

VEmOString XmlUtils::getDeclaredEncoding(std::string_view text, std::string_view otherwise) {
    return VEmOString(valueIn(declarationOf(text), "encoding", otherwise));
}

VEmOString XmlUtils::convertXmlEncoding(std::string_view targetEncoding, std::string_view text,
                                        std::string_view sourceEncoding) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
        sourceEncoding = UTF8;
    }
    const std::string_view declaration = declarationOf(text);
    return formatString(R"(<?xml version="%s" encoding="%s"?>)", valueIn(declaration, "version", "1.0"),
                        targetEncoding) +
           transcode(text.substr(declaration.size()), sourceEncoding, targetEncoding);
}
